/*
 * Checks the export of a saved picture into the user's pictures folder: finding the folder, making
 * a usable file name, and copying without replacing anything. The first part is text parsing and
 * environment lookup, the second is pure string work, and the ExportTest fixture runs real copies
 * inside the runtime's data folder. Names are numbered from a pattern, and the first free number
 * wins.
 */
#include "platform/services/picture_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_runtime.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing_support::TestRuntime;

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes the parent folders first, since an ofstream does not create them. The stream is a
// temporary, so the file is closed when the statement ends.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

struct UserDirsCase {
  const char* text;
  const char* expected;  // "" for nothing
};

class UserDirsTest : public ::testing::TestWithParam<UserDirsCase> {};

TEST_P(UserDirsTest, ReadsThePicturesEntry) {
  const auto dir = PicturesDirFromUserDirs(GetParam().text, "/home/ann");
  // An empty expectation means the parser must return nothing at all, not an empty path. The
  // streamed dir->string() is only evaluated when the check fails, which is when dir holds a
  // value.
  if (std::string(GetParam().expected).empty())
    EXPECT_FALSE(dir.has_value()) << dir->string();
  else
    EXPECT_EQ(dir.value_or(""), fs::path(GetParam().expected));
}

// The accepted rows show the rules: $HOME is replaced by the given home, spaces around the entry
// are ignored, a slash at the end is dropped, and of two entries the last one counts. The rejected
// ones yield nothing rather than a half-expanded path.
INSTANTIATE_TEST_SUITE_P(
    Entries, UserDirsTest,
    ::testing::Values(
        UserDirsCase{"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                     "/home/ann/Bilder"},
        UserDirsCase{"# comment\n  XDG_PICTURES_DIR = \"/media/photos/\"  \n", "/media/photos"},
        UserDirsCase{"XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ann"},
        UserDirsCase{"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/ann/B"},
        UserDirsCase{"XDG_PICTURES_DIR=\"Pictures\"\n", ""},         // relative
        UserDirsCase{"XDG_PICTURES_DIR=$HOME/Pictures\n", ""},       // no quotes
        UserDirsCase{"XDG_PICTURES_DIR=\"$HOMEX/Pictures\"\n", ""},  // another variable
        UserDirsCase{"XDG_PICTURES_DIR=\"$HOME/$USER\"\n", ""},
        UserDirsCase{"#XDG_PICTURES_DIR=\"/x\"\nXDG_MUSIC_DIR=\"/m\"\n", ""},
        UserDirsCase{"", ""}));

TEST(PicturesFolderTest, UserDirsFirstThenPicturesInHome) {
  TestRuntime rt;
  const fs::path home = rt.dataDir() / "home";
  const char* oldHome = std::getenv("HOME");
  // Copied into a string because the pointer from getenv may no longer be valid after setenv.
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  // No user-dirs file exists yet under the new home, so the plain Pictures folder is the answer.
  EXPECT_EQ(PicturesFolder(), home / "Pictures");
  Write(home / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  EXPECT_EQ(PicturesFolder(), home / "Fotos");
  // The file in the old home is still there, so this also shows that XDG_CONFIG_HOME takes
  // precedence over .config.
  setenv("XDG_CONFIG_HOME", (rt.dataDir() / "cfg").c_str(), 1);
  Write(rt.dataDir() / "cfg" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/pics\"\n");
  EXPECT_EQ(PicturesFolder(), fs::path("/srv/pics"));
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", savedHome.c_str(), 1);
}

struct NameCase {
  const char* in;
  const char* out;
};

class SafeFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeFileNameTest, StaysOnePlainName) {
  EXPECT_EQ(SafeFileName(GetParam().in), GetParam().out);
}

// Characters that cannot go in a name become underscores, and dots or spaces at the front are
// dropped. So ../../etc/passwd turns into _.._etc_passwd, and a name with nothing left becomes
// picture. Accents and emoji stay.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileNameTest,
    ::testing::Values(NameCase{"My img 1.png", "My img 1.png"},
                      NameCase{"../../etc/passwd", "_.._etc_passwd"},
                      NameCase{"/abs/x.png", "_abs_x.png"}, NameCase{"a\nb\tc.png", "a_b_c.png"},
                      NameCase{"..", "picture"}, NameCase{"", "picture"},
                      NameCase{" .hidden.png", "hidden.png"},
                      NameCase{"a:b*c?d\"e<f>g|h\\i.png", "a_b_c_d_e_f_g_h_i.png"},
                      NameCase{"Fée 🌸.png", "Fée 🌸.png"}));

