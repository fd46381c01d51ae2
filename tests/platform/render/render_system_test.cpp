// Screenshot checks: real frames drawn offscreen, a few pixels sampled where things must be.
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/resources.h"
#include "render_test_util.h"
#include "support/headless_render.h"

namespace {

using namespace platform;
using namespace render_test;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0},
    kWhite{255, 255, 255};

// One unit of the reference screen is 192 px; the centre is (540, 960) from the top-left.
int Px(float worldX) {
  // Truncates to a whole pixel: Px(1) is 732, and Px(0.45f) is 540 + 86.4, so 626. It holds for a
  // camera at x 0 and a frame 1080 px wide.
  return static_cast<int>(540 + worldX * 192);
}
int Py(float worldY) {
  // World y grows upwards and image rows grow downwards, hence the minus: Py(1) is 768, above the
  // centre row 960.
  return static_cast<int>(960 - worldY * 192);
}

// Shows the whole texture. With no scale given, Sprite::Create takes 192 px as one unit and
// centres the picture on the position, so a 192 px square at (1, 1) covers 0.5 to 1.5 on both
// axes.
SpriteRenderer* MakeSprite(const std::string& name, TextureRef tex, Vector3 at, int order = 0) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Create(
      tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())));
  sr->sortingOrder = order;
  return sr;
}

// A picture whose left half is red and right half blue (rows from the top).
TextureRef HalfAndHalf(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px.data() + (static_cast<size_t>(y) * w + x) * 4;
      bool left = x < w / 2;
      p[0] = left ? 255 : 0, p[1] = 0, p[2] = left ? 0 : 255;
    }
  return std::make_shared<Texture>(w, h, std::move(px), "halves");
}

class RenderSystemTest : public ::testing::Test {
 protected:
  // Declared before render because render is constructed from it; members are destroyed in
  // reverse, so the renderer goes before the runtime.
  TestRuntime t;
  HeadlessRender render{t};
  // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use render
  // without checking it again.
  void SetUp() override { ASSERT_TRUE(render.ok()) << render.error(); }
};

// The sprite reaches from 0.5 to 1.5 on both axes. Samples 0.05 units, about 10 px, on either side
// of its edges catch a shift or a wrong scale.
TEST_F(RenderSystemTest, SpriteAppearsWhereTheCameraPutsIt) {
  MakeCamera(Color::black());
  MakeSprite("Red", Texture::Solid(192, 192, 0xFF0000FF), {1, 1, 0});
  Image img = render.RenderFrame();
  ASSERT_EQ(img.width, 1080);
  ASSERT_EQ(img.height, 1920);
  EXPECT_TRUE(PixelNear(img, Px(1), Py(1), kRed));
  EXPECT_TRUE(PixelNear(img, Px(0.55f), Py(1.45f), kRed));
  EXPECT_TRUE(PixelNear(img, Px(0.45f), Py(1), kBlack));
  EXPECT_TRUE(PixelNear(img, Px(1), Py(0.45f), kBlack));
  EXPECT_TRUE(PixelNear(img, Px(-1), Py(-1), kBlack));
}

TEST_F(RenderSystemTest, RotatedScaledAndFlippedSprite) {
  MakeCamera(Color::black());
  // 2 x 1 units: red on the left, blue on the right. Turned 90 degrees counter-clockwise and
  // scaled 1.5: 1.5 wide, 3 high, red below, blue above.
  SpriteRenderer* sr = MakeSprite("Halves", HalfAndHalf(384, 192), {0, 0, 0});
  // A counter-clockwise quarter turn carries local +x to world +y, so the blue right half ends on
  // top. The sprite then spans x -0.75..0.75 and y -1.5..1.5.
  sr->transform()->SetLocalZAngle(90);
  sr->transform()->SetLocalScale({1.5f, 1.5f, 1});
  Image img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, Px(0), Py(1.2f), kBlue));
  EXPECT_TRUE(PixelNear(img, Px(0.6f), Py(0.5f), kBlue));
  EXPECT_TRUE(PixelNear(img, Px(0), Py(-1.2f), kRed));
  EXPECT_TRUE(PixelNear(img, Px(-0.6f), Py(-0.5f), kRed));
  EXPECT_TRUE(PixelNear(img, Px(0.9f), Py(0), kBlack));
  EXPECT_TRUE(PixelNear(img, Px(0), Py(1.6f), kBlack));
  // The flip acts along the sprite's own x axis, before the turn, so on screen the colours swap
  // top for bottom rather than left for right.
  sr->flipX = true;
  img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, Px(0), Py(1.2f), kRed));
  EXPECT_TRUE(PixelNear(img, Px(0), Py(-1.2f), kBlue));
}

