#pragma once
// Texts as textures, set with SDL_ttf at the exact pixel size they take on screen so they stay
// crisp in a window of any size. A set text is kept (by text, style, size and rectangle) while it
// is drawn and dropped some frames after it stops being drawn; its colour is applied when drawn.
// A glyph the main font lacks (a Chinese or Japanese character) is taken from the fallback font,
// on the same baseline; that font's large file is read when a text first needs it.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/render/text_layout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace app {

struct SetText {
    SDL_Texture* texture = nullptr;
    // The texture's place from the rectangle's top-left corner, in pixels, y down.
    float left = 0, top = 0;
    int width = 0, height = 0;
};

class TextRenderer : public TextMeasure {
  public:
    static constexpr int kKeepFrames = 120;     // unused texts live this long ...
    static constexpr size_t kSoftLimit = 256;   // ... once there are more than this many
    static constexpr size_t kHardLimit = 2048;  // the oldest go first beyond this

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when a font file could not be found or read; `error()` says which. Texts then draw nothing.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // The text set in a rectangle of the given pixel size; null when there is nothing to draw.
    const SetText* Render(const std::string& text, const engine::TextStyle& style, float pixelsPerUnit,
                          float rectWidth, float rectHeight);
    // Ages the cache; call once per drawn frame.
    void EndFrame();
    size_t cachedCount() const { return cache_.size(); }

    FontMetrics Metrics(int pixelSize, engine::FontStyle style) override;
    float Width(std::string_view utf8, int pixelSize, engine::FontStyle style) override;

    // Pieces of a text, each set in one font: the main one, or the fallback for glyphs it lacks.
    struct Run {
        std::string_view text;
        TTF_Font* font;
    };
    std::vector<Run> Runs(std::string_view utf8, int pixelSize, engine::FontStyle style);
    // The code points of the text that neither font can draw.
    std::vector<std::uint32_t> MissingGlyphs(std::string_view utf8, engine::FontStyle style);
    bool hasFallback() { return !FallbackBytes().empty(); }

  private:
    struct Entry {
        SetText set;
        long long lastUsed = 0;
        std::list<std::string>::iterator age;
    };
    // Opens what it has not yet; what it hands out stays open until the next TrimFonts.
    TTF_Font* Font(int pixelSize, engine::FontStyle style, bool fallback = false);
    const std::vector<unsigned char>& FallbackBytes();
    void TrimFonts();
    SDL_Texture* Compose(const TextBlock& block, engine::FontStyle style);
    void Evict(const std::string& key);

    SDL_Renderer* renderer_;
    bool ok_ = false;
    std::string error_;
    std::vector<unsigned char> regularBytes_, boldBytes_, fallbackBytes_;
    bool fallbackRead_ = false;
    std::unordered_map<long long, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::list<std::string> order_;  // least recently used first
    long long frame_ = 0;
};

}  // namespace app
