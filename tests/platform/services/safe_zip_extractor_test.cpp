/*
 * Feeds hand-made zip archives to SafeZipExtractor and checks that a good one replaces the
 * installed folder whole, while a refused one leaves the installed files in place, logs its reason
 * and drops no stray file. Each fixture test starts from a small installed set, writes an archive
 * beside it and passes it to Extract, and ExpectRefused gathers the checks that the refusals
 * share. The bad archives cover names, sizes, damage, entry counts and a swap that was
 * interrupted. The last test asks the name check directly.
 */
#include "platform/services/safe_zip_extractor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "support/test_runtime.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;
using platform::SafeZipExtractor;
using testing_support::ReadBytes;
using testing_support::TestRuntime;
using testing_support::WriteBytes;
using testing_support::WriteZip;
using testing_support::ZipEntry;

// Every regular file and link under `root`, relative to it.
std::set<std::string> FilesUnder(const fs::path& root) {
  // A sorted set makes the comparison independent of the order in which the directory is walked.
  std::set<std::string> out;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    // is_directory() follows links, so a link to a folder would be passed over without the second
    // test.
    if (!it->is_directory() || it->is_symlink())
      out.insert(fs::relative(it->path(), root).generic_string());
  }
  return out;
}

// An installed set in root/CrossPromotion, and archives written beside it.
class SafeZipExtractorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = rt.dataDir() / "zip";
    folder = root / "CrossPromotion";
    fs::create_directories(folder / "icons");
    WriteBytes(folder / "moregames.json", "installed");
    // The good archive has no file of this name, which lets a test tell a full replacement from a
    // merge.
    WriteBytes(folder / "icons" / "old.png", "old icon");
  }

  // Calls with the default name write to the same path, so a loop over many archives leaves one
  // file under root. The check is an EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  fs::path Archive(const std::vector<ZipEntry>& entries, const char* name = "moreGames.zip") {
    const fs::path file = root / name;
    EXPECT_TRUE(WriteZip(file, entries)) << "libzip would not write the test archive";
    return file;
  }

  // The archive was refused with `reason` in the log, the installed set is as it was and
  // nothing but the installed set and the archive lies anywhere under root.
  void ExpectRefused(SafeZipExtractor& x, const fs::path& archive, const std::string& reason) {
    // One test may refuse many archives, and an earlier refusal in the log would otherwise satisfy
    // the checks below.
    rt.ClearLogs();
    EXPECT_FALSE(x.Extract(archive, folder));
    EXPECT_NE(x.error().find(reason), std::string::npos) << x.error();
    EXPECT_TRUE(rt.Logged("SafeZipExtractor: refused")) << "each refusal is logged";
    EXPECT_TRUE(rt.Logged(reason));
    // An exact set catches both files that escaped into root and leftovers of the unpacking. Empty
    // folders would not show, since FilesUnder lists files and links.
    const std::set<std::string> expected = {archive.filename().string(),
                                            "CrossPromotion/moregames.json",
                                            "CrossPromotion/icons/old.png"};
    EXPECT_EQ(FilesUnder(root), expected);
    EXPECT_EQ(ReadBytes(folder / "moregames.json"), "installed");
  }

  TestRuntime rt;
  fs::path root, folder;
};

TEST_F(SafeZipExtractorTest, AGoodArchiveReplacesTheInstalledSetWhole) {
  // Covers a folder entry, a file inside that folder and a file of 70000 bytes in one archive.
  const fs::path zip = Archive({{"moregames.json", R"({"English":{}})"},
                                {"icons/", ""},
                                {"icons/game1.png", "png bytes"},
                                {"hot.png", std::string(70000, 'h')}});
  SafeZipExtractor x;
  ASSERT_TRUE(x.Extract(zip, folder)) << x.error();
  EXPECT_EQ(x.error(), "");
  EXPECT_EQ(ReadBytes(folder / "moregames.json"), R"({"English":{}})");
  EXPECT_EQ(ReadBytes(folder / "icons" / "game1.png"), "png bytes");
  EXPECT_EQ(ReadBytes(folder / "hot.png"), std::string(70000, 'h'));
  const std::set<std::string> expected = {"moreGames.zip", "CrossPromotion/moregames.json",
                                          "CrossPromotion/icons/game1.png",
                                          "CrossPromotion/hot.png"};
  EXPECT_EQ(FilesUnder(root), expected) << "the old icon went, no staging folder is left";
}