TEST_F(RenderSystemTest, SpriteSubRectangleAndTint) {
  MakeCamera(Color::black());
  // Bottom half of the picture is red, top half blue; the sprite shows only the bottom rows.
  std::vector<std::uint8_t> px(64 * 64 * 4, 255);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      std::uint8_t* p = px.data() + (y * 64 + x) * 4;
      p[0] = y >= 32 ? 255 : 0, p[1] = 0, p[2] = y >= 32 ? 0 : 255;
    }
  auto tex = std::make_shared<Texture>(64, 64, std::move(px), "rows");
  GameObject* go = GameObject::Create("Part");
  auto* sr = go->AddComponent<SpriteRenderer>();
  // Rect counts y from the bottom while texture rows count from the top: (0, 0, 64, 32) takes rows
  // 32 to 63, the red ones. At 32 px to a unit, 64 / 32 = 2 and 32 / 32 = 1.
  sr->sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 32);  // 2 x 1 units
  // The sprite's own colour stays white, so the halved red must come from the material: 255 * 0.5
  // = 127.5, expected as 128 within the default tolerance of 6.
  sr->color = Color(1, 1, 1, 1);
  sr->material = Material::Create();
  sr->material->SetColor(Color(0.5f, 1, 1, 1));
  Image img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, Px(0), Py(0.3f), {128, 0, 0}));
  EXPECT_TRUE(PixelNear(img, Px(-0.9f), Py(-0.4f), {128, 0, 0}));
  EXPECT_TRUE(PixelNear(img, Px(0), Py(0.7f), kBlack));
}

TEST_F(RenderSystemTest, DrawingOrderFollowsLayerThenOrderThenSubmission) {
  MakeCamera(Color::black());
  struct Case {
    int layerA, orderA, layerB, orderB;
    Rgb top;  // A is red, B (made second) is blue
  } cases[] = {
      {0, 0, 0, 0, kBlue},  // same keys: the later one is drawn over
      {0, 5, 0, 1, kRed},   // higher order on top
      {1, -9, 0, 9, kRed},  // the layer counts first
      {0, 2, 0, 3, kBlue},
  };
  SpriteRenderer* a = MakeSprite("A", Texture::Solid(96, 96, 0xFF0000FF), {0, 0, 0});
  SpriteRenderer* b = MakeSprite("B", Texture::Solid(96, 96, 0x0000FFFF), {0, 0, 0});
  for (const Case& c : cases) {
    // The same two sprites get new keys, so the order has to be worked out afresh for each frame.
    // In the third case A wins by layer 1 over 0 although its order is -9 against 9.
    a->sortingLayer = c.layerA, a->sortingOrder = c.orderA;
    b->sortingLayer = c.layerB, b->sortingOrder = c.orderB;
    Image img = render.RenderFrame();
    EXPECT_TRUE(PixelNear(img, Px(0), Py(0), c.top))
        << c.layerA << "/" << c.orderA << " vs " << c.layerB << "/" << c.orderB;
  }
}

