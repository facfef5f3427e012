/*
 * Slides promotion pictures over the current screen and clears them all with one X. Each call to
 * show() adds a picture to `pictures_` and restacks what is shared around it: dim layer, picture,
 * click layer, X. The shared layers are hidden from construction to the first show(), and again
 * from close() on. close() empties the list at once, while each picture lives on until its own
 * slide out has ended.
 */
#include "shell/promotion_overlay.h"

#include <algorithm>

namespace traybien {
namespace {

constexpr Box frame{0, 0, 350, 450};
constexpr Point corner{(stageBox.right - frame.right) / 2, (stageBox.bottom - frame.bottom) / 2};
constexpr double slideSeconds = 0.5;

/// The picture fitted into the frame with its proportions kept.
std::shared_ptr<const Blueprint> fitted(Bitmap bitmap) {
  // The smaller ratio makes both sides fit: a 700 by 450 picture gets scale 0.5, so it becomes 350
  // by 225 with margins of 0 and 112.5. This must be worked out before `bitmap` is moved from.
  const double scale = std::min(frame.width() / bitmap.width, frame.height() / bitmap.height);
  const Point margin{(frame.width() - bitmap.width * scale) / 2,
                     (frame.height() - bitmap.height * scale) / 2};
  auto photo = std::make_shared<Blueprint>();
  photo->look = Photo{std::make_shared<const Bitmap>(std::move(bitmap)),
                      {margin.x, margin.y, frame.right - margin.x, frame.bottom - margin.y}};
  return photo;
}

}  // namespace

PromotionOverlay::PromotionOverlay(Scene& overlay, std::shared_ptr<const Blueprint> mount, Browser& browser,
                                   Log& log)
    : scene_(overlay),
      mount_(std::move(mount)),
      browser_(browser),
      log_(log),
      dimLayer_(overlay["backgroundInterstitial"]),
      clickLayer_(overlay["btnInterstitial"]),
      ics_(overlay["ics"]) {
  ics_.on(Clip::Event::click, [this] { close(); });
  showLayers(false);
}

void PromotionOverlay::show(Bitmap bitmap, std::shared_ptr<const std::string> target) {
  dimLayer_.raise();
  Clip& picture = dimLayer_.addAbove(mount_);
  picture.add(fitted(std::move(bitmap)));
  picture.moveTo({-700, corner.y});
  pictures_.push_back(&picture);
  scene_.tween(picture, {.to = corner, .seconds = slideSeconds});

  clickLayer_.raise();
  clickLayer_.on(Clip::Event::click, [this, target = std::move(target)] {
    if (!target->empty()) {
      browser_.open(*target);
    }
  });

  ics_.raise();
  ics_.setScale(0);
  // A growth left over from an earlier show() would compete with the new one. The delay of 0.7
  // outlasts the slide of 0.5, so the X appears once the picture is in place.
  scene_.cancelTweens(ics_);
  scene_.tween(ics_, {.scale = 1, .seconds = slideSeconds, .delay = 0.7});
  showLayers(true);
}

void PromotionOverlay::showLayers(bool shown) {
  for (Clip* layer : {&dimLayer_, &clickLayer_, &ics_}) {
    layer->setVisible(shown);
  }
}

void PromotionOverlay::close() {
  for (Clip* picture : pictures_) {
    scene_.tween(*picture, {.to = Point{stageBox.right + frame.right, corner.y},
                            .seconds = slideSeconds,
                            .then = [this, picture] {
                              picture->destroy();
                              log_.debug("Interstitial cleared");
                            }});
  }
  pictures_.clear();
  showLayers(false);
}

}  // namespace traybien
