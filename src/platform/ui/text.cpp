/*
 * Turns a string into a texture with SDL_ttf and draws it as one quad aligned in the label's
 * rectangle. Populate and preferredSize both go through RenderTexture, which compares a key of its
 * inputs with the last one and renders again only on a change. Each label keeps a single texture,
 * while open fonts are shared by all labels through a cache with static lifetime.
 */
#include "platform/ui/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// Open fonts by file and pixel size; shared by every text, closed at exit.
class FontCache {
 public:
  ~FontCache() {
    // Fonts must be closed before TTF_Quit shuts the library down. Entries for fonts that failed
    // to open are null and are skipped.
    for (auto& [key, f] : fonts_)
      if (f) TTF_CloseFont(f);
    if (inited_) TTF_Quit();
  }
  TTF_Font* Get(const std::string& path, int size) {
    if (!inited_) {
      if (TTF_Init() != 0) {
        Log::Error(std::string("Text: font library failed to start: ") + TTF_GetError());
        return nullptr;
      }
      inited_ = true;
    }
    auto key = std::make_pair(path, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) Log::Error("Text: cannot open font '" + path + "': " + TTF_GetError());
    // A failed open is stored as null too, so the same file and size is neither tried nor logged
    // again.
    fonts_[key] = f;
    return f;
  }

 private:
  bool inited_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

FontCache& Fonts() {
  static FontCache cache;
  return cache;
}

std::uint8_t Byte(float f) {
  return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, giving column 5 % 3
// = 2 here and row 5 / 3 = 1 below.
int Column(TextAnchor a) {
  return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
  return static_cast<int>(a) / 3;
}

}  // namespace

Text::Text() {
  color = Color::Hex("#5B3A5E");
}

const TextureRef& Text::RenderTexture(int pixelSize, int wrapPixels) {
  Key key{text,
          font,
          std::max(1, pixelSize),
          std::max(0, wrapPixels),
          Column(alignment),
          unsigned(Byte(color.r)) << 16 | unsigned(Byte(color.g)) << 8 | Byte(color.b)};
  // failed_ counts as a finished result, so a label that cannot be rendered does not retry and log
  // on every draw until one of its inputs changes.
  if (key == key_ && (texture_ || failed_ || text.empty())) return texture_;
  key_ = key;
  texture_.reset();
  failed_ = false;
  if (text.empty()) return texture_;
  TTF_Font* f = Fonts().Get(font, key.pixelSize);
  if (!f) {
    failed_ = true;
    return texture_;
  }
  static constexpr int kAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                    TTF_WRAPPED_ALIGN_RIGHT};
  // The alignment is state of the shared font, and another label may have left a different one, so
  // it is set before each render.
  TTF_SetFontWrappedAlign(f, kAlign[key.align]);
  const SDL_Color fg{Byte(color.r), Byte(color.g), Byte(color.b), 255};
  SDL_Surface* s =
      TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, static_cast<Uint32>(key.wrap));
  if (!s) {
    Log::Error("Text: cannot render '" + text + "': " + TTF_GetError());
    failed_ = true;
    return texture_;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) {
    failed_ = true;
    return texture_;
  }
  std::vector<std::uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // Copied row by row because a surface's pitch can be larger than width * 4, while the texture's
  // pixels are tightly packed.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                px.data() + static_cast<size_t>(y) * rgba->w * 4);
  texture_ = std::make_shared<Texture>(rgba->w, rgba->h, std::move(px), "text:" + text);
  SDL_FreeSurface(rgba);
  return texture_;
}

// Measures by rendering without a wrapping width. As there is one cached texture, this replaces
// the picture of a wrapping label, and its next draw renders again.
Vector2 Text::preferredSize() {
  const Canvas* c = canvas();
  const float scale = c ? c->scaleFactor() : 1;
  const auto& tex =
      RenderTexture(static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)), 0);
  if (!tex) return {};
  return {static_cast<float>(tex->width()) / scale, static_cast<float>(tex->height()) / scale};
}

void Text::Populate(DrawList& list, const UIDrawContext& ctx) {
  const Color c = DrawColor(ctx);
  if (c.a <= 0 || text.empty()) return;
  const Rect r = rectTransform()->rect();
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * ctx.scale));
  const int wrap = horizontalOverflow == HorizontalWrapMode::Wrap
                       ? std::max(1, static_cast<int>(std::floor(r.width * ctx.scale)))
                       : 0;
  const TextureRef& tex = RenderTexture(pixelSize, wrap);
  if (!tex) return;
  // The picture is placed in the rectangle by the alignment, in local units.
  const float w = static_cast<float>(tex->width()) / ctx.scale,
              h = static_cast<float>(tex->height()) / ctx.scale;
  // The spare width is shared out by 0, 0.5 or 1: a picture 120 wide, centred in a rectangle of
  // 200, starts 40 from the left. The next line does the same downwards from the top edge, as
  // local y points up.
  const float x = r.x + (r.width - w) * (static_cast<float>(Column(alignment)) * 0.5f);
  const float y = r.yMax() - h - (r.height - h) * (static_cast<float>(Row(alignment)) * 0.5f);
  const Transform* t = transform();
  const Vector2 corners[4] = {ctx.ToPixels(t, {x, y + h}), ctx.ToPixels(t, {x + w, y + h}),
                              ctx.ToPixels(t, {x + w, y}), ctx.ToPixels(t, {x, y})};
  // The glyphs carry the colour; the vertices add the tint and the fade.
  list.AddQuad(ctx.State(tex), corners, 0, 0, 1, 1, {tint.r, tint.g, tint.b, c.a});
}

}  // namespace platform
