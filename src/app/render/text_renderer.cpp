#include "app/render/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "app/render/font_files.h"
#include "app/render/sdl_ptr.h"
#include "engine/core/log.h"

namespace app {
namespace {

constexpr size_t kMaxOpenFonts = 48;

bool ReadFile(const std::filesystem::path& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamsize size = in.tellg();
    if (size <= 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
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

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.set.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, engine::FontStyle style) {
    if (!ok_) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinFontPixels, kMaxFontPixels);
    long long key = pixelSize * 4LL + static_cast<int>(style);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    std::vector<unsigned char>& bytes = IsBold(style) ? boldBytes_ : regularBytes_;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        engine::Log::Error(std::string("carmerge: cannot open a font: ") + TTF_GetError());
        return nullptr;
    }
    if (IsItalic(style)) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    fonts_[key] = font;
    return font;
}

FontMetrics TextRenderer::Metrics(int pixelSize, engine::FontStyle style) {
    TTF_Font* font = Font(pixelSize, style);
    if (!font) return {static_cast<float>(pixelSize), static_cast<float>(pixelSize)};
    return {static_cast<float>(TTF_FontHeight(font)), static_cast<float>(TTF_FontLineSkip(font))};
}

float TextRenderer::Width(std::string_view utf8, int pixelSize, engine::FontStyle style) {
    TTF_Font* font = Font(pixelSize, style);
    if (!font || utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

SDL_Texture* TextRenderer::Compose(const TextBlock& block, engine::FontStyle style) {
    TTF_Font* font = Font(block.pixelSize, style);
    int width = static_cast<int>(std::ceil(block.width)), height = static_cast<int>(std::ceil(block.height));
    if (!font || width <= 0 || height <= 0) return nullptr;
    SdlPtr<SDL_Surface> canvas(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return nullptr;
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    for (const TextLine& line : block.lines) {
        if (line.text.empty()) continue;
        // White glyphs: the item's colour is applied as a colour and alpha modulation when drawn.
        SdlPtr<SDL_Surface> glyphs(
            TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!glyphs) continue;
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{static_cast<int>(std::lround(line.x - block.left)),
                    static_cast<int>(std::lround(line.top - block.top)), glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &at);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, canvas.get());
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const SetText* TextRenderer::Render(const std::string& text, const engine::TextStyle& style,
                                    float pixelsPerUnit, float rectWidth, float rectHeight) {
    if (!ok_ || text.empty() || !(pixelsPerUnit > 0)) return nullptr;
    int nominal = std::clamp(static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)), kMinFontPixels,
                             kMaxFontPixels);
    std::string key =
        CacheKey(text, style, style.bestFit ? static_cast<int>(std::lround(pixelsPerUnit * 100)) : nominal,
                 rectWidth, rectHeight);
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        TextBlock block = LayoutText(text, style, pixelsPerUnit, rectWidth, rectHeight, *this);
        Entry entry;
        entry.set.texture = Compose(block, style.fontStyle);
        entry.set.left = block.left;
        entry.set.top = block.top;
        entry.set.width = static_cast<int>(std::ceil(block.width));
        entry.set.height = static_cast<int>(std::ceil(block.height));
        if (cache_.size() >= kHardLimit) Evict(std::string(order_.front()));
        order_.push_back(key);
        entry.age = std::prev(order_.end());
        found = cache_.emplace(key, entry).first;
    } else {
        order_.splice(order_.end(), order_, found->second.age);
    }
    found->second.lastUsed = frame_;
    return found->second.set.texture ? &found->second.set : nullptr;
}

void TextRenderer::Evict(const std::string& key) {
    auto found = cache_.find(key);
    if (found == cache_.end()) return;
    if (found->second.set.texture) SDL_DestroyTexture(found->second.set.texture);
    order_.erase(found->second.age);
    cache_.erase(found);
}

void TextRenderer::EndFrame() {
    ++frame_;
    while (cache_.size() > kSoftLimit && !order_.empty()) {
        const std::string& oldest = order_.front();
        if (frame_ - cache_.at(oldest).lastUsed <= kKeepFrames) break;
        Evict(std::string(oldest));
    }
}

}  // namespace app
