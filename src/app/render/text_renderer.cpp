/*
 * Turns strings into cached textures with SDL_ttf. Render looks a text up by its key; on a miss it
 * hands itself to LayoutText as the TextMeasure, then Compose draws the resulting lines on a
 * surface that becomes the texture. Measuring and drawing both split text through Runs, so they
 * agree on which font sets which piece. Opened fonts are shared through fonts_ and read straight
 * from the byte vectors, so those must stay unchanged while a font is open. cache_ and order_
 * describe the same texts and must change together; EndFrame advances the clock that ages them.
 */
#include "app/render/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

#include "app/render/font_files.h"
#include "app/render/sdl_ptr.h"
#include "engine/core/log.h"

namespace app {
namespace {

// Checked between texts only, so a single text may push the number of open fonts past this.
constexpr size_t kMaxOpenFonts = 48;
constexpr int kCoverageSize = 16;  // any size: which glyphs a font has does not depend on it

bool ReadFile(const std::filesystem::path& path, std::vector<unsigned char>& out) {
    // Opened at the end so that tellg gives the size; an empty file counts as a failure, like a
    // missing one.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamsize size = in.tellg();
    if (size <= 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

// The code point at `at` and its length in bytes; a broken sequence is one byte of U+FFFD.
Uint32 DecodeUtf8(std::string_view s, size_t at, size_t& length) {
    auto lead = static_cast<unsigned char>(s[at]);
    length = 1;
    if (lead < 0x80) return lead;
    // The lead byte's high bits give the number of bytes that follow, and the mask below keeps its
    // payload. For E4 B8 AD, extra is 2 and the mask 0x0F, so the value goes 0x4, 0x138, 0x4E2D.
    int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // length is still 1 on the failing returns, so a caller's loop moves on by one byte and can
    // pick up again at the next valid lead.
    if (extra < 0 || at + static_cast<size_t>(extra) >= s.size()) return 0xFFFD;
    Uint32 codepoint = lead & (0x7Fu >> (extra + 1));
    for (int k = 1; k <= extra; ++k) {
        auto next = static_cast<unsigned char>(s[at + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        codepoint = (codepoint << 6) | (next & 0x3Fu);
    }
    length = static_cast<size_t>(extra) + 1;
    return codepoint;
}

bool IsBold(engine::FontStyle s) {
    return s == engine::FontStyle::Bold || s == engine::FontStyle::BoldItalic;
}
bool IsItalic(engine::FontStyle s) {
    return s == engine::FontStyle::Italic || s == engine::FontStyle::BoldItalic;
}

std::string CacheKey(const std::string& text, const engine::TextStyle& style, int size, float width,
                     float height) {
    // The rectangle matters only where it changes the setting; rounding keeps tiny jitters out.
    bool wraps = style.horizontalOverflow == engine::HorizontalWrapMode::Wrap || style.bestFit;
    bool cuts = style.verticalOverflow == engine::VerticalWrapMode::Truncate || style.bestFit;
    std::string key = text;
    key += '\x1f';
    // Width and height are counted in quarter pixels: 100.1 gives 400 and 100.2 gives 401, so only
    // the second differs from an even 100.
    key += std::to_string(size) + ':' + std::to_string(static_cast<int>(style.fontStyle)) + ':' +
           std::to_string(static_cast<int>(style.alignment)) + ':' + std::to_string(style.lineSpacing) + ':' +
           std::to_string(static_cast<int>(style.horizontalOverflow)) + ':' +
           std::to_string(static_cast<int>(style.verticalOverflow)) + ':' + (style.bestFit ? "b" : "-") +
           ':' + std::to_string(std::lround(width * 4)) + ':' + std::to_string(std::lround(height * 4)) +
           ':' + (wraps ? "w" : "") + (cuts ? "c" : "");
    if (style.bestFit) key += ':' + std::to_string(style.minSize) + '-' + std::to_string(style.maxSize);
    return key;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        error_ = std::string("carmerge: cannot start SDL_ttf: ") + TTF_GetError() + "; texts are not drawn";
        engine::Log::Error(error_);
        return;
    }
    // Both files are required: the first one that fails leaves ok_ false, and Font and Render then
    // return null.
    for (auto [file, bytes] :
         {std::pair{kRegularFontFile, &regularBytes_}, std::pair{kBoldFontFile, &boldBytes_}}) {
        std::filesystem::path path = FindFontFile(file);
        if (path.empty() || !ReadFile(path, *bytes)) {
            error_ =
                path.empty() ? MissingFontMessage(file) : "carmerge: cannot read the font " + path.string();
            engine::Log::Error(error_);
            return;
        }
    }
    ok_ = true;
}

const std::vector<unsigned char>& TextRenderer::FallbackBytes() {
    // The flag is set before the read, so a missing file is looked for and warned about only once;
    // from then on an empty vector means there is no fallback.
    if (!std::exchange(fallbackRead_, true)) {
        if (std::filesystem::path path = FindFontFile(kFallbackFontFile);
            path.empty() || !ReadFile(path, fallbackBytes_)) {
            // ReadFile sizes the buffer before reading, so a failed read would otherwise leave
            // bytes that look like a loaded font.
            fallbackBytes_.clear();
            engine::Log::Warning(MissingFallbackFontMessage());
        }
    }
    return fallbackBytes_;
}

// Fonts are closed before TTF_Quit and while the byte vectors they read from still exist. The SDL
// renderer has to outlive this object, because its textures are destroyed here.
TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.set.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, engine::FontStyle style, bool fallback) {
    if (!ok_ || (fallback && FallbackBytes().empty())) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinFontPixels, kMaxFontPixels);
    // Packs size, style and font choice into one number: size 20 with style value 1 gives 162 for
    // the main font and 163 for the fallback. The factor 4 holds as long as style values stay
    // within 0 to 3.
    long long key = (pixelSize * 4LL + static_cast<int>(style)) * 2 + (fallback ? 1 : 0);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    std::vector<unsigned char>& bytes = fallback        ? fallbackBytes_
                                        : IsBold(style) ? boldBytes_
                                                        : regularBytes_;
    // SDL reads from this memory without copying it. The 1 passed below makes SDL_ttf free the
    // stream itself, so it is not freed here.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        engine::Log::Error(std::string("carmerge: cannot open a font: ") + TTF_GetError());
        return nullptr;
    }
    // The fallback has one weight: bold is made from it.
    int ttfStyle =
        (IsItalic(style) ? TTF_STYLE_ITALIC : 0) | (fallback && IsBold(style) ? TTF_STYLE_BOLD : 0);
    if (ttfStyle) TTF_SetFontStyle(font, ttfStyle);
    fonts_[key] = font;
    return font;
}

// Closes every font at once, which leaves any TTF_Font pointer held elsewhere dangling, those in a
// Run included. Render therefore calls it before LayoutText and not between layout and Compose.
void TextRenderer::TrimFonts() {
    // Only between texts: a text being set holds the fonts it opened (its main and fallback, at
    // each size it tries).
    if (fonts_.size() < kMaxOpenFonts) return;
    for (auto& [k, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

FontMetrics TextRenderer::Metrics(int pixelSize, engine::FontStyle style) {
    TTF_Font* font = Font(pixelSize, style);
    // Without a font the pixel size stands in for both values, so lines still get a height.
    if (!font) return {static_cast<float>(pixelSize), static_cast<float>(pixelSize)};
    return {static_cast<float>(TTF_FontHeight(font)), static_cast<float>(TTF_FontLineSkip(font))};
}

// Cuts the text wherever the font changes. An ASCII letter, one Chinese character the main font
// lacks and another letter give three runs of 1, 3 and 1 bytes. The runs are views into the
// caller's text and must not outlive it.
std::vector<TextRenderer::Run> TextRenderer::Runs(std::string_view utf8, int pixelSize,
                                                  engine::FontStyle style) {
    std::vector<Run> runs;
    TTF_Font* main = Font(pixelSize, style);
    if (!main) return runs;
    bool plain =
        std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Pure ASCII never asks for the fallback, which keeps its file from being read for such texts.
    TTF_Font* fallback = plain ? nullptr : Font(pixelSize, style, true);
    if (!fallback) {
        runs.push_back({utf8, main});
        return runs;
    }
    size_t start = 0, i = 0;
    TTF_Font* current = main;
    while (i < utf8.size()) {
        size_t length = 1;
        Uint32 codepoint = DecodeUtf8(utf8, i, length);
        // A code point that neither font has stays with the main font, so it does not split the
        // run.
        TTF_Font* font = codepoint < 0x80 || TTF_GlyphIsProvided32(main, codepoint) ||
                                 !TTF_GlyphIsProvided32(fallback, codepoint)
                             ? main
                             : fallback;
        // A text that starts with a fallback glyph changes font at i == start; the second test
        // keeps an empty run from being pushed there.
        if (font != current && i > start) {
            runs.push_back({utf8.substr(start, i - start), current});
            start = i;
        }
        current = font;
        i += length;
    }
    if (i > start) runs.push_back({utf8.substr(start), current});
    return runs;
}

// Lists a code point as often as it occurs, in text order, and broken bytes as U+FFFD. With no
// font open, every code point is reported.
std::vector<std::uint32_t> TextRenderer::MissingGlyphs(std::string_view utf8, engine::FontStyle style) {
    std::vector<std::uint32_t> missing;
    TrimFonts();
    TTF_Font* main = Font(kCoverageSize, style);
    TTF_Font* fallback = Font(kCoverageSize, style, true);
    for (size_t i = 0, length = 1; i < utf8.size(); i += length) {
        Uint32 codepoint = DecodeUtf8(utf8, i, length);
        bool drawn = (main && TTF_GlyphIsProvided32(main, codepoint)) ||
                     (fallback && TTF_GlyphIsProvided32(fallback, codepoint));
        if (!drawn) missing.push_back(codepoint);
    }
    return missing;
}

float TextRenderer::Width(std::string_view utf8, int pixelSize, engine::FontStyle style) {
    float width = 0;
    for (const Run& run : Runs(utf8, pixelSize, style)) {
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, which a view into the middle of a text is not, hence
        // the copy.
        if (TTF_SizeUTF8(run.font, std::string(run.text).c_str(), &w, &h) == 0)
            width += static_cast<float>(w);
    }
    return width;
}

SDL_Texture* TextRenderer::Compose(const TextBlock& block, engine::FontStyle style) {
    TTF_Font* font = Font(block.pixelSize, style);
    int width = static_cast<int>(std::ceil(block.width)), height = static_cast<int>(std::ceil(block.height));
    if (!font || width <= 0 || height <= 0) return nullptr;
    SdlPtr<SDL_Surface> canvas(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return nullptr;
    // Transparent white rather than transparent black: linear filtering mixes neighbouring pixels,
    // and black ones would darken the glyph edges.
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    for (const TextLine& line : block.lines) {
        if (line.text.empty()) continue;
        // Lines are placed from the rectangle's corner but the canvas starts at the block's: a
        // line at 20.3 in a block at 12.5 is drawn at 8.
        int x = static_cast<int>(std::lround(line.x - block.left));
        int top = static_cast<int>(std::lround(line.top - block.top));
        for (const Run& run : Runs(line.text, block.pixelSize, style)) {
            // White glyphs: the item's colour is applied as a colour and alpha modulation when drawn.
            SdlPtr<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(run.font, std::string(run.text).c_str(),
                                                              SDL_Color{255, 255, 255, 255}));
            if (!glyphs) continue;
            // Copies the glyphs' pixels with their alpha as they are, instead of blending them
            // into the canvas.
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
            // Every run sits on the main font's baseline.
            int baseline = TTF_FontAscent(font) - TTF_FontAscent(run.font);
            SDL_Rect at{x, top + baseline, glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &at);
            x += glyphs->w;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, canvas.get());
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// The pointer leads into cache_ and holds until that entry is evicted, by EndFrame or by a later
// Render at the hard limit. A text whose texture could not be made is cached too, so it is not set
// again on each call.
const SetText* TextRenderer::Render(const std::string& text, const engine::TextStyle& style,
                                    float pixelsPerUnit, float rectWidth, float rectHeight) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!ok_ || text.empty() || !(pixelsPerUnit > 0)) return nullptr;
    int nominal = std::clamp(static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)), kMinFontPixels,
                             kMaxFontPixels);
    // Under best fit the final size is known only after layout, so the scale takes its place in
    // the key: 1.5 pixels per unit becomes 150.
    std::string key =
        CacheKey(text, style, style.bestFit ? static_cast<int>(std::lround(pixelsPerUnit * 100)) : nominal,
                 rectWidth, rectHeight);
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        TrimFonts();
        TextBlock block = LayoutText(text, style, pixelsPerUnit, rectWidth, rectHeight, *this);
        Entry entry;
        entry.set.texture = Compose(block, style.fontStyle);
        entry.set.left = block.left;
        entry.set.top = block.top;
        entry.set.width = static_cast<int>(std::ceil(block.width));
        entry.set.height = static_cast<int>(std::ceil(block.height));
        // Makes room before inserting, so the cache never exceeds kHardLimit, even if the oldest
        // text was drawn this very frame.
        if (cache_.size() >= kHardLimit) Evict(std::string(order_.front()));
        order_.push_back(key);
        entry.age = std::prev(order_.end());
        found = cache_.emplace(key, entry).first;
    } else {
        // Splicing moves the node to the recent end without invalidating the iterator kept in age.
        order_.splice(order_.end(), order_, found->second.age);
    }
    found->second.lastUsed = frame_;
    return found->second.set.texture ? &found->second.set : nullptr;
}

void TextRenderer::Evict(const std::string& key) {
    auto found = cache_.find(key);
    if (found == cache_.end()) return;
    if (found->second.set.texture) SDL_DestroyTexture(found->second.set.texture);
    // The list node goes first, since the iterator to it is stored in the entry erased next.
    order_.erase(found->second.age);
    cache_.erase(found);
}

void TextRenderer::EndFrame() {
    ++frame_;
    // order_ runs from the least to the most recently used, so the first text still young enough
    // ends the search. One last drawn at frame 10 can go once frame_ reaches 131, but only while
    // more than kSoftLimit are kept.
    while (cache_.size() > kSoftLimit && !order_.empty()) {
        const std::string& oldest = order_.front();
        if (frame_ - cache_.at(oldest).lastUsed <= kKeepFrames) break;
        Evict(std::string(oldest));
    }
}

}  // namespace app
