// The more-games wall and its downloader against a loopback web server started by the test: the
// version check, the archive unpacked into the data folder, the wall built from the shipped or
// the downloaded set, its languages, random picks, badges, and everything a hostile or broken
// download can throw at it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/services/network.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "services/download_zip_resource.h"
#include "services/link_script.h"
#include "services/more_games_layout.h"
#include "services/parental_gate.h"
#include "services/promotional_wall.h"
#include "support/loopback_http_server.h"
#include "support/test_runtime.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace salon;
using nlohmann::json;
using platform::Settings;
using testing_support::LoopbackHttpServer;
using testing_support::TestRuntime;
using testing_support::ZipEntry;

// A small PNG of one colour.
std::string Png(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // Four bytes per pixel: pixel i starts at byte i * 4, so the last of the 64 pixels fills bytes
  // 252 to 255. Alpha 255 makes the picture opaque.
  platform::Image img(8, 8, 4);
  for (int i = 0; i < 64; ++i) {
    img.pixels[static_cast<size_t>(i) * 4 + 0] = r;
    img.pixels[static_cast<size_t>(i) * 4 + 1] = g;
    img.pixels[static_cast<size_t>(i) * 4 + 2] = b;
    img.pixels[static_cast<size_t>(i) * 4 + 3] = 255;
  }
  const auto bytes = platform::EncodePng(img);
  return {bytes.begin(), bytes.end()};
}

// The icon file and the page address both come from the name. Entry("beta") names beta.png and
// ends its address in /beta, which is why the tests can predict the sprite name "beta".
json Entry(const std::string& name, const std::string& type = "") {
  return {{"name", name},
          {"type", type},
          {"icon", name + ".png"},
          {"downloadAndroid", "https://example.org/games/" + name}};
}

// A shown count of 0 asks for the whole list. An empty `more` stores null under moreGame instead
// of an entry, and Archive and Install then skip its icon because null is no object.
json Section(const std::vector<std::string>& names, int shown = 0,
             const std::string& more = "more") {
  json items = json::array();
  for (const auto& n : names) items.push_back(Entry(n));
  return {{"items", items},
          {"moreGame", more.empty() ? json(nullptr) : Entry(more)},
          {"numberOfShownItems", shown}};
}

