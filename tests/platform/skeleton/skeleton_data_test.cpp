/*
 * Checks how skeleton JSON becomes shared skeleton data: what a good figure yields, which faults
 * reject the text whole, which are read around with a logged message, and how loading by resource
 * path remembers its results. The first three tests hand text straight to the parser, while the
 * last one writes real files and goes through the resource root. A runtime is made before any
 * parsing because the tests look for their messages in its log. The load test shares the skeleton
 * cache and resource root with other code, so it clears the cache at both ends and rescans after
 * each change of root.
 */
#include "platform/skeleton/skeleton_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/resources.h"
#include "skeleton/skeleton_fixture.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

TEST(SkeletonDataTest, ReadsBonesSlotsSkinsAndAnimations) {
  TestRuntime rt;
  SkeletonDataRef d = skeleton_fixture::Figure();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->name, "figure");
  ASSERT_EQ(d->bones.size(), 5u);
  // Index 2 is Arm, whose parent in the fixture is Body. A bone's parent and FindBone's result are
  // compared directly, so both must name a bone in the same way.
  EXPECT_EQ(d->bones[2].parent, d->FindBone("Body"));
  EXPECT_EQ(d->bones[3].scaleX, 2);
  EXPECT_EQ(d->bones[0].scaleY, 1);  // defaults
  ASSERT_EQ(d->slots.size(), 4u);
  EXPECT_NEAR(d->slots[1].color.r, 1, 1e-6f);
  EXPECT_NEAR(d->slots[1].color.g, 0, 1e-6f);
  EXPECT_NEAR(d->slots[1].color.b, 0, 1e-6f);
  // The fixture colour FF000080 is read as RRGGBBAA, two hex digits a channel: 0x80 is 128, and
  // 128 / 255 is about 0.502.
  EXPECT_NEAR(d->slots[1].color.a, 128 / 255.0f, 1e-6f);
  // Hat names no attachment in the fixture, which is kept as an absent value and not as an empty
  // name.
  EXPECT_FALSE(d->slots[3].attachment.has_value());
  // The default skin comes first whatever the file's order.
  ASSERT_EQ(d->skins.size(), 2u);
  // The fixture lists "alt" first, so finding "default" at index 0 shows that the parser moved it.
  EXPECT_EQ(d->skins[0].name, "default");
  // Attachments are looked up by slot and name together, so the slot is resolved first.
  const RegionAttachment* eyes = d->defaultSkin()->Find(d->FindSlot("Eyes"), "Eyes_Open");
  ASSERT_NE(eyes, nullptr);
  EXPECT_EQ(eyes->path, "Figure/Eyes_Open");
  EXPECT_EQ(eyes->y, 5);
  EXPECT_EQ(eyes->width, 40);
  // A duration is the time of the animation's last key. Idle has keys at 0, 0.25 and 0.5, which
  // makes 0.5 seconds.
  struct Duration {
    const char* name;
    float seconds;
  } durations[] = {{"Turn", 1}, {"Blink", 0.4f}, {"Idle", 0.5f}, {"Show", 0.4f}};
  for (const auto& c : durations) {
    const SkeletonAnimationData* a = d->FindAnimation(c.name);
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_FLOAT_EQ(a->duration, c.seconds) << c.name;
  }
  EXPECT_EQ(d->FindAnimation("Nope"), nullptr);
}

