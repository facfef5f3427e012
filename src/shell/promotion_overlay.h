#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/browser.h"
#include "runtime/log.h"
#include "runtime/scene.h"

namespace traybien {

/// House promotions over whatever screen shows: their pictures, and the dim layer, click layer and close
/// button that they share.
class PromotionOverlay {
public:
  /// Each picture is laid on a clip of `mount`.
  PromotionOverlay(Scene& overlay, std::shared_ptr<const Blueprint> mount, Browser& browser, Log& log);

  /// Slides a picture in. A click on it opens whatever address `target` holds by then.
  void show(Bitmap bitmap, std::shared_ptr<const std::string> target);

private:
  void showLayers(bool shown);
  void close();

  Scene& scene_;
  std::shared_ptr<const Blueprint> mount_;
  Browser& browser_;
  Log& log_;
  Clip& dimLayer_;
  Clip& clickLayer_;
  Clip& ics_;  ///< the X that closes it
  std::vector<Clip*> pictures_;
};

}  // namespace traybien
