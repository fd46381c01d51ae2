// Photos are never lost or broken by a crash: the booth's OK is pressed in a child process, which
// is then killed with SIGKILL at a random moment while the two files are being written. Over 200
// kills every photo file in the folders must be a whole, readable PNG, and the gallery must list
// no temporary file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/storage/data_folder.h"
#include "scenes/gallery/gallery_controller.h"
#include "scenes/gallery/gallery_scene_builder.h"
#include "scenes/photo/capture_scene.h"
#include "scenes/photo/photo_album.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using salon::PhotoAlbum;
using testing_support::TestRuntime;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A photo with detail everywhere, so encoding it takes as long as a real one.
Image BusyPhoto(unsigned seed) {
  Image photo(558, 900, 3);
  std::mt19937 rng(seed);
  for (auto& p : photo.pixels) p = static_cast<std::uint8_t>(rng() & 0xFF);
  return photo;
}

// The child: the booth's OK handler over the shared folder, then the game goes on running.
[[noreturn]] void KeepPhotoThenRun(const fs::path& data, int ready, unsigned seed) {
  {
    TestRuntime rt;
    DataFolder::Set(data);
    auto* capture = GameObject::Create("CaptureScene")->AddComponent<salon::CaptureScene>();
    rt.RunFrames(1);
    capture->tmpTexture1 = BusyPhoto(seed);
    capture->OKClick(nullptr);
    const char c = 'k';
    if (::write(ready, &c, 1) != 1) _exit(3);
    rt.RunFrames(120);
  }  // the runtime's end waits for the writers
  _exit(0);
}

struct Round {
  pid_t pid;
  int readFd;
};

Round StartChild(const fs::path& data, unsigned seed) {
  int fds[2];
  if (::pipe(fds) != 0) return {-1, -1};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    KeepPhotoThenRun(data, fds[1], seed);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

bool WaitForOk(const Round& r) {
  char c = 0;
  const bool ok = ::read(r.readFd, &c, 1) == 1;
  ::close(r.readFd);
  return ok;
}

TEST(PhotoCrashTest, KillsRightAfterOkNeverLeaveABrokenPhotoOrAListedTemporaryFile) {
  std::string tmpl = (fs::temp_directory_path() / "salon-crash-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path data = tmpl;

  // One round left alone: how long OK takes until both files are there.
  const Round first = StartChild(data, 1);
  ASSERT_GT(first.pid, 0);
  ASSERT_TRUE(WaitForOk(first));
  const auto okAt = Clock::now();
  const PhotoAlbum album(data);
  while (album.AllPhotos().empty() || !fs::exists(album.SmallFile(album.AllPhotos().front())) ||
         !fs::exists(album.NormalFile(album.AllPhotos().front())))
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  const auto writeUs =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - okAt).count();
  int status = 0;
  ::waitpid(first.pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // 200 kills at random moments from the press to a little after the writes usually end.
  std::mt19937 rng(20261225);
  std::uniform_int_distribution<long> delay(0, writeUs + writeUs / 4);
  int killedDuringWrite = 0;
  for (int round = 0; round < 200; ++round) {
    const Round r = StartChild(data, static_cast<unsigned>(round + 2));
    ASSERT_GT(r.pid, 0);
    ASSERT_TRUE(WaitForOk(r));
    const size_t before = album.AllPhotos().size();
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(r.pid, SIGKILL);
    ::waitpid(r.pid, &status, 0);
    const auto names = album.AllPhotos();
    if (names.size() == before || !fs::exists(album.NormalFile(names.back())) ||
        !fs::exists(album.SmallFile(names.back())))
      ++killedDuringWrite;
  }
  EXPECT_GT(killedDuringWrite, 20) << "the kills must land while the photo is being written";

  // Every file under a photo's name is whole.
  int photos = 0;
  for (const fs::path& folder : {album.normalFolder(), album.smallFolder()}) {
    const bool small = folder == album.smallFolder();
    for (const std::string& name : PhotoAlbum::List(folder)) {
      const auto picture = ReadPng(folder / name, 3);
      ASSERT_TRUE(picture.has_value()) << (folder / name);
      EXPECT_EQ(picture->width, small ? 139 : 558);
      EXPECT_EQ(picture->height, small ? 225 : 900);
      ++photos;
    }
  }
  EXPECT_GT(photos, 0);

  // The gallery lists photos only.
  {
    TestRuntime rt;
    DataFolder::Set(data);
    salon::RegisterGalleryScene(rt.scenes());
    rt.LoadScene(salon::kGallerySceneName);
    rt.RunFrames(3);
    auto* gallery = FindObjectOfType<salon::GalleryController>();
    ASSERT_NE(gallery, nullptr);
    EXPECT_FALSE(gallery->images.empty());
    std::vector<std::string> listed;
    for (const auto& cell : gallery->images) {
      ASSERT_TRUE(cell);
      EXPECT_TRUE(PhotoAlbum::ParseName(cell->name()).has_value()) << cell->name();
      listed.push_back(cell->name());
    }
    // Every whole photo can be seen, also one whose small file the kill prevented.
    for (const std::string& name : PhotoAlbum::List(album.normalFolder()))
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
  }
  std::error_code ec;
  fs::remove_all(data, ec);
}

}  // namespace
