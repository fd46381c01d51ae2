// A label on a canvas, drawn with SDL2_ttf. The glyphs are rendered into a Texture at the size
// they appear on screen (font size times the canvas scale) and kept until the text, size,
// colour, font, alignment or wrapping width change.
#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  static constexpr const char* kDefaultFont =
      "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

  Text();

  std::string text;
  std::string font = kDefaultFont;
  int fontSize = 40;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  // For clocks and counters: one line of digits and separators laid out by the glyphs' ink with
  // one even gap. The default font's "4" carries side bearings twice those of the other digits,
  // so drawn by the font's advances "44" shows a gap that reads as a blank.
  bool evenDigits = false;

  // Renders now when anything changed, at `pixelSize` pixels for a wrapping width in pixels
  // (0: no wrapping). Null for an empty text or when the font cannot be opened.
  const TextureRef& RenderTexture(int pixelSize, int wrapPixels);
  // The rendered picture of the last draw (or null).
  const TextureRef& texture() const { return texture_; }
  // Size of the text in canvas units at the canvas's current scale.
  Vector2 preferredSize();

  void Populate(DrawList& list, const UIDrawContext& ctx) override;

 private:
  struct Key {
    std::string text, font;
    int pixelSize = 0, wrap = 0, align = 0;
    unsigned rgb = 0;
    bool even = false;
    bool operator==(const Key&) const = default;
  };
  Key key_;
  TextureRef texture_;
  bool failed_ = false;
};

}  // namespace platform
