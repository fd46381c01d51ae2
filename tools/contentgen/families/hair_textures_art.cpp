#include "hair_textures_art.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace contentgen::hair {

namespace {

constexpr float kPi = 3.14159265f;

struct Rgb {
  float r, g, b;
};

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kIceTint{0.749f, 0.953f, 1.0f};     // #BFF3FF
constexpr Rgb kGoldTint{1.0f, 0.839f, 0.420f};    // #FFD66B
constexpr Rgb kOrangeTint{1.0f, 0.620f, 0.239f};  // #FF9E3D
constexpr Rgb kIceRoot{0.310f, 0.702f, 1.0f};     // sky #4FB3FF
constexpr Rgb kIceLight{0.902f, 0.988f, 1.0f};
constexpr Rgb kSunRoot{1.0f, 0.788f, 0.302f};  // sunflower #FFC94D

// The edges may be given in falling order to get a fade-out: Smooth(1.0, 0.6, 0.8) has t = -0.2 /
// -0.4 = 0.5 and returns 0.5. They must differ, because their difference is the divisor.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, float k) {
  return {c.r * k, c.g * k, c.b * k};
}

// Stable across compilers and standard libraries, unlike <random>'s distributions, so the
// pictures are the same on every build machine.
float Hash(uint32_t n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1 and cannot round up to
  // it.
  return static_cast<float>(n & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

// Takes a plain, not premultiplied, colour and multiplies it by alpha here. White at alpha 0.5 on
// an empty pixel stores 0.5 in all four channels; a second coat gives 0.75. Points off the image
// are dropped, which lets callers such as DrawStamp loop past the borders.
void Over(Image& image, int x, int y, Rgb c, float alpha) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height || alpha <= 0) return;
  alpha = std::min(alpha, 1.0f);
  float* p = image.At(x, y);
  const float keep = 1 - alpha;
  p[0] = c.r * alpha + p[0] * keep;
  p[1] = c.g * alpha + p[1] * keep;
  p[2] = c.b * alpha + p[2] * keep;
  p[3] = alpha + p[3] * keep;
}

// Fine lengthwise lines of single hairs; `across` is the position across the bundle in pixels.
float Streaks(float across, float along, uint32_t seed) {
  // The seed shifts only the first of the two waves; the slower one is the same for each seed.
  const float phase = Hash(seed) * 6.28f;
  const float a = std::sin(across * 1.9f + 0.6f * std::sin(along * 0.021f + phase));
  const float b = std::sin(across * 0.83f + 1.7f + 0.4f * std::sin(along * 0.013f));
  return 0.5f + 0.3f * a + 0.2f * b;  // 0 .. 1
}

// Colour of the hair body at a point: cylindrical light, shade on the lower side, a highlight
// band on the upper side and the streaks. `t` runs -1 (upper edge) .. 1 (lower edge).
Rgb HairLight(float t, float across, float along, uint32_t seed, float* highlight) {
  // The max keeps the square root valid when rounding puts t slightly outside -1 .. 1.
  const float cyl = std::sqrt(std::max(0.0f, 1 - t * t));
  float g = 0.80f + 0.18f * cyl;
  g *= 1 - 0.12f * Smooth(0.15f, 1.0f, t);
  g *= 0.90f + 0.10f * Streaks(across, along, seed);
  // A bell curve centred above the middle at t = -0.38; 0.17 away from there it has dropped to
  // about 0.37.
  const float band = std::exp(-std::pow((t + 0.38f) / 0.17f, 2.0f));
  // The highlight waxes and wanes along the hair between 0.44 and 1 of its strength, so it does
  // not look like a ruled line.
  const float hl = band * (0.72f + 0.28f * std::sin(along * 0.045f + 1.3f));
  *highlight = hl;
  // Moves g part of the way to white instead of adding light, so it cannot pass 1.
  g = g + (1 - g) * hl * 0.9f;
  return {g, g, g};
}

