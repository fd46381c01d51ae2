// The nine shipped default hairstyles: each fits its character's template strand for strand,
// loads back into exactly the record it is, and leaves the face in view. With
// SALON_SCREENSHOT_DIR set, each character is also written there as <id>.png for review.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "character/char_scripts.h"
#include "character/character_reference_data.h"
#include "character/character_template.h"
#include "character/save_and_load_data.h"
#include "content_paths.h"
#include "hair/simple_pool.h"
#include "hair/strand_template.h"
#include "hair/texture_manager.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/storage/resources.h"
#include "support/headless_render.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

// The male characters have a different number of strands and their own strand template, so the
// node limit below depends on this.
bool IsBoy(int n) {
  return n == 5 || n == 7 || n == 8;
}

TEST(DefaultHairstylesTest, EachRecordFitsItsCharacterStrandForStrand) {
  TestRuntime rt;
  const auto paths = content::CharacterDataPaths();
  ASSERT_EQ(paths.size(), 9u);
  for (int n = 1; n <= 9; ++n) {
    const std::string id = "char" + std::to_string(n);
    SCOPED_TRACE(id);
    // The path list is in character order: entry 0 belongs to char1.
    EXPECT_EQ(paths[static_cast<size_t>(n - 1)], "CharaterData/Default_" + id);
    auto record = SaveAndLoadData::ReadDefaultJson("Default_" + id);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->CharacterNo, n);
    auto tmpl = CharacterTemplate::Load(id);
    ASSERT_TRUE(tmpl);
    // Strands are matched to anchors by position, so a record one strand short or long would not
    // fit the head.
    ASSERT_EQ(record->HairDataList.size(), tmpl->hairAnchors.size());
    // The node count comes from the strand template and bounds what a record may hold;
    // IsLoadableHairData checks each strand against it and gives the reason if it refuses.
    const int nodes = StrandTemplate::ForCharacter(IsBoy(n)).nodeCount;
    for (const HairDataJson& strand : record->HairDataList) {
      std::string why;
      EXPECT_TRUE(IsLoadableHairData(strand, nodes, &why)) << why;
      EXPECT_GT(strand.HairNodeDataList.size(), 0u);
    }
  }
  // This is the line ReadDefaultJson logs when it cannot deliver a record; none of the nine may
  // cause it.
  EXPECT_FALSE(rt.Logged("Ko ton tai file"));
}

// Share of the face's skin-coloured pixels (around the eye line) that the hair leaves visible.
class FaceInView {
 public:
  FaceInView(TestRuntime& rt, const platform::Image& frame, platform::Vector2 faceCentre,
             platform::Color skin)
      : rt_(rt), frame_(frame), centre_(faceCentre), skin_(skin) {}
  // Samples a grid around the face centre, 0.02 world units apart, and counts the samples that
  // have the skin colour. That makes roughly 36 rows of 56, so the result is a number of samples
  // and only means something next to another count taken with the same grid.
  int SkinPixels() const {
    int count = 0;
    for (float dy = -0.35f; dy <= 0.35f; dy += 0.02f)
      for (float dx = -0.55f; dx <= 0.55f; dx += 0.02f) {
        const platform::Vector2 px = rt_.WorldToPixels({centre_.x + dx, centre_.y + dy});
        const int x = static_cast<int>(px.x), y = frame_.height - 1 - static_cast<int>(px.y);
        // Samples that fall outside the frame are skipped, since reading them would go past the
        // image.
        if (x < 0 || y < 0 || x >= frame_.width || y >= frame_.height) continue;
        const std::uint8_t* p = frame_.at(x, y);
        // Each channel must be less than 14 steps away from the skin tone, which leaves room for
        // slight shading without taking in clearly different colours.
        if (std::abs(p[0] - skin_.r * 255) < 14 && std::abs(p[1] - skin_.g * 255) < 14 &&
            std::abs(p[2] - skin_.b * 255) < 14)
          ++count;
      }
    return count;
  }

