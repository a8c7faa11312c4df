#pragma once
// The catalogue's pictures taken from the cache or painted on worker threads in the background,
// while the game opens its window and draws its first frames. The workers only use processor time
// nothing else wants, so on a machine with few cores they never hold up a frame; whoever needs a
// picture a worker has not finished paints it on its own thread rather than wait for one.
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "app/art/art_cache.h"
#include "app/art/image.h"

namespace app::art {

class SpritePainting {
  public:
    SpritePainting(std::vector<std::string> names, ArtCache cache);
    // Workers finish the picture they are on and stop.
    ~SpritePainting();
    SpritePainting(const SpritePainting&) = delete;
    SpritePainting& operator=(const SpritePainting&) = delete;

    // Whether `name` is one of the pictures and has not been taken yet.
    bool Has(const std::string& name) const;
    // The picture of `name`, handed over once; none for a name not in the list or taken before.
    std::optional<Image> Take(const std::string& name);
    // The pictures the workers have finished and nobody has taken yet, by name.
    std::vector<std::pair<std::string, Image>> TakeFinished();

  private:
    enum class Slot { Waiting, Painting, Done, Taken };
    void Work();

    std::vector<std::string> names_;
    std::unordered_map<std::string, size_t> index_;
    ArtCache cache_;
    mutable std::mutex mutex_;
    std::vector<Slot> slots_;
    std::vector<Image> images_;
    size_t next_ = 0;  // the first picture a worker may still find waiting
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace app::art
