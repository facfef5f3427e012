/*
 * Keeps one texture for each pair of art and detail, and splits the work between two threads: jobs
 * reach the worker through one queue, rasters come back through another, and collect() makes
 * textures of them on the caller's thread. The entries are never touched by the worker and so need
 * no lock. Art is keyed by its address and must outlive the cache.
 */
#include "platform/picture_cache.h"

#include <algorithm>

namespace traybien {
namespace {

/// Stretched further, a tile's margin of a pixel grows until drawing it costs more than rasterising it anew.
constexpr double mostStretch = 3;

}  // namespace

void PictureCache::setScale(double scale) {
  if (scale != scale_) {
    scale_ = scale;
    requeueAll();
  }
}

void PictureCache::forget() {
  for (auto& [key, entry] : entries_) {
    entry.tile.reset();
  }
  requeueAll();
}

void PictureCache::requeueAll() {
  std::deque<Job> jobs;
  for (const auto& [key, entry] : entries_) {
    jobs.push_back(jobFor(key));
  }
  // What is on screen now turns sharp first.
  std::ranges::sort(jobs, std::greater{}, [this](const Job& job) { return entries_.at(job.key).lastUse; });
  const std::scoped_lock lock(mutex_);
  // Replaces the jobs of the old scale; one already under way is caught by collect().
  jobs_ = std::move(jobs);
  wake_.notify_one();
}

void PictureCache::prepare(const Art& art, double detail) {
  const Key key{&art, detail};
  if (entries_.try_emplace(key).second) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(jobFor(key));
    wake_.notify_one();
  }
}

bool PictureCache::collect() {
  std::vector<std::pair<Key, Raster>> finished;
  {
    const std::scoped_lock lock(mutex_);
    finished.swap(finished_);
  }
  for (auto& [key, raster] : finished) {
    // An exact comparison works, as both sides come from the same product in jobFor().
    if (raster.scale == jobFor(key).scale) {
      entries_.at(key).tile.emplace(renderer_, raster);
    }
    raster.surface.reset();
  }
  return !finished.empty();
}

bool PictureCache::busy() const {
  const std::scoped_lock lock(mutex_);
  // The flag covers the time when a job has left one queue and its raster has not reached the
  // other.
  return working_ || !jobs_.empty() || !finished_.empty();
}

const Tile& PictureCache::tile(const Art& art, double detail) {
  Entry& entry = entries_[{&art, detail}];
  entry.lastUse = ++uses_;
  const double scale = detail * scale_;
  // A tile made at scale 1 serves up to 3, and a larger one is shrunk; at 3.1 the caller waits for
  // a new one.
  if (entry.tile && scale <= entry.tile->scale * mostStretch) {
    return *entry.tile;
  }
  return entry.tile.emplace(renderer_, rasterise(art, scale));
}

void PictureCache::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // wait() also returns true on a stop while jobs remain, hence the second check.
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    const Job job = jobs_.front();
    jobs_.pop_front();
    working_ = true;
    lock.unlock();
    std::optional<Raster> raster;
    try {
      raster = rasterise(*job.key.first, job.scale);
    } catch (const std::exception&) {
      // tile() meets the same failure on the main thread, which can report it.
    }
    lock.lock();
    working_ = false;
    if (raster) {
      finished_.emplace_back(job.key, std::move(*raster));
    }
  }
}

}  // namespace traybien
