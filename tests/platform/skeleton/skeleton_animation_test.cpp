#include "platform/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/storage/resources.h"
#include "skeleton/skeleton_fixture.h"
#include "support/headless_render.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

namespace {

// Solid pictures for the figure's attachments under a content folder of the test's own.
void WriteFigurePictures(const std::filesystem::path& root) {
  struct Picture {
    const char* name;
    std::uint8_t r, g, b;
  } pictures[] = {{"Body", 255, 0, 0},
                  {"Dress_1", 0, 0, 255},
                  {"Dress_2", 0, 255, 0},
                  {"Eyes_Open", 0, 255, 0},
                  {"Eyes_Closed", 0, 0, 0}};
  std::filesystem::create_directories(root / "Figure");
  for (const Picture& p : pictures) {
    Image img(8, 8, 4);
    for (int i = 0; i < 64; ++i) {
      std::uint8_t* px = img.pixels.data() + i * 4;
      px[0] = p.r, px[1] = p.g, px[2] = p.b, px[3] = 255;
    }
    ASSERT_TRUE(WritePng(root / "Figure" / (std::string(p.name) + ".png"), img));
  }
  Resources::SetRoot(root);
  Resources::Rescan();
}

SkeletonAnimation* MakeFigure(Vector3 at = {}, float scale = 0.01f) {
  GameObject* go = GameObject::Create("Figure");
  go->transform()->SetPosition(at);
  auto* anim = go->AddComponent<SkeletonAnimation>();
  anim->scale = scale;
  EXPECT_TRUE(anim->Initialize(skeleton_fixture::Figure()));
  return anim;
}

TEST(SkeletonAnimationTest, RuntimeAdvancesTheStateAndRaisesCompleteEachLoop) {
  TestRuntime rt;  // 60 frames a second
  SkeletonAnimation* anim = MakeFigure();
  int completes = 0;
  anim->state()->Complete.Add([&](TrackEntry&) { ++completes; });
  anim->state()->SetAnimation(0, "Idle", true);
  rt.RunSeconds(1.6f);
  EXPECT_EQ(completes, 3);
  // The pose is this frame's: Head turned by the Idle keys (0 -> 5 -> 0 over 0.5 s).
  float t = anim->state()->GetCurrent(0)->AnimationTime();
  float expected = t < 0.25f ? 20 * t : 5 - 20 * (t - 0.25f);
  EXPECT_NEAR(anim->FindBone("Head")->rotation, expected, 1e-3f);

  // Disabled components do not advance; unscaled ones run at time scale 0.
  anim->SetEnabled(false);
  float before = anim->state()->GetCurrent(0)->trackTime();
  rt.RunFrames(10);
  EXPECT_EQ(anim->state()->GetCurrent(0)->trackTime(), before);
  anim->SetEnabled(true);
  anim->unscaledTime = true;
  Time::SetTimeScale(0);
  rt.RunFrames(6);
  EXPECT_NEAR(anim->state()->GetCurrent(0)->trackTime(), before + 0.1f, 1e-3f);
}

TEST(SkeletonAnimationTest, HandlersMayDestroyOrRebuildTheSkeletonTheyListenTo) {
  TestRuntime rt;
  SkeletonAnimation* doomed = MakeFigure();
  Ref<SkeletonAnimation> watch(doomed);
  doomed->state()->Complete.Add([doomed](TrackEntry&) { DestroyImmediate(doomed->gameObject()); });
  doomed->state()->SetAnimation(0, "Show", false);
  SkeletonAnimation* rebuilt = MakeFigure();
  int rebuilds = 0;
  rebuilt->state()->Complete.Add([&, rebuilt](TrackEntry&) {
    ++rebuilds;
    rebuilt->Initialize(skeleton_fixture::Figure());  // a fresh state without this handler
    rebuilt->state()->SetAnimation(0, "Idle", true);
  });
  rebuilt->state()->SetAnimation(0, "Show", false);
  rt.RunSeconds(1.0f);
  EXPECT_FALSE(watch);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(rebuilt->state()->GetCurrent(0)->animationName(), "Idle");
}

TEST(SkeletonAnimationTest, BonesReadAsSceneTransforms) {
  TestRuntime rt;
  SkeletonAnimation* anim = MakeFigure({1, 2, 0});
  Bone* arm = anim->FindBone("Arm");
  ASSERT_NE(arm, nullptr);
  Vector3 p = anim->BoneWorldPosition(*arm);  // skeleton (100, 100) at 0.01 units a pixel
  EXPECT_NEAR(p.x, 2, 1e-4f);
  EXPECT_NEAR(p.y, 3, 1e-4f);
  // The object turned a quarter: the arm's bone points up in the scene.
  anim->transform()->SetLocalZAngle(90);
  p = anim->BoneWorldPosition(*arm);
  EXPECT_NEAR(p.x, 0, 1e-4f);
  EXPECT_NEAR(p.y, 3, 1e-4f);
  EXPECT_NEAR(anim->BoneWorldRotation(*arm), 90, 1e-3f);
  // The animation turns the body a further 90 degrees after one second.
  anim->state()->SetAnimation(0, "Turn", false);
  rt.RunSeconds(1.05f);
  EXPECT_NEAR(mathf::DeltaAngle(anim->BoneWorldRotation(*arm), 180), 0, 1e-2f);
  EXPECT_EQ(anim->FindBone("Tail"), nullptr);
}

TEST(SkeletonAnimationTest, MissingSkeletonLogsAndDoesNothing) {
  TestRuntime rt;
  GameObject* go = GameObject::Create("Ghost");
  auto* anim = go->AddComponent<SkeletonAnimation>();
  EXPECT_FALSE(anim->Initialize("Figures/not_there"));
  EXPECT_TRUE(rt.Logged("no such resource"));
  EXPECT_FALSE(anim->valid());
  EXPECT_EQ(anim->state(), nullptr);
  EXPECT_FALSE(anim->SetAttachment("Dress", "Dress_2"));
  EXPECT_EQ(anim->FindBone("Body"), nullptr);
  DrawList list;
  anim->Submit(list, CameraView{});
  EXPECT_TRUE(list.empty());
  rt.RunFrames(3);

  // Start loads a path set as a field; a broken one is logged the same way.
  GameObject* other = GameObject::Create("Other");
  auto* later = other->AddComponent<SkeletonAnimation>();
  later->skeletonDataPath = "Figures/also_missing";
  rt.RunFrames(1);
  EXPECT_FALSE(later->valid());
  EXPECT_TRUE(rt.Logged("also_missing"));
}

TEST(SkeletonAnimationTest, SubmitsOneTexturedQuadPerShownAttachmentInDrawOrder) {
  TestRuntime rt;
  WriteFigurePictures(rt.dataDir() / "content");
  SkeletonAnimation* anim = MakeFigure({0, 0, 0}, 1.0f / 192);
  DrawList list;
  CameraView view;  // 1080 x 1920, 192 pixels a unit, centred on the origin
  anim->Submit(list, view);
  // Body, Dress and Eyes (the hat slot is empty): three pictures, three commands.
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_EQ(list.commands()[0].state.texture->name(), "Figure/Body");
  EXPECT_EQ(list.commands()[1].state.texture->name(), "Figure/Dress_1");
  EXPECT_EQ(list.commands()[2].state.texture->name(), "Figure/Eyes_Open");
  ASSERT_EQ(list.vertices().size(), 12u);
  // Body's top-left corner: skeleton (-50, 200) is 50 px left of and 200 px above the centre.
  EXPECT_NEAR(list.vertices()[0].x, 540 - 50, 0.01f);
  EXPECT_NEAR(list.vertices()[0].y, 960 - 200, 0.01f);
  // The dress slot's colour (alpha 0x80) reaches the vertices; the component tint multiplies.
  EXPECT_EQ(list.vertices()[4].a, 128);
  anim->color = Color(1, 1, 1, 0.5f);
  list.Clear();
  anim->Submit(list, view);
  EXPECT_EQ(list.vertices()[0].a, 128);

  // Changing an attachment changes the picture drawn.
  EXPECT_TRUE(anim->SetAttachment("Dress", "Dress_2"));
  list.Clear();
  anim->Submit(list, view);
  EXPECT_EQ(list.commands()[1].state.texture->name(), "Figure/Dress_2");
}

TEST(SkeletonAnimationTest, MaskInteractionClipsItsQuadsLikeASprite) {
  TestRuntime rt;
  WriteFigurePictures(rt.dataDir() / "content");
  SkeletonAnimation* anim = MakeFigure({0, 0, 0}, 1.0f / 192);
  CameraView view;  // no mask
  struct Case {
    SpriteMaskInteraction interaction;
    bool withMask;
    size_t commands;  // three shown attachments, each once or clipped into bands
    bool clipped;
  };
  const ClipRect mask{500, 900, 100, 100};
  for (const Case& c : {Case{SpriteMaskInteraction::None, false, 3, false},
                        Case{SpriteMaskInteraction::None, true, 3, false},
                        Case{SpriteMaskInteraction::VisibleInsideMask, false, 0, false},
                        Case{SpriteMaskInteraction::VisibleInsideMask, true, 3, true},
                        Case{SpriteMaskInteraction::VisibleOutsideMask, false, 3, false},
                        Case{SpriteMaskInteraction::VisibleOutsideMask, true, 12, true}}) {
    SCOPED_TRACE(static_cast<int>(c.interaction) * 10 + c.withMask);
    anim->maskInteraction = c.interaction;
    view.hasMask = c.withMask;
    view.maskBounds = view.firstMask = mask;
    DrawList list;
    anim->Submit(list, view);
    ASSERT_EQ(list.commands().size(), c.commands);
    for (const DrawCommand& cmd : list.commands()) EXPECT_EQ(cmd.state.clipped, c.clipped);
    if (c.interaction == SpriteMaskInteraction::VisibleInsideMask && c.withMask) {
      EXPECT_EQ(list.commands()[0].state.clip.x, mask.x);
      EXPECT_EQ(list.commands()[0].state.clip.width, mask.width);
    }
  }
}

TEST(SkeletonAnimationTest, DrawsOnScreenWhereItsBonesAre) {
  TestRuntime rt;
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  WriteFigurePictures(rt.dataDir() / "content");
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0, 0, -10});
  camGo->AddComponent<Camera>()->backgroundColor = Color::black();
  SkeletonAnimation* anim = MakeFigure({0, 0, 0}, 1.0f / 192);
  Image img = render.RenderFrame();
  auto at = [&](int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // Skeleton pixels are screen pixels at this scale; y up from the centre (540, 960).
  EXPECT_EQ(at(540 - 45, 960 - 150), (std::array<int, 3>{255, 0, 0}));  // body, above the dress
  EXPECT_EQ(at(540 - 45, 960 - 60), (std::array<int, 3>{255, 0, 0}));   // body beside the dress
  // The dress: its slot tints the blue picture red-black at half alpha, darkening the body.
  EXPECT_NEAR(at(540 - 30, 960 - 100)[0], 128, 8);
  EXPECT_EQ(at(540 - 30, 960 - 100)[2], 0);
  EXPECT_EQ(at(540, 960 - 310), (std::array<int, 3>{0, 255, 0}));  // eyes, drawn last
  EXPECT_EQ(at(540 + 200, 960 - 100), (std::array<int, 3>{0, 0, 0}));

  // Turning the body through an animation moves what is drawn with it.
  anim->state()->SetAnimation(0, "Turn", false);
  rt.RunSeconds(1.0f);
  img = render.RenderFrame();
  // The body now lies across its bone: 200 wide, 100 high around (0, 100).
  EXPECT_EQ(at(540 - 90, 960 - 100), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(540 - 45, 960 - 180), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