TEST_F(RenderSystemTest, TexturedLineWithEightKeyGradient) {
  MakeCamera(Color::black());
  auto* line = GameObject::Create("Strand")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {-2.5f, 0, 0});
  line->SetPosition(1, {2.5f, 0, 0});
  line->widthMultiplier = 0.5f;
  const Color keys[8] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0},
                         {0, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0.5f, 0}};
  std::vector<GradientColorKey> ck;
  // Eight colours at evenly spaced times from 0 to 1. The alpha keys hold 1 from end to end, so
  // the black ground does not darken them.
  for (int i = 0; i < 8; ++i) ck.push_back({keys[i], i / 7.0f});
  line->colorGradient.SetKeys(ck, {{1, 0}, {1, 1}});
  line->material()->SetMainTexture(Texture::Solid(16, 16, 0xFFFFFFFF));
  Image img = render.RenderFrame();
  for (int i = 0; i < 8; ++i) {
    // Just inside the ends, and exactly at the inner keys.
    float along = i == 0 ? 0.004f : i == 7 ? 0.996f : i / 7.0f;
    Rgb want{static_cast<int>(keys[i].r * 255), static_cast<int>(keys[i].g * 255),
             static_cast<int>(keys[i].b * 255)};
    // Key 3 is at 3/7 of the line, x = -2.5 + 5 * 3/7 = -0.36. The end samples sit 0.004 of the
    // length inside, 0.028 of the way to the next key, which shifts a channel by up to 7 of 255;
    // hence 12 instead of the default 6.
    EXPECT_TRUE(PixelNear(img, Px(-2.5f + 5 * along), Py(0.1f), want, 12)) << "key " << i;
  }
  EXPECT_TRUE(PixelNear(img, Px(0), Py(0.3f), kBlack));
  EXPECT_TRUE(PixelNear(img, Px(-2.6f), Py(0), kBlack));

  // The texture is stretched along the line: green over the first half, white over the second.
  std::vector<std::uint8_t> px(64 * 4 * 4, 255);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 32; ++x) px[(y * 64 + x) * 4 + 0] = px[(y * 64 + x) * 4 + 2] = 0;
  line->material()->SetMainTexture(std::make_shared<Texture>(64, 4, std::move(px), "stripe"));
  // A single white key removes the earlier gradient's tint, so the sampled colours are the
  // texture's own. x -1.25 and 1.25 are the middles of the two halves.
  line->colorGradient.SetKeys({{Color::white(), 0}}, {{1, 0}});
  img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, Px(-1.25f), Py(0), kGreen));
  EXPECT_TRUE(PixelNear(img, Px(1.25f), Py(0), kWhite));
}

// A slanted strip's edge: hard, each pixel is either line or ground; feathered, the edge gains
// in-between shades, the look of a smooth edge.
TEST_F(RenderSystemTest, FeatheredLineEdgesHaveInBetweenShades) {
  MakeCamera(Color::black());
  auto* line = GameObject::Create("Strand")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {-2.5f, -1.0f, 0});
  line->SetPosition(1, {2.5f, 1.0f, 0});
  line->widthMultiplier = 0.6f;
  line->colorGradient.SetKeys({{Color::white(), 0}}, {{1, 0}});
  line->material()->SetMainTexture(Texture::Solid(16, 16, 0xFFFFFFFF));
  // Draws one frame with the given feather and counts the pixels that are neither ground nor full
  // line. White on black makes one channel enough. The check inside is an EXPECT because
  // GoogleTest's ASSERT needs a void function and this lambda returns a count.
  auto shades = [&](float feather) {
    line->featherPixels = feather;
    Image img = render.RenderFrame();
    int between = 0, lit = 0;
    // Down the middle third of the line, column by column across both edges.
    for (int x = img.width / 3; x < 2 * img.width / 3; ++x)
      for (int y = 0; y < img.height; ++y) {
        const int g = img.at(x, y)[1];
        between += g > 40 && g < 215;
        lit += g >= 215;
      }
    // Guards against a blank frame. The strip is 0.6 * 192 = 115 px thick, about 124 px down a
    // column because of the slant, so 360 columns hold roughly 44,000 lit pixels.
    EXPECT_GT(lit, 10000) << "the line is drawn";
    return between;
  };
  const int hard = shades(0), soft = shades(1.5f);
  EXPECT_GT(soft, hard + 150) << hard << " in-between pixels hard, " << soft << " feathered";
}

TEST_F(RenderSystemTest, CamerasDrawByDepthAndClearTheirArea) {
  Camera* back = MakeCamera(Color(0, 0, 1));
  back->gameObject()->SetTag("Untagged");
  back->depth = 0;
  Camera* front = MakeCamera(Color(1, 0, 0));
  front->depth = 1;
  front->clearFlags = CameraClearFlags::Nothing;
  front->cullingMask = 1u << 5;  // sees only layer 5
  SpriteRenderer* s = MakeSprite("OnlyFront", Texture::Solid(96, 96, 0x00FF00FF), {2, 0, 0});
  s->gameObject()->layer = 5;
  Image img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, Px(0), Py(0), kBlue)) << "the front camera keeps what is under it";
  EXPECT_TRUE(PixelNear(img, Px(2), Py(0), kGreen));
  // Depth 1 is drawn after depth 0, so the front camera's red fill now lands on the finished blue
  // picture and hides it.
  front->clearFlags = CameraClearFlags::SolidColor;
  img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, Px(0), Py(0), kRed));
}