TEST_F(SafeZipExtractorTest, EntriesThatWouldLandOutsideTheFolderAreRefused) {
  // The absolute name points into root, so a file written there would show up in the listing of
  // ExpectRefused.
  const std::string outside = (root / "pwned.txt").string();
  const ZipEntry good{"moregames.json", "{}"};
  struct Case {
    const char* what;
    std::vector<ZipEntry> entries;
    const char* reason;
  };
  // Most rows put a good entry first, so one bad name must refuse the whole archive.
  // "icons/../../pwned.txt" climbs out of icons and then out of CrossPromotion, ending at
  // root/pwned.txt. The link row must fail on the link itself, before the file that goes through
  // it matters. Names that differ only in letter case would overwrite each other on a file system
  // that ignores case.
  const std::vector<Case> cases = {
      {"relative ..", {good, {"../pwned.txt", "x"}}, "'..' in the name"},
      {".. deeper", {good, {"icons/../../pwned.txt", "x"}}, "'..' in the name"},
      {"absolute path", {good, {outside, "x"}}, "absolute name"},
      {"symlink then a file through it",
       {{"link", root.string(), S_IFLNK | 0777}, {"link/pwned.txt", "x"}},
       "symbolic link"},
      {"backslash", {good, {"..\\pwned.txt", "x"}}, "backslash"},
      {"drive letter", {good, {"C:/pwned.txt", "x"}}, "drive letter"},
      {"drive letter, no slash", {good, {"c:pwned.txt", "x"}}, "drive letter"},
      {"a name that is .", {good, {".", "x"}}, "'.' in the name"},
      {"a . step", {good, {"./pwned.txt", "x"}}, "'.' in the name"},
      {"an empty name", {good, {"", "x"}}, "empty name"},
      {"an empty step", {good, {"icons//pwned.txt", "x"}}, "empty step"},
      {"case differs on the way", {{"Icons/a.png", "x"}, {"icons/b.png", "y"}}, "letter case"},
      {"case differs in the name", {{"hot.png", "x"}, {"HOT.png", "y"}}, "letter case"},
      {"a device file", {{"dev", "", S_IFCHR | 0644}}, "not a plain file"},
  };
  SafeZipExtractor x;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefused(x, Archive(c.entries), c.reason);
  }
}

TEST_F(SafeZipExtractorTest, ZipBombsStopTheUnpackingAtTheLimits) {
  SafeZipExtractor::Limits limits;
  // 1 << 20 is 1048576 and 3 << 20 is 3145728, the figures expected in the messages below.
  limits.maxEntryBytes = 1 << 20;
  limits.maxTotalBytes = 3 << 20;
  SafeZipExtractor x(limits);
  // One entry that blows up from a few kilobytes to 64 MiB.
  ExpectRefused(x, Archive({{"moregames.json", "{}"}, {"bomb.png", std::string(64 << 20, '\0')}}),
                "more than 1048576");
  // Each entry small enough, all of them together too big.
  std::vector<ZipEntry> many;
  // Each part has 900 * 1024 = 921600 bytes, under the limit for one entry. Three make 2764800 and
  // the fourth brings the total to 3686400, past 3145728.
  for (int i = 0; i < 5; ++i)
    many.push_back({"part" + std::to_string(i) + ".png", std::string(900 << 10, 'z')});
  ExpectRefused(x, Archive(many), "more than 3145728 bytes in all");

  // A header that hides the size: the bytes are counted as they come out.
  const fs::path liar = Archive({{"bomb.png", std::string(4 << 20, '\0')}});
  std::string bytes = ReadBytes(liar);
  // Well under the limit, so a check of the declared size would let the entry pass although 4 MiB
  // come out of it.
  const std::uint32_t small = 1000;
  // The fixed offset 22 below is right only if the file begins with a local header.
  ASSERT_EQ(bytes.compare(0, 4, "PK\3\4"), 0);
  // memcpy writes in the byte order of the host, while zip fields are little-endian, so this patch
  // needs a little-endian machine.
  std::memcpy(&bytes[22], &small, 4);  // local header: uncompressed size
  const size_t central = bytes.find("PK\1\2");
  ASSERT_NE(central, std::string::npos);
  std::memcpy(&bytes[central + 24], &small, 4);  // central directory: uncompressed size
  WriteBytes(liar, bytes);
  rt.ClearLogs();
  EXPECT_FALSE(x.Extract(liar, folder));
  EXPECT_NE(x.error().find("unpacks to more than 1048576 bytes"), std::string::npos) << x.error();
  EXPECT_TRUE(rt.Logged("SafeZipExtractor: refused"));
  EXPECT_FALSE(fs::exists(folder / "bomb.png"));
  EXPECT_EQ(ReadBytes(folder / "moregames.json"), "installed");
}

