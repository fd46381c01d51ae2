/*
 * Checks how an item name turns into a picture path, how that picture is loaded from a content
 * folder, and how the roots of one scene are switched off and on. The path cases need no runtime.
 * The other tests create a TestRuntime first, because they use its data folder, scenes and log.
 * Resources is reached through static calls, so the loading test also puts the earlier content
 * root back.
 */
#include "unlock/common_utils.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/storage/resources.h"
#include "support/test_runtime.h"

using namespace salon;
using platform::GameObject;
using testing_support::TestRuntime;

namespace {

TEST(CommonUtilsIcons, PathFollowsTheName) {
  struct Case {
    const char* name;
    const char* directory;
    const char* path;
  };
  // Clothes and earrings have an empty directory but still get a full path. For clothes the
  // underscore splits the name: "GirlClothes_clothes7" gives folder GirlClothes and file clothes7.
  // For "bg3" the empty directory leaves a double slash in the path.
  const Case cases[] = {
      {"earringBoy7", "", "MakeUp/earringBoy/icon/earringBoy7"},
      {"earring12", "", "MakeUp/earring/icon/earring12"},
      {"GirlClothes_clothes7", "", "MakeUp/Clothes/GirlClothes/clothes7"},
      {"BoysClothes_clothes3", "", "MakeUp/Clothes/BoysClothes/clothes3"},
      {"hat12", "hat", "MakeUp/hat/hat12"},
      {"flower0", "flower", "MakeUp/flower/flower0"},
      {"headBand29", "headBand", "MakeUp/headBand/headBand29"},
      {"necklaceBoy5", "necklaceBoy", "MakeUp/necklaceBoy/necklaceBoy5"},
      {"necklace5", "necklace", "MakeUp/necklace/necklace5"},
      {"glasses14", "glasses", "MakeUp/glasses/glasses14"},
      {"bg3", "", "MakeUp//bg3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommonUtils::GetDirectory(c.name), c.directory) << c.name;
    EXPECT_EQ(CommonUtils::GetMakeupItemPath(c.name), c.path) << c.name;
  }
}

TEST(CommonUtilsIcons, LoadsThePictureOrNothing) {
  TestRuntime rt;
  // A content folder of our own with one icon, stored under a different letter case.
  std::filesystem::path root = rt.dataDir() / "content";
  std::filesystem::create_directories(root / "makeup/clothes/girlclothes");
  // Width and height differ so that swapping them would fail the size checks below.
  platform::Image img(4, 3, 4);
  std::fill(img.pixels.begin(), img.pixels.end(), 200);
  ASSERT_TRUE(platform::WritePng(root / "makeup/clothes/girlclothes/clothes7.png", img));
  std::filesystem::path previous = platform::Resources::Root();
  // The icon is already on disk here, so the rescan that follows can find it under the new root.
  platform::Resources::SetRoot(root);
  platform::Resources::Rescan();

  platform::SpriteRef icon = CommonUtils::LoadMakeupItem("GirlClothes_clothes7");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->texture(), nullptr);
  EXPECT_EQ(icon->texture()->width(), 4);
  EXPECT_EQ(icon->texture()->height(), 3);

  // The folder holds no such picture: the result is null and the path that was tried is logged.
  EXPECT_EQ(CommonUtils::LoadMakeupItem("bg3"), nullptr);
  EXPECT_TRUE(rt.Logged("MakeUp//bg3"));

  // Without this, later tests in the same process would look for content in this test's folder.
  platform::Resources::SetRoot(previous);
  platform::Resources::Rescan();
}

TEST(CommonUtilsScenes, HideAndShowEveryRootOfTheNamedScene) {
  TestRuntime rt;
  // Two roots, one with a child and one inactive from the start, so a root's own flag can be told
  // apart from the state its children inherit.
  rt.scenes().RegisterScene("Salon", [](platform::Scene&) {
    GameObject* a = GameObject::Create("SalonA");
    GameObject::Create("SalonChild", a->transform());
    GameObject::Create("SalonB")->SetActive(false);
  });
  rt.scenes().RegisterScene("Game", [](platform::Scene&) { GameObject::Create("GameRoot"); });
  rt.LoadScene("Salon");
  // Additive keeps Salon loaded, which makes GameRoot the witness that other scenes are left
  // alone.
  rt.LoadScene("Game", platform::LoadSceneMode::Additive);

  CommonUtils::HideAllObjectsOfScene("Salon");
  EXPECT_FALSE(rt.FindAny("SalonA")->activeSelf());
  EXPECT_FALSE(rt.FindAny("SalonChild")->activeInHierarchy());
  EXPECT_TRUE(rt.FindAny("SalonChild")->activeSelf());  // children keep their own flag
  EXPECT_TRUE(rt.FindAny("GameRoot")->activeInHierarchy());

  rt.ClearLogs();
  CommonUtils::ShowAllObjectsofScene("Salon");
  EXPECT_TRUE(rt.Logged("========================"));
  EXPECT_TRUE(rt.Logged("Show all root object of scene: Salon"));
  EXPECT_TRUE(rt.FindAny("SalonChild")->activeInHierarchy());
  EXPECT_TRUE(rt.FindAny("SalonB")->activeSelf());  // every root is shown, hidden ones too

  CommonUtils::HideAllObjectsOfScene("Nowhere");
  EXPECT_TRUE(rt.Logged("'Nowhere' is not loaded"));
  EXPECT_TRUE(rt.FindAny("GameRoot")->activeInHierarchy());
}

}  // namespace