TEST_F(RenderSystemTest, CaptureOfA558WideImageReadsBackTheDrawnColours) {
  Camera* cam = MakeCamera(Color::black());
  MakeSprite("Top", Texture::Solid(192, 192, 0xFF0000FF), {0, 3, 0});
  MakeSprite("Bottom", Texture::Solid(192, 192, 0x0000FFFF), {0, -3, 0});
  // The capture keeps the screen's 9:16 shape, so the camera still shows 10 units from top to
  // bottom. With h = 992, ppu is 99.2 and py(3) is 496 - 297.6, row 198.
  const int w = 558, h = static_cast<int>(558.0f / 1080 * 1920);  // 992
  Image shot = render.system().Capture(*cam, w, h, 3);
  ASSERT_EQ(shot.width, w);
  ASSERT_EQ(shot.height, h);
  ASSERT_EQ(shot.channels, 3);
  const float ppu = h / 10.0f;  // the capture shows the same 10 units
  auto py = [&](float y) { return static_cast<int>(h / 2 - y * ppu); };
  EXPECT_TRUE(PixelNear(shot, w / 2, py(3), kRed));
  EXPECT_TRUE(PixelNear(shot, w / 2, py(-3), kBlue));
  EXPECT_TRUE(PixelNear(shot, w / 2, py(0), kBlack));
  EXPECT_TRUE(PixelNear(shot, static_cast<int>(w / 2 + 0.7f * ppu), py(3), kBlack));
  EXPECT_EQ(cam->targetTexture, nullptr) << "the camera goes back to the screen";

  // And through PNG, as the photo files are written.
  auto bytes = EncodePng(shot);
  auto back = DecodePng(bytes.data(), bytes.size(), 3);
  ASSERT_TRUE(back);
  // PNG is lossless and the same 3 channels are asked for, so the bytes must match without a
  // tolerance.
  EXPECT_EQ(back->pixels, shot.pixels);
}

TEST_F(RenderSystemTest, CameraTargetIsDrawnFirstAndCanBeShownAsASprite) {
  Camera* screen = MakeCamera(Color::black());
  screen->cullingMask = 1u;  // layer 0
  GameObject* photoGo = GameObject::Create("PhotoCamera");
  photoGo->transform()->SetPosition({100, 0, -10});
  auto* photo = photoGo->AddComponent<Camera>();
  photo->backgroundColor = Color(0, 1, 0);
  photo->cullingMask = 1u << 3;
  // 108 x 192 has the screen's shape at a tenth of its size: 10 units high, 19.2 px to a unit. The
  // red square around y 2.5 is centred on row 48 and fills about rows 38 to 57.
  photo->targetTexture = Texture::CreateRenderTarget(108, 192);
  // What the photo camera sees: green with a red square in its upper half.
  SpriteRenderer* red = MakeSprite("Subject", Texture::Solid(192, 192, 0xFF0000FF), {100, 2.5f, 0});
  red->gameObject()->layer = 3;
  // The screen shows the target picture (108 x 192 px at 192 px a unit: 0.5625 x 1 unit).
  MakeSprite("Shown", photo->targetTexture, {0, 0, 0});
  Image img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, Px(0), Py(0.25f), kRed, 20));
  EXPECT_TRUE(PixelNear(img, Px(0), Py(-0.25f), kGreen, 20));
  Image read = render.system().ReadPixels(photo->targetTexture, 3);
  ASSERT_EQ(read.width, 108);
  EXPECT_TRUE(PixelNear(read, 54, 40, kRed));
  EXPECT_TRUE(PixelNear(read, 54, 150, kGreen));
}

TEST_F(RenderSystemTest, SpriteMasksClipInsideAndOutside) {
  MakeCamera(Color::black());
  GameObject* maskGo = GameObject::Create("Mask");
  auto* mask = maskGo->AddComponent<SpriteMask>();
  mask->size = {1, 1};
  SpriteRenderer* inside = MakeSprite("Inside", Texture::Solid(384, 192, 0xFF0000FF), {0, 0, 0});
  inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  SpriteRenderer* outside = MakeSprite("Outside", Texture::Solid(384, 192, 0x0000FFFF), {0, -2, 0});
  outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  maskGo->transform()->SetPosition({0.5f, -1, 0});  // covers x 0..1, y -1.5..-0.5
  Image img = render.RenderFrame();
  // The red 2 x 1 sprite at the origin overlaps the mask on x 0..1, y -0.5..0.5: nothing of it is
  // inside the mask's rows, except the band y -0.5 exactly; move the mask up to overlap it.
  maskGo->transform()->SetPosition({0.5f, 0, 0});  // x 0..1, y -0.5..0.5
  // Both sprites now cover the same 2 x 1 area with red on top, since its order 0 beats -1. Blue
  // at x -0.5 therefore shows that red was cut away outside the mask.
  outside->transform()->SetPosition({0, 0, 0});
  outside->sortingOrder = -1;
  img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, Px(0.5f), Py(0), kRed));
  EXPECT_TRUE(PixelNear(img, Px(-0.5f), Py(0), kBlue)) << "outside the mask only the blue one";
  EXPECT_TRUE(PixelNear(img, Px(0.8f), Py(0.3f), kRed));
}