// Two ways lead to a wall: Install writes the unpacked files straight into the data folder, while
// Archive and Offer put them behind the loopback server for RunCheck to fetch. OpenWall then
// builds the wall, and Games or Names reads it back from the object tree.
class CrossPromotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The override is set through a static call and not through the fixture, so it would outlast
    // the test. TearDown puts -1 back for that reason; 1 stands for a reachable network and 0 for
    // none.
    platform::Network::SetReachableOverride(1);
    canvas = ui::MakeCanvas("Canvas")->transform();
  }
  void TearDown() override { platform::Network::SetReachableOverride(-1); }

  fs::path Folder() const { return rt.dataDir() / "CrossPromotion"; }

  // An archive holding the wall file, one icon per entry named in it and the two badges.
  std::string Archive(const json& wall, std::vector<ZipEntry> extra = {}) {
    std::vector<ZipEntry> entries = {
        {"moregames.json", wall.dump()}, {"new.png", Png(0, 200, 0)}, {"hot.png", Png(250, 80, 0)}};
    // A set, so an icon shared by several entries or languages goes into the archive once.
    std::set<std::string> icons;
    for (const auto& [lang, section] : wall.items()) {
      if (!section.is_object()) continue;
      // The key is looked for before it is read: on a const json object, operator[] with a missing
      // key is undefined behaviour.
      if (section.contains("items") && section["items"].is_array())
        for (const auto& e : section["items"])
          if (e.is_object() && e.contains("icon")) icons.insert(e["icon"].get<std::string>());
      if (section.contains("moreGame") && section["moreGame"].is_object())
        icons.insert(section["moreGame"]["icon"].get<std::string>());
    }
    for (const auto& icon : icons) entries.push_back({icon, Png(30, 30, 200)});
    // The extra entries go last, so a bad one comes after a complete and valid wall. Refusing it
    // has to stop the entries before it from being installed too.
    for (auto& e : extra) entries.push_back(std::move(e));
    const fs::path file = rt.dataDir() / "served.zip";
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be used in
    // a function that returns a string.
    EXPECT_TRUE(testing_support::WriteZip(file, entries));
    const std::string bytes = testing_support::ReadBytes(file);
    // The archive is only needed as bytes. Left in the data folder, it would turn up in DataFiles.
    fs::remove(file);
    return bytes;
  }
  // Call it before RunCheck, as the downloader finds both addresses through these settings. A
  // later Serve for the same path replaces the reply, which the failing download cases use to
  // change the status.
  void Offer(const std::string& version, const std::string& archive) {
    server.Serve("/version.txt",
                 LoopbackHttpServer::Reply().Body(version).ContentType("text/plain"));
    server.Serve("/moreGames.zip",
                 LoopbackHttpServer::Reply().Body(archive).ContentType("application/zip"));
    Settings::SetString(DownloadZipResource::kVersionUrlSetting, server.Url("/version.txt"));
    Settings::SetString(DownloadZipResource::kArchiveUrlSetting, server.Url("/moreGames.zip"));
  }
  // Starts the downloader and runs frames until its check has finished (or gave up).
  DownloadZipResource* RunCheck(bool waitForCheck = true) {
    auto* d =
        platform::GameObject::Create("DownloadZipResource")->AddComponent<DownloadZipResource>();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    rt.RunFrames(1);
    // With waitForCheck false, just two frames run. Tests that expect no check pass false, because
    // isChecked would stay unset and the loop would run for its full 20 seconds.
    while (waitForCheck && !d->isChecked && std::chrono::steady_clock::now() < until) {
      rt.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    rt.RunFrames(1);
    return d;
  }
  // Pages the wall would open are recorded in `opened`, so no browser is involved. Every wall
  // hangs under the same canvas; tests that open several in a loop destroy parts.root before the
  // next one.
  MoreGamesParts OpenWall(const std::string& language = "English") {
    MoreGamesOptions options;
    options.language = language;
    options.openWebPage = [this](const std::string& url) { opened.push_back(url); };
    MoreGamesParts parts = BuildMoreGames(canvas, options);
    rt.RunFrames(2);
    return parts;
  }
  // The wall's games in order: name, icon picture name and badge picture name ("" for none).
  struct Shown {
    std::string name, icon, badge;
    bool operator==(const Shown&) const = default;
  };
  // Reads what is in the tree and not what the file asked for. Inactive children are left out.
  // Each active one must have a LogoImg child with a TypeImg below it, since both are used without
  // a null check. A badge counts only when its object is active and has a sprite.
  std::vector<Shown> Games(const PromotionalWall* wall) const {
    std::vector<Shown> out;
    const platform::Transform* t = wall->transform();
    for (int i = 0; i < t->childCount(); ++i) {
      platform::GameObject* go = t->GetChild(i)->gameObject();
      if (!go->activeSelf()) continue;
      platform::Transform* logo = go->transform()->Find("LogoImg");
      auto* logoImage = logo->gameObject()->GetComponent<platform::UIImage>();
      platform::Transform* badge = logo->Find("TypeImg");
      auto* badgeImage = badge->gameObject()->GetComponent<platform::UIImage>();
      out.push_back({go->name(), logoImage->sprite ? logoImage->sprite->name : "",
                     badge->gameObject()->activeSelf() && badgeImage->sprite
                         ? badgeImage->sprite->name
                         : ""});
    }
    return out;
  }
  std::vector<std::string> Names(const PromotionalWall* wall) const {
    std::vector<std::string> out;
    for (const Shown& s : Games(wall)) out.push_back(s.name);
    return out;
  }
  // Writes over an installed set without emptying the folder first, so icons from an earlier
  // Install stay behind. An icon is written for each entry with a plain file name, even one a test
  // means to be missing; that test has to remove it afterwards.
  void Install(const json& wall) {
    fs::create_directories(Folder());
    testing_support::WriteBytes(Folder() / "moregames.json", wall.dump());
    for (const char* badge : {"new.png", "hot.png"})
      testing_support::WriteBytes(Folder() / badge, Png(0, 200, 0));
    for (const auto& [lang, section] : wall.items()) {
      if (!section.is_object() || !section.contains("items") || !section["items"].is_array())
        continue;
      // Entries may be broken on purpose, so each is checked before use. Names such as
      // ../../outside.png are skipped here, or the helper itself would write outside the wall's
      // folder.
      for (const auto& e : section["items"])
        if (e.is_object() && e.contains("icon") && e["icon"].is_string() &&
            PromotionalWall::IsPlainFileName(e["icon"].get<std::string>()))
          testing_support::WriteBytes(Folder() / e["icon"].get<std::string>(), Png(1, 2, 3));
      if (section.contains("moreGame") && section["moreGame"].is_object())
        testing_support::WriteBytes(Folder() / section["moreGame"]["icon"].get<std::string>(),
                                    Png(4, 5, 6));
    }
  }
  // Every file under the data folder, relative to it.
  std::set<std::string> DataFiles() const {
    // The set keeps the names sorted, as std::includes requires, and generic_string gives forward
    // slashes on each platform.
    std::set<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(rt.dataDir()))
      if (!e.is_directory()) out.insert(fs::relative(e.path(), rt.dataDir()).generic_string());
    return out;
  }

  TestRuntime rt;
  LoopbackHttpServer server;
  platform::Transform* canvas = nullptr;
  std::vector<std::string> opened;
};