// The magic finishes colour the hair themselves (the strand's gradient goes white under them), so
// each must read at a glance against any room: ice is a clear sky blue at the root frosting to
// pale cyan at the tips, with white-cyan light; sun is sunflower gold glowing into orange, with
// pale gold light. `u` runs along the strand from the root.
Rgb ApplyFinish(Rgb c, float highlight, float u, Finish finish) {
  switch (finish) {
    case Finish::Normal:
      return c;
    case Finish::Ice: {
      const Rgb body = Mix(kIceRoot, kIceTint, Smooth(0.0f, 1.0f, u) * 0.8f);
      const Rgb lit = {c.r * body.r, c.g * body.g, c.b * body.b};
      return Mix(lit, kIceLight, highlight * 0.75f);
    }
    case Finish::Sun: {
      const Rgb body = Mix(kSunRoot, kOrangeTint, Smooth(0.0f, 1.0f, u));
      const Rgb lit = {c.r * body.r, c.g * body.g, c.b * body.b};
      return Mix(lit, Mix(kGoldTint, kWhite, 0.45f), highlight * 0.6f);
    }
  }
  return c;
}

// Crystal glints (six thin rays) for ice, four-pointed sparkles for sun; only where hair is.
void Glints(Image& image, Finish finish, uint32_t seed, const std::vector<float>& hairAlpha) {
  if (finish == Finish::Normal) return;
  const int perFullWidth = finish == Finish::Ice ? 16 : 13;
  // The count follows the canvas width to keep the density even: Ice gets 16 glints on 512 pixels
  // and 16 * 160 / 512 = 5 on 160, with a floor of 3.
  const int count = std::max(3, perFullWidth * image.width / kTextureWidth);
  // Each ray is a line through the centre that shines both ways, so 3 lines make six points and 2
  // make four.
  const int rays = finish == Finish::Ice ? 3 : 2;
  const Rgb colour = finish == Finish::Ice ? Rgb{0.88f, 0.98f, 1.0f} : Rgb{1.0f, 0.96f, 0.78f};
  for (int i = 0; i < count; ++i) {
    // Splits the width into count equal slots and places one glint at a hashed spot in each, which
    // prevents clumps and large gaps.
    const float gx = (0.04f + 0.9f * (i + Hash(seed + 17 * i)) / count) * image.width;
    const float gy = (0.28f + 0.44f * Hash(seed + 31 * i + 5)) * image.height;
    const float size = image.height * (0.07f + 0.07f * Hash(seed + 7 * i + 3));
    const float turn = finish == Finish::Ice ? Hash(seed + i) * 1.0f : 0.0f;
    const int reach = static_cast<int>(size) + 2;
    for (int y = static_cast<int>(gy) - reach; y <= static_cast<int>(gy) + reach; ++y) {
      for (int x = static_cast<int>(gx) - reach; x <= static_cast<int>(gx) + reach; ++x) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        const float dx = x + 0.5f - gx, dy = y + 0.5f - gy;
        float intensity = std::exp(-(dx * dx + dy * dy) / 2.2f);
        for (int k = 0; k < rays; ++k) {
          const float angle = turn + k * kPi / rays;
          const float along = dx * std::cos(angle) + dy * std::sin(angle);
          const float perp = -dx * std::sin(angle) + dy * std::cos(angle);
          const float ray =
              std::exp(-perp * perp / 0.7f) * std::max(0.0f, 1 - std::abs(along) / size);
          // Takes the strongest ray rather than the sum, so the crossing point stays at 1 or
          // below.
          intensity = std::max(intensity, ray);
        }
        // The mask is a copy made before the first glint, with one entry per pixel in row order.
        // Glints therefore fade out with the hair edge and do not widen the area open to later
        // ones.
        const float inside = hairAlpha[static_cast<size_t>(y) * image.width + x];
        Over(image, x, y, colour, intensity * inside * 0.95f);
      }
    }
  }
}