TEST_F(RenderSystemTest, OverlaysDrawOverTheWorldInTopLeftPixels) {
  MakeCamera(Color::black());
  MakeSprite("World", Texture::Solid(1080, 1920, 0xFF0000FF), {0, 0, 0});
  Vector2 seen;
  // Registered first but with the higher order number, so white at (90, 90) shows that the number
  // decides, not the sequence of adding. RemoveOverlay takes the returned id.
  int late = render.system().AddOverlay(
      10, [](DrawList& list, Vector2) { list.AddRect(0, 0, 100, 100, Color::white()); });
  // Writes to the local seen by reference, so that variable has to outlive the frames drawn. The
  // blue rectangle spans x 50..250 and y 50..150, overlapping the white one in 50..100.
  render.system().AddOverlay(5, [&](DrawList& list, Vector2 size) {
    seen = size;
    list.AddRect(50, 50, 200, 100, Color(0, 0, 1));
  });
  Image img = render.RenderFrame();
  EXPECT_EQ(seen, Vector2(1080, 1920));
  EXPECT_TRUE(PixelNear(img, 20, 20, kWhite));
  EXPECT_TRUE(PixelNear(img, 90, 90, kWhite)) << "order 10 is drawn after order 5";
  EXPECT_TRUE(PixelNear(img, 200, 120, kBlue));
  EXPECT_TRUE(PixelNear(img, 500, 500, kRed));
  render.system().RemoveOverlay(late);
  img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, 90, 90, kBlue));
  EXPECT_TRUE(PixelNear(img, 20, 20, kRed));
}

TEST_F(RenderSystemTest, ClipRectanglesAreRestoredAfterEachDraw) {
  MakeCamera(Color::black());
  render.system().AddOverlay(0, [](DrawList& list, Vector2) {
    DrawState clipped;
    clipped.clipped = true;
    clipped.clip = {0, 0, 50, 50};
    const Vector2 c[4] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    list.AddQuad(clipped, c, 0, 0, 1, 1, Color(0, 1, 0));
    // Inside the quad's area, outside its clip, and added after it: if the clip lingered, this
    // rectangle would vanish.
    list.AddRect(100, 100, 50, 50, Color(1, 0, 0));  // unclipped
  });
  Image img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, 25, 25, kGreen));
  EXPECT_TRUE(PixelNear(img, 75, 75, kBlack));
  EXPECT_TRUE(PixelNear(img, 125, 125, kRed));
}

TEST_F(RenderSystemTest, ParticlesAreDrawnAdditively) {
  MakeCamera(Color(0.2f, 0.2f, 0.2f));
  auto* ps = GameObject::Create("Glow")->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->rateOverTime = 0;
  ps->startSpeed = 0;
  ps->startSize = 2;
  ps->startLifetime = 10;
  ps->startColor = Color(0.5f, 0.5f, 0.5f, 1);
  ps->material->SetMainTexture(Texture::Solid(8, 8, 0xFFFFFFFF));
  ps->material->blend = BlendMode::Additive;
  ps->Emit(1);
  Image img = render.RenderFrame();
  // Additive: ground 0.2 * 255 = 51 plus particle 0.5 * 255 = 127.5 gives about 179. Ordinary
  // blending at alpha 1 would show 128.
  EXPECT_TRUE(PixelNear(img, Px(0), Py(0), {179, 179, 179}));
  EXPECT_TRUE(PixelNear(img, Px(1.2f), Py(0), {51, 51, 51}));
}