TEST(SafeFileNameTest, LongNamesKeepTheirExtension) {
  // 304 bytes are cut to 200 by shortening the stem: 196 letters and the four of the extension.
  const std::string name = SafeFileName(std::string(300, 'a') + ".png");
  EXPECT_EQ(name.size(), 200u);
  EXPECT_EQ(name.substr(name.size() - 4), ".png");
}

TEST(NumberedFileNameTest, FillsThePatternOrNumbersBeforeTheExtension) {
  EXPECT_EQ(NumberedFileName("My img {0}.png", 3), "My img 3.png");
  EXPECT_EQ(NumberedFileName("photo.png", 2), "photo 2.png");
  // The finished name is cleaned as well, so a slash in the pattern cannot lead out of the album.
  EXPECT_EQ(NumberedFileName("{0}/../x.png", 1), "1_.._x.png");
}

// The order of the members matters: source and album are built from rt.dataDir(), so rt has to be
// declared first. The album is not created here, which leaves that to the export.
class ExportTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  fs::path source = rt.dataDir() / "Normal" / "1_1.png";
  fs::path album = rt.dataDir() / "Pictures" / "Gallerys";
  void SetUp() override { Write(source, "PNG bytes of the photo"); }
};

TEST_F(ExportTest, CopiesIntoANewAlbumUnderTheFirstFreeName) {
  const ExportResult first = ExportPicture(source, album, "My img {0}.png");
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.file, album / "My img 1.png");
  EXPECT_EQ(Slurp(first.file), "PNG bytes of the photo");
  const ExportResult second = ExportPicture(source, album, "My img {0}.png");
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(second.file, album / "My img 2.png");
  // Nothing else is left in the album: no temporary copy.
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(album)) ++files;
  EXPECT_EQ(files, 2);
}

TEST_F(ExportTest, NeverReplacesAFileAlreadyThere) {
  Write(album / "My img 1.png", "someone else's picture");
  Write(album / "My img 2.png", "another one");
  const ExportResult result = ExportPicture(source, album, "My img {0}.png");
  ASSERT_TRUE(result.ok);
  // Numbers 1 and 2 are taken, so the search goes on to 3.
  EXPECT_EQ(result.file, album / "My img 3.png");
  EXPECT_EQ(Slurp(album / "My img 1.png"), "someone else's picture");
  EXPECT_EQ(Slurp(album / "My img 2.png"), "another one");
}

TEST_F(ExportTest, FailuresAreReportedAndLeaveNothingBehind) {
  const ExportResult missing = ExportPicture(rt.dataDir() / "nope.png", album, "My img {0}.png");
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.error.empty());
  Write(album / "My img 1.png", "taken");
  // One try allows only number 1, which is taken, so the export must give up and not overwrite it.
  const ExportResult full = ExportPicture(source, album, "My img {0}.png", /*maxTries=*/1);
  EXPECT_FALSE(full.ok);
  EXPECT_EQ(Slurp(album / "My img 1.png"), "taken");
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(album)) ++files;
  EXPECT_EQ(files, 1) << "the temporary copy is gone";
  // An album path that is a file cannot be made.
  Write(rt.dataDir() / "blocked", "x");
  // A regular file stands where the album's parent folder should be, so creating the album fails
  // and the export reports it.
  EXPECT_FALSE(ExportPicture(source, rt.dataDir() / "blocked" / "Gallerys", "a.png").ok);
}

}  // namespace
