/*
 * Hands out each picture once, whether a worker or the caller paints it. Workers claim names in
 * list order, and each slot moves from Waiting through Painting and Done to Taken, though a caller
 * may jump it to Taken at any point. The mutex guards slots_, images_, next_ and stopping_; names_
 * and index_ are fixed before the workers start and are read without it.
 */
#include "app/art/sprite_painting.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <utility>

namespace app::art {

SpritePainting::SpritePainting(std::vector<std::string> names, ArtCache cache)
    : names_(std::move(names)),
      cache_(std::move(cache)),
      slots_(names_.size(), Slot::Waiting),
      images_(names_.size()) {
    for (size_t i = 0; i < names_.size(); ++i) index_.emplace(names_[i], i);
    unsigned cores = std::thread::hardware_concurrency();
    // An unknown core count of 0 counts as 2; 16 cores give 8 workers, fewer if there are fewer
    // names, and none for an empty list.
    size_t workers = std::min<size_t>(std::clamp(cores ? cores : 2u, 1u, 8u), names_.size());
    for (size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

SpritePainting::~SpritePainting() {
    {
        // The lock must be released before joining, since workers need it to finish.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    for (std::thread& worker : workers_) worker.join();
}

void SpritePainting::Work() {
    // Only on otherwise idle processors; where that cannot be had, a worker merely competes a little.
    sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
    std::unique_lock lock(mutex_);
    for (;;) {
        while (next_ < slots_.size() && slots_[next_] != Slot::Waiting) ++next_;
        if (stopping_ || next_ == slots_.size()) return;
        size_t i = next_++;
        slots_[i] = Slot::Painting;
        // Painting runs unlocked, so callers and other workers are not held up by it.
        lock.unlock();
        Image image = PaintSpriteCached(names_[i], cache_);
        lock.lock();
        if (slots_[i] == Slot::Taken) continue;  // needed sooner, and painted where it was needed
        images_[i] = std::move(image);
        slots_[i] = Slot::Done;
    }
}

bool SpritePainting::Has(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto found = index_.find(name);
    return found != index_.end() && slots_[found->second] != Slot::Taken;
}

std::optional<Image> SpritePainting::Take(const std::string& name) {
    auto found = index_.find(name);
    if (found == index_.end()) return std::nullopt;
    const size_t i = found->second;
    std::unique_lock lock(mutex_);
    // Marking the slot Taken first makes a worker still painting it drop its result.
    const Slot was = std::exchange(slots_[i], Slot::Taken);
    if (was == Slot::Taken) return std::nullopt;
    if (was == Slot::Done) return std::move(images_[i]);
    // Not begun, or begun on a worker that may be waiting for an idle processor: painted here.
    lock.unlock();
    return PaintSpriteCached(names_[i], cache_);
}

std::vector<std::pair<std::string, Image>> SpritePainting::TakeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, Image>> finished;
    for (size_t i = 0; i < names_.size(); ++i)
        if (slots_[i] == Slot::Done) {
            slots_[i] = Slot::Taken;
            finished.emplace_back(names_[i], std::move(images_[i]));
        }
    return finished;
}

}  // namespace app::art
