/*
 * Hashes what a frame will show into 64 bits, so two frames can be compared without keeping the
 * earlier one. Fingerprint feeds the field size, background, world items, overlay items and trail
 * vertices into one Digest, whose running state makes the order count. Fields go in one by one
 * instead of as whole structs, which keeps padding bytes out. Different results prove different
 * input; equal results only make equal input very likely.
 */
#include "app/render/draw_fingerprint.h"

#include <cstring>
#include <string>

#include "engine/render/draw_item.h"

namespace app {
namespace {

// FNV-1a over the bytes of each value.
class Digest {
  public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            // FNV-1a mixes the byte in before it multiplies; the unsigned product wraps by design.
            hash_ ^= p[i];
            hash_ *= 1099511628211ULL;
        }
    }
    void Int(long long v) { Bytes(&v, sizeof v); }
    void Float(float v) {
        std::uint32_t bits;
        // The bit pattern is hashed, so 0 and -0 count as different, which costs at most a
        // needless redraw.
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Text(const std::string& s) {
        // The length goes first so neighbouring texts cannot run together: "ab", "c" differs from
        // "a", "bc".
        Int(static_cast<long long>(s.size()));
        Bytes(s.data(), s.size());
    }
    void Of(engine::Color c) {
        Float(c.r);
        Float(c.g);
        Float(c.b);
        Float(c.a);
    }
    void Of(const engine::Rect& r) {
        Float(r.x);
        Float(r.y);
        Float(r.width);
        Float(r.height);
    }
    void Of(const engine::Affine& m) {
        for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Float(v);
    }
    void Of(const engine::TextStyle& s) {
        Text(s.font);
        Float(s.fontSize);
        Int(static_cast<int>(s.fontStyle));
        Int(static_cast<int>(s.alignment));
        Float(s.lineSpacing);
        Int(s.bestFit);
        Float(s.minSize);
        Float(s.maxSize);
        Int(static_cast<int>(s.horizontalOverflow));
        Int(static_cast<int>(s.verticalOverflow));
    }
    void Of(const engine::DrawItem& item) {
        Int(static_cast<int>(item.kind));
        Text(item.sprite);
        Of(item.transform);
        Of(item.rect);
        Of(item.uv);
        Of(item.color);
        // Two flags in one number: 1 is flipY, 2 is flipX, 3 is both.
        Int(item.flipX * 2 + item.flipY);
        Int(static_cast<int>(item.mode));
        for (float v :
             {item.border.left, item.border.bottom, item.border.right, item.border.top, item.pixelsPerUnit})
            Float(v);
        Int(item.clipped);
        // The flag is hashed above, and the rectangle only when it applies, so leftover values in
        // an unclipped item change nothing.
        if (item.clipped) Of(item.clip);
        if (item.kind == engine::DrawKind::Text) {
            Text(item.text);
            Of(item.textStyle);
        }
        Int(item.firstTrailVertex);
        Int(item.trailVertexCount);
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

}  // namespace

std::uint64_t Fingerprint(const engine::DrawList& list, engine::Color background, int fieldWidth,
                          int fieldHeight) {
    Digest d;
    d.Int(fieldWidth);
    d.Int(fieldHeight);
    d.Of(background);
    // The counts mark where each list ends, so an item that moves from one list to the other
    // changes the result.
    d.Int(static_cast<long long>(list.world.size()));
    for (const engine::DrawItem& item : list.world) d.Of(item);
    d.Int(static_cast<long long>(list.overlay.size()));
    for (const engine::DrawItem& item : list.overlay) d.Of(item);
    // Each vertex adds the same number of bytes and the list comes last, so it needs no count.
    // Depth is left out because drawing uses x and y only.
    for (const engine::TrailVertex& v : list.trailVertices) {
        d.Float(v.position.x);
        d.Float(v.position.y);
        d.Float(v.width);
        d.Of(v.color);
    }
    return d.value();
}

}  // namespace app
