/*
 * Keeps painted pictures on disk and paints just those that cannot be read back. PaintSprites
 * shares a list of names among threads, each going through PaintSpriteCached; that function and
 * PaintTrackCached both try Load, check that the entry fits the request, and otherwise paint and
 * Store. The folder is settled in the ArtCache constructor and Load and Store are const, so the
 * threads use one cache without a lock. An empty folder means caching is off: Load finds nothing
 * and Store returns at once.
 */
#include "app/art/art_cache.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "app/art/art_version.h"
#include "app/art/sprite_catalogue.h"

namespace app::art {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'C', 'M', 'A', 'R', 'T', '1', '\n', 0};
constexpr std::uint32_t kLargest = 8192;  // pixels along a side; anything larger is damage
constexpr std::uint32_t kMostExtras = 64;

// Written and read as raw memory, 24 bytes in the machine's own byte order. The checksum leaves
// the header itself out, so Load has to check these fields one by one.
struct Header {
    char magic[8];
    std::uint32_t width, height, extras, crc;  // crc over the extras and the pixels
};

std::uint32_t Checksum(const std::vector<float>& extras, const Image& image) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // A sprite has no extras, so the pointer may be null here. zlib answers a null buffer with its
    // starting value, which is what crc still holds at this point; after the pixels the same call
    // would wipe their checksum.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(extras.data()),
                static_cast<uInt>(extras.size() * sizeof(float)));
    crc = crc32(crc, image.data(), static_cast<uInt>(image.pitch() * image.height()));
    return static_cast<std::uint32_t>(crc);
}

// Keys become file names: anything but letters, digits, '_' and '-' is spelt out.
std::string FileName(const std::string& key) {
    std::string name;
    for (unsigned char c : key) {
        if (std::isalnum(c) || c == '_' || c == '-') {
            name += static_cast<char>(c);
        } else {
            // A slash, byte 0x2F, becomes %2f, so "a/b" is kept as "a%2fb.rgba". The percent sign
            // is itself spelt out, which keeps two different keys from sharing a file.
            static const char* kHex = "0123456789abcdef";
            name += '%';
            name += kHex[c >> 4];
            name += kHex[c & 15];
        }
    }
    return name + ".rgba";
}

// FNV-1a over the bytes of the values that decide how a track looks.
class Digest {
  public:
    template <class T>
    void Add(const T& value) {
        // Hashes the value as it lies in memory, so equal values must have equal bytes: 0.0f and
        // -0.0f give different digests, and padding would count too.
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof value; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ULL;
    }
    std::string Hex() const {
        static const char* kHex = "0123456789abcdef";
        std::string out;
        for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(hash_ >> shift) & 15];
        return out;
    }

  private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

// An unknown core count, reported as 0, is taken as 2, and the result is at most 8 and at most the
// number of jobs. Sixteen cores with 3 jobs give 3. No jobs still give 1, which keeps the upper
// bound of clamp from dropping below its lower one.
int WorkerCount(size_t jobs) {
    unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(
        std::clamp<size_t>(std::min<size_t>(cores ? cores : 2, 8), 1, std::max<size_t>(jobs, 1)));
}

}  // namespace

const char* ArtVersion() {
    return CARMERGE_ART_VERSION;
}

fs::path ArtCache::DefaultRoot() {
    if (const char* own = std::getenv("CARMERGE_ART_CACHE"); own && *own) return own;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return fs::path(xdg) / "carmerge" / "art";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache" / "carmerge" / "art";
    return {};
}

ArtCache::ArtCache(fs::path root) {
    if (root.empty()) return;
    // Every other directory directly under root is deleted below, so root must be a place kept for
    // this cache alone. Two versions sharing a root remove each other's pictures.
    folder_ = root / ArtVersion();
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        folder_.clear();
        return;
    }
    // Pictures of older art are of no more use.
    for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
        if (entry.is_directory(error) && entry.path().filename() != ArtVersion())
            fs::remove_all(entry.path(), error);
}

