#pragma once
// Painted pictures kept on disk between runs, so the game need not paint its whole catalogue before
// the first frame. One file per picture in a folder named after the art's version (a digest of the
// painting code, made by the build), so a change to the art never shows stale pictures. A file
// that is missing, of another size, or damaged is painted again and written anew; it is never
// trusted. Files are written whole under a temporary name and then renamed, so runs (and test
// processes) sharing the folder never read half a picture.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/art/image.h"
#include "app/art/track_art.h"

namespace app::art {

// The art's version: a digest of the art's sources.
const char* ArtVersion();

class ArtCache {
  public:
    // $CARMERGE_ART_CACHE, else $XDG_CACHE_HOME/carmerge/art, else ~/.cache/carmerge/art; empty
    // when there is no home either.
    static std::filesystem::path DefaultRoot();

    // Keeps nothing with an empty root.
    explicit ArtCache(std::filesystem::path root);

    struct Entry {
        Image image;
        std::vector<float> extras;  // numbers stored with the picture (a track's placement)
    };
    // The picture stored under `key` at this art version, when it is there and whole.
    std::optional<Entry> Load(const std::string& key) const;
    // Writes quietly: a cache that cannot be written only means painting again next time.
    void Store(const std::string& key, const Image& image, const std::vector<float>& extras = {}) const;

    // Where this version's pictures live (empty: nowhere).
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

// The catalogue's pictures by name, each from the cache or painted (and then stored), several at
// once on worker threads: painting is pure. In the order of `names`.
std::vector<Image> PaintSprites(const std::vector<std::string>& names, const ArtCache& cache);
// One catalogue picture the same way, on this thread.
Image PaintSpriteCached(const std::string& name, const ArtCache& cache);
// The track from the cache when the same race points, scale and style were painted before.
TrackImage PaintTrackCached(const std::vector<Point>& loopPoints, float pixelsPerUnit,
                            const TrackStyle& style, const ArtCache& cache);

}  // namespace app::art