std::vector<float> AlphaOf(const Image& image) {
  std::vector<float> alpha(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = image.rgba[i * 4 + 3];
  return alpha;
}

// Where the tip ends for a point `t` across the bundle (u of the last hair there).
float TipEnd(float t, bool thinned) {
  // A nearly flat cut: 0.985 in the middle, bending back to 0.955 at both edges.
  if (!thinned) return 0.985f - 0.03f * t * t * t * t;
  // Three wisps of different lengths, each coming to a soft point.
  constexpr std::array<float, 3> centre = {-0.55f, 0.05f, 0.62f};
  constexpr std::array<float, 3> reach = {0.93f, 0.99f, 0.905f};
  float end = 0;
  for (size_t k = 0; k < centre.size(); ++k) {
    // Each wisp is a peak that falls away from its centre, and the longest one at t wins. At t =
    // 0.05 the middle wisp gives 0.99 while its neighbours reach only about 0.54.
    end = std::max(end, reach[k] - 0.9f * std::abs(t - centre[k]) * 0.35f -
                            1.6f * (t - centre[k]) * (t - centre[k]) * 0.35f);
  }
  return end;
}

// Straight and wavy: one bundle painted per pixel.
void PaintBundle(Image& image, const TextureSpec& spec) {
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  // Frame 0 gives no wave and the last frame, 21, gives 0.13 of the picture height. Straight hair
  // uses 0, which also cancels the phase below.
  const float wave = spec.style == Style::Wavy
                         ? 0.13f * static_cast<float>(spec.wavyFrame) / (kWavyFrames - 1)
                         : 0.0f;
  const float phase = 0.5f * kPi * static_cast<float>(spec.wavyFrame) / (kWavyFrames - 1);
  // The frame number is left out of the seed, so the streak pattern stays the same from one wavy
  // frame to the next.
  const uint32_t seed = 101u + (spec.thinned ? 7u : 0u);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      // The wave grows from nothing at the root to full size at 16% of the length, so the root
      // stays at mid-height in all frames.
      const float ramp = Smooth(0.0f, 0.16f, u);
      const float centre = 0.5f + wave * ramp * std::sin(2 * kPi * 3.5f * u + phase);
      // The bundle gets thinner as the wave grows, to stay inside the picture. At full wave the
      // half width is 0.3025 and the centre reaches 0.63, so the edge stops near 0.93.
      float half = 0.40f - 0.75f * wave * ramp;
      if (spec.thinned) half *= 1 - 0.3f * Smooth(0.72f, 1.0f, u);
      const float t = (v - centre) / half;
      if (std::abs(t) >= 1.0f) continue;
      float alpha = Smooth(1.0f, 0.6f, std::abs(t));
      const float end = TipEnd(t, spec.thinned);
      // Fades out just before the tip: over 8% of the length for wisps, but only 1.2%, about 6 of
      // 512 pixels, for the flat cut.
      alpha *= Smooth(end, end - (spec.thinned ? 0.08f : 0.012f), u);
      if (alpha <= 0) continue;
      float highlight = 0;
      // The position across is measured from the moving centre, so the streaks follow the wave.
      const Rgb light = HairLight(t, t * half * h, x, seed, &highlight);
      Over(image, x, y, ApplyFinish(light, highlight, u, spec.finish), alpha);
    }
  }
}

// One dab of the round brush, with position and radius in pixels. A ribbon is a row of dabs close
// enough to merge.
struct Stamp {
  float x, y, radius;
  float tangentX, tangentY;  // unit direction of the ribbon
  float brightness;
};

// A soft round brush; the colour follows the ribbon across (highlight on its upper side).
void DrawStamp(Image& image, const Stamp& s, Finish finish, uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(s.x - s.radius)) - 1;
  const int x1 = static_cast<int>(std::ceil(s.x + s.radius)) + 1;
  const int y0 = static_cast<int>(std::floor(s.y - s.radius)) - 1;
  const int y1 = static_cast<int>(std::ceil(s.y + s.radius)) + 1;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float dx = x + 0.5f - s.x, dy = y + 0.5f - s.y;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d >= s.radius) continue;
      // Across the ribbon: positive below its path.
      float across = -dx * s.tangentY + dy * s.tangentX;
      // Where the ribbon runs leftwards its normal points up, so the sign is flipped. Without this
      // the highlight would jump to the lower side on the returning half of each loop.
      if (s.tangentX < 0) across = -across;
      const float t = std::clamp(across / s.radius, -1.0f, 1.0f);
      float highlight = 0;
      Rgb light = HairLight(t, across, (x + y) * 0.7f, seed, &highlight);
      light = Scale(light, s.brightness);
      const float alpha = Smooth(s.radius, s.radius * 0.5f, d);
      Over(image, x, y,
           ApplyFinish(light, highlight * s.brightness, (x + 0.5f) / image.width, finish), alpha);
    }
  }
}