 private:
  TestRuntime& rt_;
  // Held by reference, so the frame must outlive this object; the test uses it within a single
  // expression.
  const platform::Image& frame_;
  platform::Vector2 centre_;
  platform::Color skin_;
};

TEST(DefaultHairstylesTest, EachLoadsBackAsItsRecordAndLeavesTheFaceInView) {
  const char* shotDir = std::getenv("SALON_SCREENSHOT_DIR");
  for (int n = 1; n <= 9; ++n) {
    const std::string id = "char" + std::to_string(n);
    SCOPED_TRACE(id);
    // Each character starts from empty globals and an empty pool, so nothing from the previous one
    // can make it pass.
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
    TestRuntime::Options options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    TestRuntime rt(options);
    HeadlessRender render(rt);
    ASSERT_TRUE(render.ok()) << render.error();
    // No scene is loaded here, so the camera, the textures and the rig are put together by hand.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<platform::Camera>()->backgroundColor = platform::Color::Hex("#E0F7F1");
    GameObject::Create("TextureManager")->AddComponent<TextureManager>();
    // The hair textures must have arrived before the rig builds strands that draw with them.
    ASSERT_TRUE(rt.RunUntil([] { return !TextureManager::instance->texture_BraidSun.empty(); }));
    GameObject* rigObject = GameObject::Create("CharScripts");
    rigObject->transform()->SetPosition({0, -0.3f, 0});
    CharScripts* rig = rigObject->AddComponent<CharScripts>();
    // The choice has to be set before the default data is loaded, since it tells the rig which
    // character to build.
    GlobalValue::sttCHAR = id;
    rig->LoadDefaultData(rigObject->transform());
    ASSERT_TRUE(rt.RunUntil([&] { return rig->hasInitedHair; }, 200));
    EXPECT_FALSE(rt.Logged("not loaded")) << "every strand took its record";
    EXPECT_FALSE(rt.Logged("strand records for"));
    // Building a record from the finished strands must give back the one that was loaded;
    // otherwise simply saving an untouched character would change its hair.
    EXPECT_EQ(rig->BuildCharacterData(), rig->defaultCharData);
    rt.RunFrames(2);

    // The skin of the face as the template draws it, with and without the hair.
    const auto text = platform::Resources::LoadText("Characters/" + id + "/template");
    ASSERT_TRUE(text);
    const auto tmpl = nlohmann::json::parse(*text);
    const platform::Color skin = platform::Color::Hex(tmpl["skinTone"].get<std::string>().c_str());
    // The rig stands at y -0.3 and the face centre is 1.41 above it, so the samples are taken
    // around y 1.11.
    const platform::Vector2 face{0, -0.3f + 1.41f};
    const platform::Image withHair = render.RenderFrame();
    if (shotDir) platform::WritePng(std::filesystem::path(shotDir) / (id + ".png"), withHair);
    // Only the strands' line renderers are switched off; everything else stays as it was, so the
    // difference between the two frames is the hair.
    for (auto& strand : rig->ListMyRope) strand->lineRenderer->SetEnabled(false);
    const platform::Image bare = render.RenderFrame();
    const int visible = FaceInView(rt, withHair, face, skin).SkinPixels();
    const int all = FaceInView(rt, bare, face, skin).SkinPixels();
    // The bare face must give a fair number of samples first, or the share below would say
    // nothing.
    ASSERT_GT(all, 100) << "the face is where the template says";
    // More than three quarters must stay visible: with 1000 samples on the bare face, at least 751
    // with hair.
    EXPECT_GT(static_cast<float>(visible), 0.75f * static_cast<float>(all))
        << visible << " of " << all << " face pixels in view";
    SimplePool::ClearPool();
  }
  GlobalValue::ResetForTests();
}

}  // namespace
}  // namespace salon
