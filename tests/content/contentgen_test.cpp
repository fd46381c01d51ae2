// The content generator's runner: what it rebuilds, what it keeps, what it removes and what it
// refuses, driven with small families of the test's own in a temporary folder.
#include <gtest/gtest.h>
#include <png.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>

#include "output.h"

// Fontconfig (behind cairo's text for the contact sheet's labels) keeps its caches until the
// process ends; that is not a leak of ours, so the leak checker is told to ignore it.
extern "C" const char* __lsan_default_suppressions() {
  // Each line is one rule: "leak:" and a text that LeakSanitizer looks for in the function, source
  // file and module names of a leak's stack.
  return "leak:libfontconfig.so\n";
}

namespace {

namespace fs = std::filesystem;
using contentgen::Families;
using contentgen::Registry;
using contentgen::RunOptions;
using contentgen::RunResult;

// The list behind Families() is shared by all tests of the process, so a family added here stays
// registered until SetUp or TearDown clears it.
void AddFamily(contentgen::Family family) {
  Families().push_back(std::move(family));
}

// A file that cannot be opened reads as an empty string, not as an error, so comparing with
// non-empty text also proves that the file exists. Binary mode keeps the byte count exact, which
// the sound test needs.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An output stream does not create folders, so the parents are made first. The stream is a
// temporary and closes at the end of its statement, so the whole text is on disk before the next
// Run.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class ContentgenTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run side by side out of each other's
    // folders. The removal below clears what an interrupted run with the same id may have left.
    root_ =
        fs::temp_directory_path() / ("contentgen_test_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(source());
    // Any family still registered would add its own jobs to the exact counts the tests expect.
    Families().clear();
  }
  void TearDown() override {
    Families().clear();
    fs::remove_all(root_);
  }

  fs::path source() const { return root_ / "content"; }
  fs::path out() const { return root_ / "built"; }

  // Every call uses the same folders, so a second Run in one test meets the outputs the first one
  // left. That is how the tests tell a rebuild from an output that is up to date.
  RunResult Run() {
    RunOptions options;
    options.sourceDir = source();
    options.outputDir = out();
    options.sheet = root_ / "review" / "sheet.png";
    options.jobs = 2;
    return contentgen::Run(options);
  }

  // A family of text jobs whose recipes the test can change between runs.
  void TextFamily(std::vector<std::pair<std::string, std::string>>* jobs) {
    // The callback holds the pointer, not a copy of the list, so each Run registers what the
    // vector contains at that moment. The vector must outlive the last Run of the test.
    AddFamily({"texts", "1",
               [jobs](Registry& r) {
                 for (const auto& [output, text] : *jobs) r.AddText(output, text);
               },
               ""});
  }

  fs::path root_;
};

TEST_F(ContentgenTest, RebuildsOnlyWhatChanged) {
  std::vector<std::pair<std::string, std::string>> jobs = {{"A/one.txt", "1"}, {"A/two.txt", "2"}};
  TextFamily(&jobs);
  RunResult first = Run();
  EXPECT_EQ(first.built, 2);
  EXPECT_EQ(first.failed, 0);
  EXPECT_EQ(Read(out() / "A/two.txt"), "2");

  RunResult again = Run();
  EXPECT_EQ(again.built, 0);
  EXPECT_EQ(again.upToDate, 2);

  // Only the text changes while the output path stays, so one job must be rebuilt and the other
  // left alone.
  jobs[1].second = "two";
  RunResult changed = Run();
  EXPECT_EQ(changed.built, 1);
  EXPECT_EQ(changed.upToDate, 1);
  EXPECT_EQ(Read(out() / "A/two.txt"), "two");

  // An output deleted by hand comes back even though its recipe did not change.
  fs::remove(out() / "A/one.txt");
  EXPECT_EQ(Run().built, 1);
  EXPECT_EQ(Read(out() / "A/one.txt"), "1");
}

TEST_F(ContentgenTest, InputFileChangesRebuildTheirOutput) {
  Write(source() / "records/Config/game.json", R"({"Time": 30})");
  AddFamily({"records", "1",
             [this](Registry& r) {
               r.AddRecord("Config/game.json", source() / "records/Config/game.json");
             },
             ""});
  EXPECT_EQ(Run().built, 1);
  EXPECT_EQ(Run().built, 0);
  // The job is registered with the same two paths as before and the new text is as long as the old
  // one, 12 bytes, so only the content of the input file tells the runs apart.
  Write(source() / "records/Config/game.json", R"({"Time": 45})");
  EXPECT_EQ(Run().built, 1);
  EXPECT_EQ(Read(out() / "Config/game.json"), R"({"Time": 45})");
}

TEST_F(ContentgenTest, BrokenRecordFailsAndKeepsTheShippedOne) {
  const fs::path record = source() / "records/Config/game.json";
  Write(record, R"({"Time": 30})");
  Families().push_back(
      {"records", "1", [record](Registry& r) { r.AddRecord("Config/game.json", record); }, ""});
  ASSERT_EQ(Run().built, 1);

  // The object is never closed, so this is not valid JSON.
  Write(record, R"({"Time": 30,)");
  RunResult broken = Run();
  EXPECT_EQ(broken.failed, 1);
  EXPECT_EQ(Read(out() / "Config/game.json"), R"({"Time": 30})");
  // The failure is not remembered as done: fixing the record builds it on the next run.
  EXPECT_EQ(Run().failed, 1);
  // The value is 31 and not the earlier 30, so the mended record differs from the output still in
  // place and really has to be built.
  Write(record, R"({"Time": 31})");
  RunResult fixed = Run();
  EXPECT_EQ(fixed.failed, 0);
  EXPECT_EQ(fixed.built, 1);
}

