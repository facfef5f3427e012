#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/raster.h"

namespace traybien {

/// The art as textures for the window's present size. A worker thread rasterises ahead of need, so play
/// never waits for a picture, and after a resize the old textures serve until sharp ones are ready,
/// unless they are far too small.
class PictureCache {
public:
  explicit PictureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Sets how many pixels a stage pixel is.
  void setScale(double scale);
  /// Has a picture rasterised in the background.
  void prepare(const Art& art, double detail);
  /// Takes in what the worker has finished, and tells whether there was anything.
  bool collect();
  /// Whether there is more to come for collect().
  bool busy() const;
  const Tile& tile(const Art& art, double detail);
  /// Drops every texture, for when the graphics card has lost them.
  void forget();

private:
  using Key = std::pair<const Art*, double>;

  struct Entry {
    std::optional<Tile> tile;
    unsigned long lastUse = 0;
  };

  struct Job {
    Key key;
    double scale = 1;
  };

  Job jobFor(const Key& key) const { return {key, key.second * scale_}; }
  void requeueAll();
  void work(const std::stop_token& stop);

  SDL_Renderer& renderer_;
  double scale_ = 1;
  std::map<Key, Entry> entries_;
  unsigned long uses_ = 0;

  mutable std::mutex mutex_;  ///< guards the two queues and the flag, which are all that the threads share
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  std::vector<std::pair<Key, Raster>> finished_;
  bool working_ = false;
  std::jthread worker_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace traybien
