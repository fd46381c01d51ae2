// Walks the resource paths the game code itself builds from its tables (tool names, character
// ids, hair texture sets, strand effects, item names) against the built content folder, and
// counts what is missing. The paths come from the game's own builders, not from the content
// list, so a name that drifts on either side shows up here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/global_value.h"
#include "content_paths.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "hair/strand_prefab.h"
#include "hair/texture_manager.h"
#include "hair/touch_controller.h"
#include "hair/touch_controller_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/resources.h"
#include "support/test_runtime.h"
#include "unlock/common_utils.h"

namespace salon {
namespace {

using platform::GameObject;
using platform::Resources;
using testing_support::TestRuntime;

// Each name starts with its own line break, so the list begins below the message it is appended
// to, and an empty list adds nothing.
std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& n : names) text += "\n  " + n;
  return text;
}

class GamePathsTest : public ::testing::Test {
 protected:
  // The root is set before the rescan so that the scan covers the built content folder. The pool
  // is static and outlives a fixture, so it is emptied before and after each test.
  void SetUp() override {
    Resources::SetRoot(SALON_CONTENT_DIR);
    Resources::Rescan();
    SimplePool::ClearPool();
  }
  // TearDown runs before the fixture's members are destroyed, so the pool is emptied while rt
  // still exists.
  void TearDown() override { SimplePool::ClearPool(); }
  TestRuntime rt;
};

TEST_F(GamePathsTest, EveryToolHasItsButtonPictureAndToolBarSkeleton) {
  std::vector<std::string> missing;
  int tools = 0;
  // The loop walks the enum's numeric values, so it relies on the tools lying without gaps between
  // these two. A tool placed before Tool_Soap or after Tool_Magic2 is not visited until the bounds
  // are moved.
  for (int v = static_cast<int>(ToolEnum::Tool_Soap); v <= static_cast<int>(ToolEnum::Tool_Magic2);
       ++v) {
    const std::string name = ToString(static_cast<ToolEnum>(v));
    ++tools;
    // Both lookups only note what is missing, so a single run reports every gap instead of
    // stopping at the first.
    if (!Resources::FindTexture(content::ToolButton(name)))
      missing.push_back(content::ToolButton(name));
    if (!Resources::Find(content::ToolSkeleton(name), {".skel.json"}))
      missing.push_back(content::ToolSkeleton(name) + ".skel.json");
  }
  // Guards the loop itself: a tool added or dropped between the bounds changes the count, and this
  // number has to be updated with it.
  EXPECT_EQ(tools, 19);
  EXPECT_EQ(missing.size(), 0u) << "missing:" << Join(missing);
}

TEST_F(GamePathsTest, TextureManagerFillsEverySetFromTheContent) {
  auto* tm = GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  // Stops routines the component may have started when it was added, so that the sets are filled
  // by the LoadSet calls below, one at a time.
  tm->StopAllRoutines();
  std::vector<std::string> missing;
  for (const TextureManager::SetInfo& info : TextureManager::LoadOrder()) {
    tm->LoadSet(info.name);
    const TextureManager::TextureSet* set = tm->SetByName(info.name);
    ASSERT_NE(set, nullptr) << info.name;
    // The size is asserted before the slots are looked at, because an empty or short set would
    // otherwise have nothing to report and pass.
    ASSERT_EQ(static_cast<int>(set->size()), info.count) << info.name;
    for (size_t i = 0; i < set->size(); ++i)
      if (!(*set)[i]) missing.push_back(std::string(info.name) + "/" + std::to_string(i));
  }
  EXPECT_EQ(missing.size(), 0u) << "missing hair textures:" << Join(missing);
}

// Every effect a strand can show: bubbles, the node effects, the magic effects, falling hair and
// the stubble at the root.
TEST_F(GamePathsTest, EveryStrandEffectShowsAPicture) {
  std::vector<std::string> empty;
  // Makes a real instance of the template and searches it for a sprite or for a particle material
  // with a main texture. One of either is enough, so an empty renderer next to a filled one is not
  // reported. Failures are collected by name and judged together at the end.
  auto check = [&](const std::string& what, const platform::PrefabRef& prefab) {
    if (!prefab) {
      empty.push_back(what + " (no template)");
      return;
    }
    GameObject* go = platform::Instantiate(prefab);
    bool drawn = false;
    for (auto* sr : go->GetComponentsInChildren<platform::SpriteRenderer>(true))
      drawn = drawn || sr->sprite != nullptr;
    // A particle system may have no material, so that is tested before its texture is asked for;
    // such a system counts as not drawing.
    for (auto* ps : go->GetComponentsInChildren<platform::ParticleSystem>(true))
      drawn = drawn || (ps->material && ps->material->mainTexture());
    if (!drawn) empty.push_back(what);
  };
  for (const platform::PrefabRef* p : {&LongStrandPrefab(), &ShortStrandPrefab()}) {
    GameObject* go = platform::Instantiate(*p);
    auto* hc = go->GetComponent<HairController>();
    ASSERT_TRUE(hc);
    // Each bubble is checked under its index, so "bubble 2" in the report is bubbleList[2].
    for (size_t i = 0; i < hc->bubbleList.size(); ++i)
      check("bubble " + std::to_string(i), hc->bubbleList[i]);
    check("snow", hc->snowParticle);
    check("light", hc->lightParticle);
    check("scissors drop", hc->hairDrop_Scissors);
    check("trimmer drop", hc->hairDrop_Trimmer);
    check("shave drop", hc->hairDrop_Shave);
    // Only the first node is examined, so an effect missing from a later node alone would not show
    // here. The assertion keeps index 0 valid.
    ASSERT_FALSE(hc->hairNodeList.empty());
    HairNode* node = hc->hairNodeList[0].get();
    check("node smoke", node->smokeParticle);
    check("node snow", node->snowParticle);
    check("node light", node->lightParticle);
    EXPECT_TRUE(hc->rootSprite) << "stubble picture";
    // Falling hair takes its picture from the strand's finish material.
    for (const platform::MaterialRef& m : {hc->mat, hc->matICE, hc->matSUN}) {
      // The material is dereferenced just below, so a missing one ends the test here. Three
      // materials with three pictures each make nine lookups per strand.
      ASSERT_TRUE(m);
      for (const char* tex :
           {HairController::kDropPictureScissors, HairController::kDropPictureTrimmer,
            HairController::kDropPictureShave})
        if (!m->GetTexture(tex)) empty.push_back(m->name + " " + tex);
    }
  }
  EXPECT_EQ(empty.size(), 0u) << "effects without a picture:" << Join(empty);
  // The log is asked as well, which can reveal a missing picture that the checks above did not
  // look at.
  EXPECT_FALSE(rt.Logged("missing")) << "a picture was reported missing";
}