TEST(SkeletonDataTest, MalformedFilesLogAnErrorAndGiveNoSkeleton) {
  // `what` labels a failure, `json` carries the fault under test, and `logged` is a fragment of
  // the message that must name that fault.
  struct Case {
    const char* what;
    const char* json;
    const char* logged;
  } cases[] = {
      {"not JSON", R"({"bones": [ {"name": "root"} )", "not valid JSON"},
      {"not an object", R"([1, 2])", "not an object"},
      {"no bones", R"({"slots": []})", "no 'bones'"},
      {"empty bones", R"({"bones": []})", "no bones"},
      {"bone without a name", R"({"bones": [ {"x": 1} ]})", "'name' is missing"},
      {"parent listed later", R"({"bones": [ {"name": "a", "parent": "b"}, {"name": "b"} ]})",
       "not listed before"},
      {"bone twice", R"({"bones": [ {"name": "a"}, {"name": "a"} ]})", "listed twice"},
      {"number as text", R"({"bones": [ {"name": "a", "x": "12"} ]})", "not a number"},
      {"slot on no bone",
       R"({"bones": [ {"name": "a"} ], "slots": [ {"name": "s", "bone": "z"} ]})", "no bone 'z'"},
      {"bad colour",
       R"({"bones": [ {"name": "a"} ], "slots": [ {"name": "s", "bone": "a", "color": "red"} ]})",
       "not an RRGGBBAA colour"},
      {"skin for no slot",
       R"({"bones": [ {"name": "a"} ], "skins": [ {"name": "default", "attachments": {"s": {}}} ]})",
       "no slot 's'"},
      {"animation of no bone",
       R"({"bones": [ {"name": "a"} ], "animations": {"x": {"bones": {"b": {"rotate": []}}}}})",
       "no such bone"},
      {"negative key time",
       R"({"bones": [ {"name": "a"} ], "animations": {"x": {"bones": {"a": {"rotate": [ {"time": -1} ]}}}}})",
       "negative key time"},
      {"keys not a list",
       R"({"bones": [ {"name": "a"} ], "animations": {"x": {"bones": {"a": {"rotate": 5}}}}})",
       "not a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A runtime for each case keeps the search below to the lines logged for that case.
    TestRuntime rt;
    // The second argument names the source. It has to turn up in the error, so that a reader of
    // the log can tell which file was bad.
    EXPECT_EQ(SkeletonData::Parse(c.json, "broken"), nullptr);
    bool found = false;
    // Level, source name and reason must all be found in one line; spread over several lines they
    // do not count.
    for (const auto& line : rt.logs())
      if (line.level == LogLevel::Error && line.text.find("broken") != std::string::npos &&
          line.text.find(c.logged) != std::string::npos)
        found = true;
    EXPECT_TRUE(found) << (rt.logs().empty() ? std::string("nothing logged")
                                             : rt.logs().back().text);
  }
}

TEST(SkeletonDataTest, ToleratesWhatItCanReadSafely) {
  TestRuntime rt;
  // Unsorted keys are sorted; an unknown curve reads as linear; another attachment type is
  // skipped. Each says so.
  auto d = SkeletonData::Parse(R"({
    "bones": [ {"name": "a"} ],
    "slots": [ {"name": "s", "bone": "a"} ],
    "skins": [ {"name": "default", "attachments": {"s": {"m": {"type": "mesh"}, "r": {"width": 2, "height": 2}}}} ],
    "animations": {"x": {"bones": {"a": {"rotate": [ {"time": 1, "value": 10}, {"time": 0, "value": 0, "curve": [0.1, 0, 0.9, 1]} ]}}}}
  })",
                               "lenient");
  ASSERT_TRUE(d);
  // The file gives the key at time 1 before the one at time 0. After sorting, index 0 is the key
  // at time 0, which is also the one with the four-number curve.
  const auto& keys = d->FindAnimation("x")->bones[0].keys;
  EXPECT_EQ(keys[0].time, 0);
  EXPECT_EQ(keys[0].curve, CurveType::Linear);
  // Slot 0 is "s", the only slot. The mesh "m" is left out while the region "r" beside it is still
  // read.
  EXPECT_EQ(d->defaultSkin()->Find(0, "m"), nullptr);
  ASSERT_NE(d->defaultSkin()->Find(0, "r"), nullptr);
  EXPECT_EQ(d->defaultSkin()->Find(0, "r")->path, "r");  // the name is the path by default
  EXPECT_TRUE(rt.Logged("sorting them"));
  EXPECT_TRUE(rt.Logged("reading it as linear"));
  EXPECT_TRUE(rt.Logged("skipping it"));
}

TEST(SkeletonDataTest, LoadsByResourcePathOnceAndKeepsIt) {
  TestRuntime rt;
  // A skeleton cached earlier under the same path would otherwise answer in place of the files
  // written below.
  SkeletonData::ClearCache();
  const auto root = rt.dataDir() / "content";
  std::filesystem::create_directories(root / "Figures");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything loads it.
  std::ofstream(root / "Figures" / "figure.skel.json") << skeleton_fixture::kFigure;
  std::ofstream(root / "Figures" / "broken.skel.json") << "{ nope";
  Resources::SetRoot(root);
  Resources::Rescan();

  SkeletonDataRef a = SkeletonData::Load("Figures/figure");
  ASSERT_TRUE(a);
  // Comparing the two references compares pointers, so an equal copy parsed a second time would
  // fail here.
  EXPECT_EQ(SkeletonData::Load("figures/FIGURE"), a);  // same shared data, any letter case
  EXPECT_EQ(SkeletonData::Load("Figures/missing"), nullptr);
  EXPECT_TRUE(rt.Logged("no such resource"));
  EXPECT_EQ(SkeletonData::Load("Figures/broken"), nullptr);
  EXPECT_TRUE(rt.Logged("not valid JSON"));
  // A broken file is not remembered as broken: fixed content loads on the next try.
  std::ofstream(root / "Figures" / "broken.skel.json", std::ios::trunc)
      << skeleton_fixture::kFigure;
  EXPECT_TRUE(SkeletonData::Load("Figures/broken"));
  // Another content folder with a file of the same path is another skeleton.
  const auto other = rt.dataDir() / "other";
  std::filesystem::create_directories(other / "Figures");
  std::ofstream(other / "Figures" / "figure.skel.json") << R"({"bones": [ {"name": "solo"} ]})";
  Resources::SetRoot(other);
  Resources::Rescan();
  // The path is the one loaded before, but one bone instead of five shows that the cache did not
  // answer with the first folder's figure.
  SkeletonDataRef b = SkeletonData::Load("Figures/figure");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->bones.size(), 1u);
  SkeletonData::ClearCache();
}

}  // namespace
