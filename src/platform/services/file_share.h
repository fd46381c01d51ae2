// Handing a file on to the player's other programs. A desktop has no share sheet: the game copies
// the file's full path to the clipboard (to paste into a mail or a chat) and asks the desktop to
// open the folder that holds it ("gio open", else "xdg-open"). Programs are started directly with
// their arguments, never through a shell command line, so no file name is ever read as a command.
//
//   FileShare share;                                   // the desktop's clipboard and opener
//   auto result = share.Share("/home/ann/.local/share/hair-salon/Normal/1_1.png");
//   ShowToast(result.message);
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class FileShare {
 public:
  // Starts a program (argv[0] looked up in PATH) without waiting for it; false when it could not
  // be started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  using CopyText = std::function<bool(const std::string& text)>;

  struct Result {
    bool copiedPath = false;
    bool openedFolder = false;
    std::string message;  // a short line to show the player
  };

  // The system clipboard and SpawnDetached.
  FileShare();
  FileShare(Launcher launcher, CopyText copyText);

  // Shares one existing file. A missing file shares nothing and says so.
  Result Share(const std::filesystem::path& file) const;

  // posix_spawnp of argv with the standard streams on /dev/null; the child is reaped on a
  // thread of its own so it leaves no zombie.
  static bool SpawnDetached(const std::vector<std::string>& argv);

 private:
  Launcher launcher_;
  CopyText copyText_;
};

}  // namespace platform