void PaintCurl(Image& image, const TextureSpec& spec) {
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  const float x0 = 0.04f * w, x1 = 0.95f * w;
  // Turns of the same size on the strand whatever its length: the canvas is already as wide as
  // the strand is long relative to its thickness.
  const int n = std::max(2, static_cast<int>(std::lround((x1 - x0) / (0.6f * h))));
  const float pitch = (x1 - x0) / n;
  const float ry = 0.26f * h;
  // Larger than pitch / (2 pi), about 0.16 of the pitch, which makes the path double back and form
  // loops instead of a plain wave.
  const float rx = 0.42f * pitch;
  const float ribbon = 0.175f * h;
  const uint32_t seed = 211u + n;
  std::vector<Stamp> back, front;
  // A short straight stem from the root into the first turn.
  for (float x = 0; x < x0 + rx; x += 1.0f) {
    front.push_back({x, h * 0.5f, ribbon, 1, 0, 1.0f});
  }
  const float turns = 2 * kPi * n;
  // With 160 dabs per turn, neighbours on the default canvas are at most about a pixel apart, so
  // the ribbon shows no beads.
  const int steps = n * 160;
  for (int i = 0; i <= steps; ++i) {
    const float theta = turns * i / steps;
    const float base = x0 + pitch * theta / (2 * kPi);
    const float x = base + rx * std::cos(theta);
    const float y = h * 0.5f + ry * std::sin(theta);
    // The derivative of the path by theta. Its length cannot be zero: where ty vanishes, sin is 1
    // or -1 and tx does not cancel, because rx differs from pitch / (2 pi).
    float tx = pitch / (2 * kPi) - rx * std::sin(theta);
    float ty = ry * std::cos(theta);
    const float len = std::sqrt(tx * tx + ty * ty);
    tx /= len;
    ty /= len;
    // Over the last 0.6 of a turn the ribbon narrows to 45% of its radius.
    const float tip = Smooth(turns - kPi * 1.2f, turns, theta);
    const float radius = ribbon * (1 - 0.55f * tip);
    const bool isFront = std::cos(theta) >= 0;
    const float brightness = isFront ? 1.0f : 0.80f;
    (isFront ? front : back).push_back({x, y, radius, tx, ty, brightness});
  }
  // The darker back halves go first so that the front halves cross over them.
  for (const Stamp& s : back) DrawStamp(image, s, spec.finish, seed);
  for (const Stamp& s : front) DrawStamp(image, s, spec.finish, seed);
}

