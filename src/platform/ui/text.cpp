/*
 * Turns a label's string into a texture with SDL_ttf and draws it as one quad. Populate and
 * preferredSize both scale the font size to pixels and go through RenderTexture, which hands back
 * the kept texture while its key is unchanged. Otherwise it takes a font from the process-wide
 * cache, renders a surface and copies that into a new texture. A Text holds a single texture, so a
 * call with another size or wrapping width replaces the previous one.
 */
#include "platform/ui/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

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
    // Fonts must be closed while the library is still running, so TTF_Quit comes last.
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
    // A failed open is stored as null too, so the same file and size are neither tried nor logged
    // again. A failed library start is not stored and is retried on the next call.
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
  // Adding 0.5 rounds to nearest: 0.5 gives 128, and 1.2 is clamped to 255.
  return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Relies on TextAnchor listing three anchors per row from the top: LowerCenter is 7, so column 1
// and row 2.
int Column(TextAnchor a) {
  return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
  return static_cast<int>(a) / 3;
}

// Only short single lines of plain characters are laid out glyph by glyph.
bool EvenLayoutFits(const std::string& text) {
  // Bytes of multi-byte UTF-8 and line breaks fall outside this range, so in an accepted text each
  // char is one glyph.
  return !text.empty() && text.size() <= 64 &&
         std::all_of(text.begin(), text.end(), [](char ch) { return ch >= ' ' && ch <= '~'; });
}

// Each glyph's ink placed one even gap after the last; a blank keeps the font's advance.
SDL_Surface* RenderEven(TTF_Font* f, const std::string& text, SDL_Color fg) {
  const int gap = std::max(1, static_cast<int>(std::lround(TTF_FontHeight(f) * 0.05)));
  struct Glyph {
    SDL_Surface* surface = nullptr;
    int from = 0, width = 0;
  };
  std::vector<Glyph> glyphs;
  int total = 0;
  bool ok = true;
  for (char ch : text) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(ch), &minx, &maxx, &miny, &maxy, &advance) != 0) {
      ok = false;
      break;
    }
    Glyph g;
    // Without ink there is nothing to crop, so the surface stays null and only the width counts.
    if (ch == ' ' || maxx <= minx) {
      g.width = advance;
    } else {
      g.surface = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(ch), fg);
      if (!g.surface) {
        ok = false;
        break;
      }
      // Crops the side bearings: ink from 3 to 20 in a 24-pixel surface gives from 3, width 17. A
      // negative minx starts at 0.
      g.from = std::clamp(minx, 0, g.surface->w);
      g.width = std::min(maxx, g.surface->w) - g.from;
    }
    // Gaps stand only between glyphs: widths 10, 12 and 9 with gap 3 make 37, placed at x 0, 13
    // and 28.
    total += g.width + (glyphs.empty() ? 0 : gap);
    glyphs.push_back(g);
  }
  SDL_Surface* out = nullptr;
  if (ok) {
    out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, total), TTF_FontHeight(f), 32,
                                         SDL_PIXELFORMAT_RGBA32);
  }
  if (out) {
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, fg.r, fg.g, fg.b, 0));
    int x = 0;
    for (const Glyph& g : glyphs) {
      if (g.surface) {
        // Copies the glyph's alpha unchanged instead of blending it into the output.
        SDL_SetSurfaceBlendMode(g.surface, SDL_BLENDMODE_NONE);
        SDL_Rect from{g.from, 0, g.width, std::min(g.surface->h, out->h)};
        SDL_Rect to{x, 0, g.width, from.h};
        SDL_BlitSurface(g.surface, &from, out, &to);
      }
      x += g.width + gap;
    }
  }
  // Reached after a failed glyph as well, so surfaces made before the break are released.
  for (const Glyph& g : glyphs)
    if (g.surface) SDL_FreeSurface(g.surface);
  return out;
}

}  // namespace

Text::Text() {
  color = Color::Hex("#5B3A5E");
}

const TextureRef& Text::RenderTexture(int pixelSize, int wrapPixels) {
  // Alpha is absent because glyphs are rendered opaque and Populate fades them through the
  // vertices.
  Key key{text,
          font,
          std::max(1, pixelSize),
          std::max(0, wrapPixels),
          Column(alignment),
          unsigned(Byte(color.r)) << 16 | unsigned(Byte(color.g)) << 8 | Byte(color.b),
          evenDigits && EvenLayoutFits(text)};
  // Checking failed_ keeps a label that cannot be rendered from trying again every frame; changing
  // any key field allows another attempt.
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
  // The font is shared between labels, so its alignment is set before each render.
  TTF_SetFontWrappedAlign(f, kAlign[key.align]);
  const SDL_Color fg{Byte(color.r), Byte(color.g), Byte(color.b), 255};
  SDL_Surface* s =
      key.even ? RenderEven(f, text, fg)
               : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, static_cast<Uint32>(key.wrap));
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
  // Surface rows may be padded to a larger pitch, so they are packed one by one.
  std::vector<std::uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                px.data() + static_cast<size_t>(y) * rgba->w * 4);
  texture_ = std::make_shared<Texture>(rgba->w, rgba->h, std::move(px), "text:" + text);
  SDL_FreeSurface(rgba);
  return texture_;
}

// Measures without wrapping, then divides by the scale: font size 40 at scale 1.5 renders at 60
// pixels, and a 90-pixel-wide picture reports 60 units.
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
  // At least 1, since 0 would turn wrapping off for a very narrow rectangle.
  const int wrap = horizontalOverflow == HorizontalWrapMode::Wrap
                       ? std::max(1, static_cast<int>(std::floor(r.width * ctx.scale)))
                       : 0;
  const TextureRef& tex = RenderTexture(pixelSize, wrap);
  if (!tex) return;
  // The picture is placed in the rectangle by the alignment, in local units.
  const float w = static_cast<float>(tex->width()) / ctx.scale,
              h = static_cast<float>(tex->height()) / ctx.scale;
  // The free space is shared out by 0, 0.5 or 1: a 120-wide text in a 200-wide rectangle shifts by
  // 0, 40 or 80. Rows work the same way downwards from the top edge, as y grows upwards.
  const float x = r.x + (r.width - w) * (static_cast<float>(Column(alignment)) * 0.5f);
  const float y = r.yMax() - h - (r.height - h) * (static_cast<float>(Row(alignment)) * 0.5f);
  const Transform* t = transform();
  const Vector2 corners[4] = {ctx.ToPixels(t, {x, y + h}), ctx.ToPixels(t, {x + w, y + h}),
                              ctx.ToPixels(t, {x + w, y}), ctx.ToPixels(t, {x, y})};
  // The glyphs carry the colour; the vertices add the tint and the fade.
  list.AddQuad(ctx.State(tex), corners, 0, 0, 1, 1, {tint.r, tint.g, tint.b, c.a});
}

}  // namespace platform