TEST_F(RenderSystemTest, PictureFromAFileIsDrawnAfterItsCpuPixelsAreFreed) {
  // 192 x 192 red, written as a file and loaded like the game's pictures.
  const std::filesystem::path saved = Resources::Root();
  const std::filesystem::path root = t.dataDir() / "content";
  std::filesystem::create_directories(root / "Pictures");
  Image red(192, 192, 4);
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 192; ++x) red.at(x, y)[0] = red.at(x, y)[3] = 255;
  ASSERT_TRUE(WritePng(root / "Pictures" / "red.png", red));
  // The file has to be written before the rescan; Load then names it by its path under the root,
  // without the .png ending.
  Resources::SetRoot(root);
  Resources::Rescan();
  TextureRef tex = Texture::Load("Pictures/red");
  ASSERT_NE(tex, nullptr);
  MakeCamera();
  MakeSprite("Red", tex, {1, 1, 0});
  // The first frame hands the pixels to the renderer, and the second has to draw from what the
  // renderer kept. hasCpuPixels is asked before pixels(), because pixels() reads the file again.
  EXPECT_TRUE(PixelNear(render.RenderFrame(3), Px(1), Py(1), kRed));
  EXPECT_FALSE(tex->hasCpuPixels()) << "the renderer holds the picture";
  EXPECT_TRUE(PixelNear(render.RenderFrame(3), Px(1), Py(1), kRed));
  EXPECT_EQ(tex->pixels()[0], 255) << "read again from the file when asked";
  Resources::SetRoot(saved);
  Resources::Rescan();
}

TEST_F(RenderSystemTest, MissingAndBrokenPicturesAreLoggedAndDrawNothing) {
  MakeCamera(Color::black());
  EXPECT_EQ(Texture::Load("No/Such/Picture"), nullptr);
  EXPECT_TRUE(t.Logged("No/Such/Picture"));
  EXPECT_EQ(Sprite::Load("No/Such/Picture"), nullptr);
  auto* sr = GameObject::Create("Empty")->AddComponent<SpriteRenderer>();
  (void)sr;  // no sprite: draws nothing, no crash
  MakeSprite("Zero", Texture::Solid(0, 0, 0xFF0000FF), {0, 0, 0});
  Image img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, Px(0), Py(0), kBlack));
}

}  // namespace

namespace {

TEST_F(RenderSystemTest, CaptureBetweenFramesSeesTheSceneAsItIsNow) {
  Camera* cam = MakeCamera(Color::black());
  SpriteRenderer* gone = MakeSprite("Gone", Texture::Solid(192, 192, 0xFF0000FF), {0, 0, 0});
  // This frame lets the renderer see the sprite once; after DestroyImmediate nothing of it may be
  // left in the next drawing.
  render.RenderFrame();
  DestroyImmediate(gone->gameObject());
  MakeSprite("New", Texture::Solid(192, 192, 0x0000FFFF), {0, 2, 0});
  cam->targetTexture = Texture::CreateRenderTarget(108, 192);
  ASSERT_TRUE(render.system().RenderCamera(*cam));
  Image shot = render.system().ReadPixels(cam->targetTexture, 3);
  ASSERT_EQ(shot.width, 108);
  EXPECT_TRUE(PixelNear(shot, 54, 96, kBlack));
  // At 19.2 px to a unit the sprite at y 2 is centred on row 57.6, and 96 - 2 * 19 = 58 hits it.
  // Row 96 is where the destroyed one stood.
  EXPECT_TRUE(PixelNear(shot, 54, 96 - 2 * 19, kBlue));
}

TEST_F(RenderSystemTest, OverlaysAddedOrRemovedWhileDrawingTakeEffectNextFrame) {
  MakeCamera(Color::black());
  RenderSystem& rs = render.system();
  int added = 0, self = 0;
  // The callback runs during RenderFrame, after AddOverlay has returned, so self already holds the
  // id when it is read. Both ids are captured by reference and must outlive the frames.
  self = rs.AddOverlay(0, [&](DrawList& list, Vector2) {
    list.AddRect(0, 0, 10, 10, Color::white());
    if (!added)
      added =
          rs.AddOverlay(1, [](DrawList& l, Vector2) { l.AddRect(20, 0, 10, 10, Color::red()); });
    // Removed while its own function is running: the rectangle just added must still appear in
    // this frame, and the function must not be called in the next.
    rs.RemoveOverlay(self);
  });
  Image img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, 5, 5, kWhite));
  EXPECT_TRUE(PixelNear(img, 25, 5, kBlack));
  img = render.RenderFrame();
  EXPECT_TRUE(PixelNear(img, 5, 5, kBlack)) << "removed itself";
  EXPECT_TRUE(PixelNear(img, 25, 5, kRed));
}

}  // namespace