TEST_F(ContentgenTest, RemovesOnlyItsOwnOutputsThatNoFamilyMakesAnyMore) {
  std::vector<std::pair<std::string, std::string>> jobs = {{"A/keep.txt", "k"}, {"A/old.txt", "o"}};
  TextFamily(&jobs);
  Run();
  // No family ever registered this file. Being in the output folder without a job must not be
  // enough to get a file removed.
  Write(out() / "A/notes.txt", "written by hand");
  jobs.pop_back();
  RunResult result = Run();
  EXPECT_EQ(result.removed, 1);
  EXPECT_FALSE(fs::exists(out() / "A/old.txt"));
  EXPECT_TRUE(fs::exists(out() / "A/keep.txt"));
  EXPECT_EQ(Read(out() / "A/notes.txt"), "written by hand");
}

TEST_F(ContentgenTest, RefusesOutputsOutsideTheContentFolderAndDuplicates) {
  // Joined to the output folder, "../escape.txt" and "A/../../escape.txt" both lead to
  // root_/escape.txt, which is checked at the end. Backslashes separate folders only on some
  // systems, yet that path must be refused everywhere.
  const std::vector<std::string> bad = {
      "../escape.txt", "/tmp/escape.txt", "A/../../escape.txt", "A\\..\\escape.txt", "",
      "_manifest.tsv", "A/./b.txt"};
  std::vector<std::pair<std::string, std::string>> jobs;
  for (const auto& path : bad) jobs.emplace_back(path, "x");
  jobs.emplace_back("A/twice.txt", "first");
  jobs.emplace_back("A/twice.txt", "second");
  TextFamily(&jobs);
  RunResult result = Run();
  // Seven bad paths and the second "A/twice.txt" make 8 failures. The first "A/twice.txt" is the
  // single job built, and its text must survive.
  EXPECT_EQ(result.failed, static_cast<int>(bad.size()) + 1);
  EXPECT_EQ(result.built, 1);
  EXPECT_EQ(Read(out() / "A/twice.txt"), "first");
  EXPECT_FALSE(fs::exists(root_ / "escape.txt"));
  EXPECT_FALSE(fs::exists("/tmp/escape.txt"));
}

TEST_F(ContentgenTest, RendersPicturesAtTheirSizeAndDrawsTheContactSheet) {
  AddFamily({"pictures", "1",
             [](Registry& r) {
               r.AddSvg("P/dot.png", 64, 32,
                        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 32'>"
                        "<circle cx='32' cy='16' r='12' fill='#FF6FA8'/></svg>");
               // The broken drawing shares a family with the good one to show that one failure
               // neither stops the other job nor leaves a file behind.
               r.AddSvg("P/broken.png", 16, 16, "<svg not really");
             },
             ""});
  RunResult result = Run();
  EXPECT_EQ(result.built, 1);
  EXPECT_EQ(result.failed, 1);
  EXPECT_FALSE(fs::exists(out() / "P/broken.png"));

  // libpng wants the struct zeroed and its version set before the first call. The format is chosen
  // after the header is read but before PNG_IMAGE_SIZE, which depends on it: 64 x 32 x 4 = 8192
  // bytes.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (out() / "P/dot.png").c_str()));
  EXPECT_EQ(image.width, 64u);
  EXPECT_EQ(image.height, 32u);
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  // Row 16, column 32 is the circle's centre: (16 * 64 + 32) * 4 = byte 4224, with red at offset 0
  // and alpha at offset 3.
  const png_byte* centre = &pixels[(16 * 64 + 32) * 4];
  EXPECT_EQ(centre[0], 0xFF);
  EXPECT_EQ(centre[3], 0xFF);
  EXPECT_EQ(pixels[3], 0);  // the corner stays transparent
  // The review sheet goes where it was asked to, never into the content.
  EXPECT_TRUE(fs::exists(root_ / "review" / "sheet.png"));
  EXPECT_FALSE(fs::exists(out() / "_contact_sheet.png"));
}

TEST_F(ContentgenTest, SoundsArePeakNormalised) {
  AddFamily({"sounds", "1",
             [](Registry& r) {
               r.AddWav("S/tone.wav", "tone", [] {
                 // The peak is 0.25 in absolute value, so everything is scaled by 0.7079 / 0.25,
                 // about 2.83. It is negative on purpose: a search for the largest signed value
                 // would find 0.1 instead.
                 return std::vector<float>{0.f, 0.1f, -0.25f, 0.05f};
               });
             },
             ""});
  ASSERT_EQ(Run().built, 1);
  const std::string wav = Read(out() / "S/tone.wav");
  // A 44-byte header, then four samples of two bytes each.
  ASSERT_EQ(wav.size(), 44u + 8u);
  auto sample = [&](int i) {
    // Samples are little-endian. Going through uint8_t stops a low byte of 0x80 or more from being
    // sign-extended over the high byte; the outer cast then restores the sample's sign.
    return static_cast<int16_t>(static_cast<uint8_t>(wav[44 + 2 * i]) |
                                static_cast<uint8_t>(wav[45 + 2 * i]) << 8);
  };
  // The loudest sample lands on -3 dBFS; the others keep their proportions.
  EXPECT_NEAR(sample(2), -0.7079 * 32767, 2);
  // 0.1 is 0.4 of the peak, so about 9278 is expected; the tolerance of 2 steps allows for
  // rounding.
  EXPECT_NEAR(sample(1), 0.7079 * 32767 * 0.4, 2);
}

}  // namespace