TEST_F(CrossPromotionTest, TheShippedWallShowsItsGamesAndBadgesWithoutAnyAddress) {
  // No address has been set, so the check cannot finish and waiting for it would only use up the
  // time limit.
  DownloadZipResource* d = RunCheck(false);
  EXPECT_TRUE(rt.Logged("Please include the link/address"));
  EXPECT_FALSE(d->isChecked) << "no check without an address";
  MoreGamesParts parts = OpenWall();
  EXPECT_TRUE(parts.wall->isLoadDefault);
  const std::vector<Shown> expected = {{"Cupcake Cloud", "cupcake_cloud", "new"},
                                       {"Puppy Picnic", "puppy_picnic", "hot"},
                                       {"Starlight Choo-Choo", "starlight_choo_choo", ""}};
  EXPECT_EQ(Games(parts.wall), expected);
}

TEST_F(CrossPromotionTest, SameVersionDownloadsNothing) {
  // No version is stored in this test. The log line expected below shows that the local version
  // then counts as 1, so a remote 1 is not newer.
  Offer("1", Archive({{"English", Section({"a"})}}));
  DownloadZipResource* d = RunCheck();
  EXPECT_TRUE(d->isChecked);
  EXPECT_TRUE(
      rt.Logged("No updated version for cross promotion. Locale version: 1 Remote version: 1"));
  EXPECT_EQ(server.Requests("/version.txt"), 1);
  EXPECT_EQ(server.Requests("/moreGames.zip"), 0);
  EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(CrossPromotionTest, ANewerVersionIsUnpackedStoredAndRebuildsTheOpenWall) {
  // The local version 2 makes the offered 3 newer. The wall is opened before the check, so the
  // test also covers a wall already on screen being rebuilt by the download.
  Settings::SetInt(DownloadZipResource::kVersionKey, 2);
  MoreGamesParts parts = OpenWall();
  ASSERT_EQ(Names(parts.wall).size(), 3u) << "the shipped set first";
  json wall = {{"English", Section({"alpha", "beta"}, 0, "gamma")}};
  wall["English"]["items"][1]["type"] = "hot";
  // The line break after the 3 is deliberate: a version file ending in a newline still has to read
  // as 3.
  Offer("3\n", Archive(wall));
  DownloadZipResource* d = RunCheck();
  EXPECT_TRUE(d->isChecked);
  EXPECT_EQ(server.Requests("/moreGames.zip"), 1);
  EXPECT_EQ(Settings::GetInt(DownloadZipResource::kVersionKey), 3);
  EXPECT_TRUE(fs::exists(Folder() / "moregames.json"));
  EXPECT_FALSE(parts.wall->isLoadDefault);
  const std::vector<Shown> expected = {
      {"alpha", "alpha", ""}, {"beta", "beta", "hot"}, {"gamma", "gamma", ""}};
  EXPECT_EQ(Games(parts.wall), expected);
  // A second store opened on the same file reads what was written to disk, not the value the
  // running settings hold in memory.
  EXPECT_EQ(platform::SettingsStore(rt.settings().file()).GetInt(DownloadZipResource::kVersionKey),
            3)
      << "stored for the next run";
}

TEST_F(CrossPromotionTest, ADownloadThatFailsOrIsHostileKeepsTheInstalledSetAndVersion) {
  const json installed = {{"English", Section({"kept"}, 0, "")}};
  const json offered = {{"English", Section({"evil"}, 0, "")}};
  struct Case {
    const char* what;
    std::string archive;
    int status;
    const char* logged;
  };
  std::string truncated = Archive(offered);
  // A zip archive keeps its directory at the end, so cutting the file in half removes it and the
  // archive cannot be read.
  truncated.resize(truncated.size() / 2);
  // The first three archives each hold a valid wall with the game "evil" plus one forbidden entry,
  // so a partial unpack would show up as "evil" on the wall. The absolute name points into the
  // data folder, where DataFiles would find it.
  const std::vector<Case> cases = {
      {"escapes with ..", Archive(offered, {{"../pwned.txt", "x"}}), 200, "'..' in the name"},
      {"absolute name", Archive(offered, {{(rt.dataDir() / "pwned.txt").string(), "x"}}), 200,
       "absolute name"},
      {"symlink", Archive(offered, {{"link", "/", S_IFLNK | 0777}}), 200, "symbolic link"},
      {"truncated", truncated, 200, "not a readable zip archive"},
      {"not found", "", 404, "the archive did not arrive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The set and version 4 are put back for each case, so no case depends on what the one before
    // it left.
    Install(installed);
    Settings::SetInt(DownloadZipResource::kVersionKey, 4);
    Offer("5", c.archive);
    // Replaces the reply Offer has just set, because Offer has no way to give a status such as
    // 404.
    server.Serve("/moreGames.zip",
                 LoopbackHttpServer::Reply().Status(c.status).Body(c.archive).ContentType(
                     "application/zip"));
    const std::set<std::string> before = DataFiles();
    rt.ClearLogs();
    DownloadZipResource* d = RunCheck();
    EXPECT_TRUE(d->isChecked);
    EXPECT_TRUE(rt.Logged(c.logged));
    EXPECT_EQ(Settings::GetInt(DownloadZipResource::kVersionKey), 4) << "tried again next run";
    std::set<std::string> after = DataFiles();
    // The downloaded archive itself may or may not remain after a failure. It is taken out of both
    // sets so that only the other files are compared.
    after.erase("moreGames.zip");
    std::set<std::string> expected = before;
    expected.erase("moreGames.zip");
    for (const auto& f : after) EXPECT_EQ(f.find("pwned"), std::string::npos) << f;
    // Where ../pwned.txt would land depends on the folder it is resolved from. From CrossPromotion
    // it is the data folder, covered by the loop above; from the data folder it is the parent,
    // covered here.
    EXPECT_FALSE(fs::exists(rt.dataDir().parent_path() / "pwned.txt"));
    // Everything installed before must still be there. Additional files are allowed, provided none
    // has pwned in its name.
    EXPECT_TRUE(std::includes(after.begin(), after.end(), expected.begin(), expected.end()));
    MoreGamesParts parts = OpenWall();
    EXPECT_EQ(Names(parts.wall), std::vector<std::string>{"kept"});
    platform::Destroy(parts.root);
    platform::Destroy(d->gameObject());
    rt.RunFrames(1);
  }
}

TEST_F(CrossPromotionTest, AVersionThatIsNoNumberOrNoNetworkChangesNothing) {
  // "3.5" and "4 5" begin with a number above the local version, so reading only the leading
  // digits would start a download. The last value has twenty digits and does not fit in 64 bits.
  for (const char* version : {"", "three", "3.5", "4 5", "99999999999999999999"}) {
    SCOPED_TRACE(version);
    Offer(version, Archive({{"English", Section({"a"})}}));
    DownloadZipResource* d = RunCheck();
    EXPECT_TRUE(d->isChecked);
    EXPECT_EQ(server.Requests("/moreGames.zip"), 0);
    platform::Destroy(d->gameObject());
    rt.RunFrames(1);
  }
  platform::Network::SetReachableOverride(0);
  Offer("9", Archive({{"English", Section({"a"})}}));
  // The server has already counted the requests of the loop above, so the test compares with this
  // count and not with 0.
  const int asked = server.Requests("/version.txt");
  DownloadZipResource* d = RunCheck(false);
  EXPECT_FALSE(d->isChecked) << "skipped without network";
  EXPECT_EQ(server.Requests("/version.txt"), asked);
}

TEST_F(CrossPromotionTest, TheDeviceLanguageChoosesTheSectionAndEnglishIsTheFallback) {
  Install({{"English", Section({"en1", "en2"}, 0, "")}, {"German", Section({"de1"}, 0, "")}});
  struct Case {
    const char* language;
    std::vector<std::string> names;
    bool fellBack;
  };
  const Case cases[] = {{"French", {"en1", "en2"}, true},
                        {"German", {"de1"}, false},
                        {"English", {"en1", "en2"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    rt.ClearLogs();
    MoreGamesParts parts = OpenWall(c.language);
    EXPECT_EQ(Names(parts.wall), c.names);
    EXPECT_EQ(rt.Logged(std::string("The language: ") + c.language +
                        " was not found. English is now default."),
              c.fellBack);
    platform::Destroy(parts.root);
    rt.RunFrames(1);
  }
  // With neither French nor the English fallback in the file, there is no section left to show:
  // the wall opens empty and the file is reported as invalid.
  Install({{"German", Section({"de1"}, 0, "")}});
  rt.ClearLogs();
  MoreGamesParts parts = OpenWall("French");
  EXPECT_TRUE(rt.Logged("Invalid JSON file"));
  EXPECT_TRUE(Names(parts.wall).empty());
}

TEST_F(CrossPromotionTest, NumberOfShownItemsPicksThatManyDifferentGamesBeforeTheMoreGame) {
  const std::vector<std::string> five = {"g1", "g2", "g3", "g4", "g5"};
  struct Case {
    json shown;
    bool all;
  };
  // Of five games, 2 gives two picks plus the more game, three in all. 0, the full count 5 and the
  // larger 9 show all five, and so do values that are not whole numbers, "two" and 2.5.
  const Case cases[] = {{2, false}, {0, true}, {5, true}, {9, true}, {"two", true}, {2.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.dump());
    json section = Section(five, 0, "more");
    section["numberOfShownItems"] = c.shown;
    Install({{"English", section}});
    MoreGamesParts parts = OpenWall();
    const std::vector<std::string> names = Names(parts.wall);
    if (c.all) {
      std::vector<std::string> expected = five;
      expected.push_back("more");
      EXPECT_EQ(names, expected) << "all in file order";
    } else {
      // Fatal, because the lines below index three names. The picks are random, so only their
      // being different and coming from the list can be checked.
      ASSERT_EQ(names.size(), 3u);
      EXPECT_NE(names[0], names[1]);
      for (int i = 0; i < 2; ++i)
        EXPECT_NE(std::find(five.begin(), five.end(), names[static_cast<size_t>(i)]), five.end());
      EXPECT_EQ(names[2], "more");
    }
    platform::Destroy(parts.root);
    rt.RunFrames(1);
  }
}

TEST_F(CrossPromotionTest, EmptyItemsLeaveTheWallAndRebuildingAddsTheMoreGameAgain) {
  Install({{"English", Section({}, 0, "more")}});
  MoreGamesParts parts = OpenWall();
  EXPECT_EQ(Names(parts.wall), std::vector<std::string>{"more"});
  // With no items, loading again leaves the existing children in place and still adds the more
  // game, hence two of them. In the rebuild test, where the new file has items, the old games were
  // gone.
  parts.wall->LoadWall();
  EXPECT_EQ(Names(parts.wall), (std::vector<std::string>{"more", "more"}));
}

TEST_F(CrossPromotionTest, BrokenEntriesAndUnsafeIconNamesLeaveTheRestOfTheWall) {
  json section = Section({"good"}, 0, "");
  json& items = section["items"];
  items.push_back({{"name", "no icon"}, {"type", "new"}, {"downloadAndroid", "https://x.test"}});
  items.push_back(
      {{"name", "escape"}, {"icon", "../../outside.png"}, {"downloadAndroid", "https://x.test"}});
  items.push_back(
      {{"name", "folder"}, {"icon", "sub/icon.png"}, {"downloadAndroid", "https://x.test"}});
  items.push_back(
      {{"name", "missing"}, {"icon", "missing.png"}, {"downloadAndroid", "https://x.test"}});
  items.push_back(42);
  items.push_back(Entry("also good", "new"));
  Install({{"English", section}});
  // Install wrote a picture for this entry as well, so it has to go for the icon to be missing.
  fs::remove(Folder() / "missing.png");
  testing_support::WriteBytes(rt.dataDir() / "outside.png", Png(9, 9, 9));
  rt.ClearLogs();
  MoreGamesParts parts = OpenWall();
  EXPECT_EQ(Names(parts.wall), (std::vector<std::string>{"good", "also good"}));
  EXPECT_TRUE(rt.Logged("refused the picture name '../../outside.png'"));
  EXPECT_TRUE(rt.Logged("refused the picture name 'sub/icon.png'"));
  EXPECT_TRUE(rt.Logged("Problem with one of the elements."));

  // A section without its keys shows nothing and says so; the wall still opens.
  Install({{"English", json::object()}});
  // Cleared before each opening, so a message left by the previous broken file cannot satisfy the
  // next check.
  rt.ClearLogs();
  MoreGamesParts empty = OpenWall();
  EXPECT_TRUE(Names(empty.wall).empty());
  EXPECT_TRUE(rt.Logged("has no 'items'"));
  // Not JSON at all.
  testing_support::WriteBytes(Folder() / "moregames.json", "<html>oops</html>");
  rt.ClearLogs();
  OpenWall();
  EXPECT_TRUE(rt.Logged("Invalid JSON file"));
  // Nested without end: refused before anything walks it, in a short line.
  testing_support::WriteBytes(
      Folder() / "moregames.json",
      R"({"English":{"items":)" + std::string(100000, '[') + std::string(100000, ']') + "}}");
  rt.ClearLogs();
  OpenWall();
  EXPECT_TRUE(rt.Logged("Invalid JSON file: the text is nested more than 8 levels deep"));
  // The file holds 200,000 brackets. The limit on each log line shows that the message does not
  // quote the text it refused.
  for (const auto& line : rt.logs()) EXPECT_LT(line.text.size(), 300u);
}

TEST_F(CrossPromotionTest, AGameOpensItsPageOnlyAfterTheGrownUpHoldsTheButton) {
  json section = Section({"web"}, 0, "");
  section["items"].push_back({{"name", "script"},
                              {"type", ""},
                              {"icon", "script.png"},
                              {"downloadAndroid", "javascript:alert(1)"}});
  Install({{"English", section}});
  testing_support::WriteBytes(Folder() / "script.png", Png(7, 7, 7));
  MoreGamesParts parts = OpenWall();
  // The index is the position in the file: 0 is the game from Section with an https address, 1 the
  // appended one with the javascript address.
  auto entry = [&](int i) {
    return parts.wall->transform()->GetChild(i)->gameObject()->GetComponent<platform::Button>();
  };
  entry(1)->onClick.Raise();
  EXPECT_FALSE(parts.gate->isAsking()) << "not a web address: no gate, nothing opened";
  EXPECT_TRUE(rt.Logged("'javascript:alert(1)' is not an http or https address"));

  entry(0)->onClick.Raise();
  ASSERT_TRUE(parts.gate->isAsking());
  EXPECT_TRUE(opened.empty());
  const platform::Vector3 hold = parts.gate->holdButton->transform()->position();
  // Let go after two seconds: nothing, and the count starts over.
  rt.PointerDown({hold.x, hold.y});
  // Two seconds are too short and 3.2 are enough. held() back at 0 after letting go shows that the
  // second press has to last the full time by itself.
  rt.RunSeconds(2.0f);
  rt.PointerUp({hold.x, hold.y});
  rt.RunFrames(2);
  EXPECT_TRUE(opened.empty());
  EXPECT_FLOAT_EQ(parts.gate->held(), 0);
  rt.PointerDown({hold.x, hold.y});
  rt.RunSeconds(3.2f);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/games/web"});
  EXPECT_FALSE(parts.gate->isAsking());
  rt.PointerUp({hold.x, hold.y});
  rt.RunFrames(1);

  // The link buttons go through the same gate; the close button gives up.
  parts.links->ios->onClick.Raise();
  ASSERT_TRUE(parts.gate->isAsking());
  parts.gate->closeButton->onClick.Raise();
  EXPECT_FALSE(parts.gate->isAsking());
  // Longer than the hold that opened a page above, so a gate still counting after being closed
  // would have added a second address.
  rt.RunSeconds(3.5f);
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace

namespace {

TEST_F(CrossPromotionTest, MoreGamesThanTheWindowHoldsScrollIntoView) {
  std::vector<std::string> nine;
  for (int i = 1; i <= 9; ++i) nine.push_back("g" + std::to_string(i));
  Install({{"English", Section(nine, 0, "")}});
  MoreGamesParts parts = OpenWall();
  ASSERT_EQ(Names(parts.wall).size(), 9u);
  auto* content = platform::RectTransform::Of(parts.wall->gameObject());
  auto* view = platform::RectTransform::Of(parts.wall->transform()->parent()->gameObject());
  EXPECT_GT(content->rect().height, view->rect().height) << "three rows in a two-row window";
  // Taken before the drag, as the content's own position is what scrolling changes.
  const platform::Vector3 start = parts.wall->transform()->position();
  const platform::Vector3 at = view->transform()->position();
  rt.PointerDown({at.x, at.y - 200});
  rt.RunFrames(1);
  // Ten steps of 30 move the pointer 300 upwards, from 200 below the window's position to 100
  // above it, where it is released. The check asks for a shift of more than 100, so the content
  // need not follow the pointer exactly.
  for (int i = 1; i <= 10; ++i) {
    rt.PointerMove({at.x, at.y - 200 + 30.0f * static_cast<float>(i)});
    rt.RunFrames(1);
  }
  rt.PointerUp({at.x, at.y + 100});
  rt.RunSeconds(1.0f);
  EXPECT_GT(parts.wall->transform()->position().y, start.y + 100) << "dragged up";
  EXPECT_TRUE(opened.empty()) << "a drag is no press";
  EXPECT_FALSE(parts.gate->isAsking());
}

}  // namespace