TEST_F(SafeZipExtractorTest, TruncatedOrCorruptArchivesLeaveTheInstalledSetAlone) {
  SafeZipExtractor x;
  const std::vector<ZipEntry> entries = {
      {"moregames.json", std::string(5000, 'j')},
      {"game1.png", std::string(20000, 'p'), S_IFREG | 0644, true}};
  const fs::path zip = Archive(entries);
  // Kept in memory because the file at this path is overwritten again and again, and the last case
  // needs the undamaged bytes.
  const std::string whole = ReadBytes(zip);

  // A zip keeps its directory at the end, so the first half has lost it.
  WriteBytes(zip, whole.substr(0, whole.size() / 2));
  ExpectRefused(x, zip, "not a readable zip archive");
  WriteBytes(zip, "");
  ExpectRefused(x, zip, "not a readable zip archive");
  WriteBytes(zip, "this is an error page, not an archive");
  ExpectRefused(x, zip, "not a readable zip archive");

  // The stored picture's bytes damaged in the middle: its checksum no longer matches.
  std::string damaged = whole;
  // The run can be found only because this entry is stored uncompressed. Changing one byte inside
  // it leaves all lengths the same, so nothing but the checksum can tell.
  const size_t at = damaged.find(std::string(100, 'p'));
  ASSERT_NE(at, std::string::npos);
  damaged[at + 50] = 'X';
  WriteBytes(zip, damaged);
  ExpectRefused(x, zip, "damaged");
}

TEST_F(SafeZipExtractorTest, TenThousandEntriesAreRefusedBeforeAnyIsWritten) {
  std::vector<ZipEntry> entries;
  // The entries are empty, so the count has to be the reason and not a size limit.
  for (int i = 0; i < 10000; ++i) entries.push_back({"e" + std::to_string(i), "", S_IFREG | 0644});
  SafeZipExtractor x;
  ExpectRefused(x, Archive(entries), "10000 entries, more than the 1000 allowed");
}

TEST_F(SafeZipExtractorTest, ASwapCutShortIsMendedBeforeTheNextArchive) {
  // A crash between moving the installed set aside and putting the new one in place.
  fs::rename(folder, root / "CrossPromotion.old");
  fs::create_directories(root / "CrossPromotion.staging");
  WriteBytes(root / "CrossPromotion.staging" / "half.png", "half");
  SafeZipExtractor x;
  // A refused archive installs nothing, so the files ExpectRefused finds must come from the
  // mending: the installed set is back from CrossPromotion.old and half.png is gone.
  ExpectRefused(x, Archive({{"../pwned.txt", "x"}}), "'..'");
}

TEST(SafeZipExtractorNames, PlainNamesAndFoldersPass) {
  // Dots are allowed as part of a longer step, as in "..a" or "a..", and a slash at the end marks
  // a folder.
  for (const char* name : {"moregames.json", "icons/a.png", "icons/", "a.b.c", "..a", "a..",
                           "deep/er/still/x.png", ".hidden"}) {
    std::string why;
    EXPECT_TRUE(SafeZipExtractor::IsSafeName(name, why)) << name << ": " << why;
  }
  for (const char* name : {"/", "//x", "a/./b", "a/../b", "..", "x\ty", "icons\\a.png"}) {
    // Fresh for each name, so a reason left from the name before cannot pass the check for a
    // non-empty one.
    std::string why;
    EXPECT_FALSE(SafeZipExtractor::IsSafeName(name, why)) << name;
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