std::optional<ArtCache::Entry> ArtCache::Load(const std::string& key) const {
    if (folder_.empty()) return std::nullopt;
    std::ifstream in(folder_ / FileName(key), std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // The sizes are checked before any memory is set aside, so a damaged header cannot ask for a
    // huge image.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width == 0 || header.height == 0 ||
        header.width > kLargest || header.height > kLargest || header.extras > kMostExtras)
        return std::nullopt;
    Entry entry{Image(static_cast<int>(header.width), static_cast<int>(header.height)),
                std::vector<float>(header.extras)};
    if (!in.read(reinterpret_cast<char*>(entry.extras.data()),
                 static_cast<std::streamsize>(entry.extras.size() * sizeof(float))) ||
        !in.read(reinterpret_cast<char*>(entry.image.data()),
                 static_cast<std::streamsize>(entry.image.pitch()) * entry.image.height()))
        return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // longer than it says
    if (Checksum(entry.extras, entry.image) != header.crc) return std::nullopt;
    return entry;
}

void ArtCache::Store(const std::string& key, const Image& image, const std::vector<float>& extras) const {
    // Load would refuse an empty picture or too many extras, so such a file is not written at all.
    if (folder_.empty() || image.empty() || extras.size() > kMostExtras) return;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<std::uint32_t>(image.width());
    header.height = static_cast<std::uint32_t>(image.height());
    header.extras = static_cast<std::uint32_t>(extras.size());
    header.crc = Checksum(extras, image);
    fs::path target = folder_ / FileName(key);
    fs::path temporary = target;
    // Process and thread both go into the name, so two writers of the same key do not write into
    // one temporary file.
    temporary += ".tmp" + std::to_string(::getpid()) + "-" +
                 std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(extras.data()),
                  static_cast<std::streamsize>(extras.size() * sizeof(float)));
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(image.pitch()) * image.height());
        // A failed write earlier on leaves the stream in a failed state, so this one test covers
        // all three writes. The block then closes the file before it is renamed.
        if (!out.flush()) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return;
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) fs::remove(temporary, error);
}

Image PaintSpriteCached(const std::string& name, const ArtCache& cache) {
    const SpriteInfo* info = FindSprite(name);
    if (!info) return PaintSprite(name);  // the placeholder, with its warning
    if (auto cached = cache.Load(name); cached && cached->image.width() == info->width &&
                                        cached->image.height() == info->height && cached->extras.empty())
        return std::move(cached->image);
    Image painted = PaintSprite(name);
    cache.Store(name, painted);
    return painted;
}

std::vector<Image> PaintSprites(const std::vector<std::string>& names, const ArtCache& cache) {
    std::vector<Image> images(names.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each index is handed out once, so no two threads touch the same element, and the vector
        // already has its full size.
        for (size_t i = next++; i < names.size(); i = next++) images[i] = PaintSpriteCached(names[i], cache);
    };
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread works too: a count of 8 starts 7 threads.
    for (int i = 1; i < WorkerCount(names.size()); ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    return images;
}

TrackImage PaintTrackCached(const std::vector<Point>& loopPoints, float pixelsPerUnit,
                            const TrackStyle& style, const ArtCache& cache) {
    Digest digest;
    for (const Point& p : loopPoints) {
        digest.Add(p.x);
        digest.Add(p.y);
    }
    digest.Add(pixelsPerUnit);
    // Takes the raw bytes of the style, so its members must be plain values; a pointer would add
    // its address to the key instead of what it points at.
    digest.Add(style);
    std::string key = "track-" + digest.Hex();
    // The three extras are origin x, origin y and pixels per unit, in the order in which Store is
    // given them below.
    if (auto cached = cache.Load(key); cached && cached->extras.size() == 3)
        return {std::move(cached->image), cached->extras[0], cached->extras[1], cached->extras[2]};
    TrackImage track = PaintTrack(loopPoints, pixelsPerUnit, style);
    cache.Store(key, track.image, {track.originX, track.originY, track.pixelsPerUnit});
    return track;
}

}  // namespace app::art