// Lobes of a three-strand plait, a tie and a small tuft at the tip.
void PaintBraid(Image& image, const TextureSpec& spec) {
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  const float tieWidth = 0.45f * h;
  // Leaves room for the tuft: 30% of the width, but at most twice the height. At 512 x 80 the tie
  // sits at 358.4.
  const float start = 0.03f * w, tie = w - std::min(2.0f * h, 0.3f * w);
  const int n = std::max(2, static_cast<int>(std::lround((tie - start) / (0.45f * h))));
  const float step = (tie - start) / n;
  const float minor = 0.19f * h;
  const float major = 0.40f * h;
  const uint32_t seed = 307u + n;
  const float tilt = 0.58f;
  // A darker core behind the lobes so the plait reads as one rope.
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < static_cast<int>(tie); ++x) {
      const float t = ((y + 0.5f) / h - 0.5f) / 0.27f;
      if (std::abs(t) >= 1) continue;
      float highlight = 0;
      const Rgb light = Scale(HairLight(t, t * 0.27f * h, x, seed, &highlight), 0.74f);
      // Passes a highlight of 0 so the core gets no coloured shine of its own between the lobes.
      Over(image, x, y, ApplyFinish(light, 0, (x + 0.5f) / w, spec.finish),
           Smooth(1.0f, 0.6f, std::abs(t)));
    }
  }
  // Lobes are painted from root to tie, each overlapping the one before it, on alternating sides
  // with mirrored tilt; that order creates the woven look.
  for (int k = 0; k < n; ++k) {
    const float side = (k % 2 == 0) ? -1.0f : 1.0f;
    const float cx = start + (k + 0.5f) * step;
    const float cy = h * 0.5f + side * 0.075f * h;
    const float angle = side * tilt;
    const float ca = std::cos(angle), sa = std::sin(angle);
    const int reach = static_cast<int>(major) + 2;
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
      for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        // Turns the offset into the lobe's own axes, so the ellipse test and the light work as if
        // the lobe lay flat.
        const float lx = dx * ca + dy * sa;
        const float ly = -dx * sa + dy * ca;
        const float e = (lx / major) * (lx / major) + (ly / minor) * (ly / minor);
        if (e >= 1) continue;
        float highlight = 0;
        Rgb light =
            HairLight(std::clamp(ly / minor, -1.0f, 1.0f), ly, lx * 2 + k * 40, seed, &highlight);
        // The ends of each lobe tuck under its neighbours.
        light = Scale(light, 0.80f + 0.20f * std::sqrt(std::max(0.0f, 1 - std::abs(lx / major))));
        Over(image, x, y, ApplyFinish(light, highlight, (x + 0.5f) / w, spec.finish),
             Smooth(1.0f, 0.75f, e));
      }
    }
  }
  // The tuft below the tie, tapering into wisps.
  for (int y = 0; y < image.height; ++y) {
    // Starts 4 pixels before the tie so there is no gap; the band painted last hides the seam.
    for (int x = static_cast<int>(tie) - 4; x < image.width; ++x) {
      const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      const float along = (x + 0.5f - tie) / (w - tie);  // 0 at the tie, 1 at the end
      const float spread = 0.12f + 0.16f * Smooth(0.0f, 0.45f, along);
      const float t = (v - 0.5f) / spread;
      if (std::abs(t) >= 1) continue;
      // Triples the distance of each wisp from the full length, since the tuft is short: an end at
      // 0.93 becomes 0.79.
      const float end = 1 - (1 - TipEnd(t, true)) * 3.0f;
      const float alpha = Smooth(1.0f, 0.6f, std::abs(t)) * Smooth(end, end - 0.3f, along);
      float highlight = 0;
      const Rgb light = HairLight(t, t * spread * h, x, seed, &highlight);
      Over(image, x, y, ApplyFinish(light, highlight, u, spec.finish), alpha);
    }
  }
  // The tie: a soft band, darker than the hair so it reads under any tint.
  const float bandHalf = 0.5f * tieWidth;
  for (int y = 0; y < image.height; ++y) {
    for (int x = static_cast<int>(tie - bandHalf) - 1; x <= static_cast<int>(tie + bandHalf) + 1;
         ++x) {
      const float v = (y + 0.5f) / h;
      const float across = std::abs(v - 0.5f) / 0.2f;
      const float along = std::abs(x + 0.5f - tie) / bandHalf;
      // The fourth power along the strand gives the band fuller, squarer ends than an ellipse.
      const float e = across * across + std::pow(along, 4.0f);
      if (e >= 1) continue;
      const float g = 0.55f + 0.25f * std::exp(-std::pow((v - 0.42f) / 0.05f, 2.0f));
      Over(image, x, y, ApplyFinish({g, g, g}, 0, (x + 0.5f) / w, spec.finish),
           Smooth(1.0f, 0.7f, e));
    }
  }
}

// Linear stretch along u; premultiplied colour interpolates correctly.
Image StretchAlong(const Image& source, int width) {
  Image out;
  out.width = width;
  out.height = source.height;
  out.rgba.assign(static_cast<size_t>(width) * source.height * 4, 0.0f);
  for (int x = 0; x < width; ++x) {
    // Lines up pixel centres rather than edges and clamps at the borders. From 160 to 512 columns,
    // x = 256 maps to 79.66, a blend of columns 79 and 80.
    const float sx = std::clamp((x + 0.5f) * source.width / width - 0.5f, 0.0f,
                                static_cast<float>(source.width - 1));
    const int a = static_cast<int>(sx);
    const int b = std::min(a + 1, source.width - 1);
    const float f = sx - a;
    for (int y = 0; y < source.height; ++y) {
      for (int c = 0; c < 4; ++c) {
        out.At(x, y)[c] = source.At(a, y)[c] * (1 - f) + source.At(b, y)[c] * f;
      }
    }
  }
  return out;
}