// The salon scenes' touch controller: every tool clip and the finger's effects.
TEST_F(GamePathsTest, TouchControllerSetUpFindsEveryToolSoundAndEffect) {
  TouchController* tc = MakeTouchController();
  ASSERT_TRUE(tc);
  // Each clip is paired with a label because an empty reference has no name of its own to report.
  const std::pair<const char*, platform::AudioClipRef> clips[] = {
      {"curl", tc->curlSound},     {"magic", tc->magicSound},       {"comb", tc->combSound},
      {"wind", tc->windSound},     {"shave", tc->shaveSound},       {"trimmer", tc->trimmerSound},
      {"grow", tc->growHairSound}, {"scissors", tc->scissorsSound}, {"water", tc->waterSound},
      {"soap", tc->soapSound},
  };
  std::vector<std::string> missing;
  // An empty reference and a clip without any length both count as missing; the reference is
  // tested first so that length() is never called on an empty one.
  for (const auto& [what, clip] : clips)
    if (!clip || clip->length() <= 0) missing.push_back(std::string(what) + " sound");
  for (const auto& [what, prefab] :
       {std::pair{"sparkle", tc->StarPar}, std::pair{"colour smoke", tc->colorSmoke}}) {
    // A missing template becomes a null object, then a null renderer, and ends in the same report
    // as a template without a sprite, instead of crashing the test.
    GameObject* go = prefab ? platform::Instantiate(prefab) : nullptr;
    auto* sr = go ? go->GetComponentInChildren<platform::SpriteRenderer>(true) : nullptr;
    if (!sr || !sr->sprite) missing.push_back(what);
  }
  EXPECT_EQ(missing.size(), 0u) << "missing:" << Join(missing);
}

TEST_F(GamePathsTest, EveryCharacterHasItsSkeletonTemplateAndDefaultHairstyle) {
  std::vector<std::string> missing;
  // The ids run from char1 to char9. Each needs three files, so 27 lookups are made, and a tenth
  // character would need this bound raised.
  for (int i = 1; i <= 9; ++i) {
    const std::string id = "char" + std::to_string(i);
    if (!Resources::Find("Characters/" + id + "/" + id, {".skel.json"}))
      missing.push_back("Characters/" + id + "/" + id + ".skel.json");
    if (!Resources::Find("Characters/" + id + "/template", {".json"}))
      missing.push_back("Characters/" + id + "/template.json");
    // Unlike the two checks above, this one loads the text, so the default hairstyle must be
    // readable and not merely present.
    if (!Resources::LoadText("CharaterData/Default_" + id))
      missing.push_back("CharaterData/Default_" + id);
  }
  EXPECT_EQ(missing.size(), 0u) << "missing:" << Join(missing);
}

// The icons the lucky draw and the lock buttons show, for every item name in use.
TEST_F(GamePathsTest, EveryItemNameHasItsIcon) {
  struct Family {
    const char* stem;
    // Both ends are included: flower 0 to 20 is 21 icons, while earring 1 to 30 is 30, as that
    // family has no number 0. Over all the families this makes 217 items.
    int first, last;
  };
  const Family families[] = {
      {"flower", 0, 20},
      {"glasses", 0, 14},
      {"hat", 0, 19},
      {"headBand", 0, 29},
      {"earring", 1, 30},
      {"earringBoy", 1, 20},
      {"necklace", 0, 20},
      {"necklaceBoy", 0, 39},
      {"GirlClothes_clothes", 0, 9},
      {"BoysClothes_clothes", 0, 9},
  };
  std::vector<std::string> missing;
  int items = 0;
  for (const Family& f : families)
    for (int n = f.first; n <= f.last; ++n) {
      ++items;
      // The item name is the stem followed by the number, such as "hat7", and the game's own
      // function turns it into the path. A change to that mapping is therefore tested along with
      // the content.
      const std::string path = CommonUtils::GetMakeupItemPath(f.stem + std::to_string(n));
      if (!Resources::FindTexture(path)) missing.push_back(path);
    }
  // At most eight paths are printed. The minimum also keeps the end iterator inside the list when
  // fewer than eight are missing.
  EXPECT_EQ(missing.size(), 0u) << missing.size() << " of " << items << " item icons missing, e.g.:"
                                << Join({missing.begin(),
                                         missing.begin() + std::min<size_t>(missing.size(), 8)});
}

}  // namespace
}  // namespace salon