// How much shorter than the longest hair each length index is: curls and plaits are painted on
// a canvas that much narrower and stretched back, so their turns keep one size on screen.
constexpr std::array<float, 4> kLengthShare = {1.0f, 0.72f, 0.45f, 0.22f};

}  // namespace

Image PaintHairTexture(const TextureSpec& spec, int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<size_t>(width) * height * 4, 0.0f);
  switch (spec.style) {
    case Style::Straight:
    case Style::Wavy:
      PaintBundle(image, spec);
      break;
    case Style::Curl:
    case Style::Braid: {
      Image canvas;
      // At the default size the four lengths give 512, 368, 230 and 160 columns; the last would be
      // 112 but is raised to twice the height, leaving room for the minimum number of turns.
      canvas.width = std::max(
          height * 2, static_cast<int>(width * kLengthShare[std::clamp(spec.lengthIndex, 0, 3)]));
      canvas.height = height;
      canvas.rgba.assign(static_cast<size_t>(canvas.width) * height * 4, 0.0f);
      if (spec.style == Style::Curl) {
        PaintCurl(canvas, spec);
      } else {
        PaintBraid(canvas, spec);
      }
      // Glints are added before the stretch so they keep the same proportions as the turns once
      // the strand shortens the picture again.
      Glints(canvas, spec.finish, 977u + static_cast<uint32_t>(spec.lengthIndex) * 5u,
             AlphaOf(canvas));
      return StretchAlong(canvas, width);
    }
  }
  const uint32_t seed =
      977u + static_cast<uint32_t>(spec.style) * 13u + static_cast<uint32_t>(spec.lengthIndex) * 5u;
  // The seed ignores the wavy frame, so glints keep their places while the hair waves.
  Glints(image, spec.finish, seed, AlphaOf(image));
  return image;
}

void WritePng(const Image& image, const std::filesystem::path& png) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  // Releases the surface on each way out, including the throws below.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> owner(surface,
                                                                           cairo_surface_destroy);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a picture surface");
  }
  // Cairo requires a flush before its pixels are touched directly, and the matching mark_dirty
  // before it uses them again.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  auto byte = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (int y = 0; y < image.height; ++y) {
    // Rows are found by the stride in bytes, which Cairo may make larger than width * 4.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const float* p = image.At(x, y);
      // Cairo wants premultiplied ARGB, which is what the painter keeps.
      const uint32_t a = byte(p[3]);
      // In premultiplied data a colour channel may not exceed alpha, so each is capped after
      // rounding.
      const uint32_t r = std::min(byte(p[0]), a), g = std::min(byte(p[1]), a),
                     b = std::min(byte(p[2]), a);
      // ARGB32 is a native-endian 32-bit word, so it is built with shifts instead of writing
      // single bytes.
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  if (cairo_surface_write_to_png(surface, png.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png.string());
  }
}

// Curl and Braid ignore thinned, so both values give the same name. The spelling "Thining" is part
// of the name callers look up and must not change on its own.
std::string SetName(Style style, Finish finish, bool thinned) {
  const char* finishName = finish == Finish::Normal ? "Normal"
                           : finish == Finish::Ice  ? "Ice"
                                                    : "Sun";
  std::string stem;
  switch (style) {
    case Style::Straight:
      stem = thinned ? "Thining" : "Straight";
      break;
    case Style::Wavy:
      stem = thinned ? "WavyThining" : "WavyStraight";
      break;
    case Style::Curl:
      stem = "Curl";
      break;
    case Style::Braid:
      stem = "Braid";
      break;
  }
  return stem + finishName;
}

}  // namespace contentgen::hair
