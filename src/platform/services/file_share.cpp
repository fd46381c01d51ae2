/*
 * Shares a file by copying its full path and opening its folder, then words a message for what
 * worked. Share goes through two replaceable functions, one that copies text and one that starts a
 * program; the default constructor fills them with the system clipboard and SpawnDetached. The two
 * steps are independent, so one can fail and the other still help the player.
 */
#include "platform/services/file_share.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <utility>

#include "platform/core/log.h"
#include "platform/services/clipboard.h"

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

FileShare::FileShare()
    : FileShare(&FileShare::SpawnDetached,
                [](const std::string& text) { return Clipboard::SetText(text); }) {}

FileShare::FileShare(Launcher launcher, CopyText copyText)
    : launcher_(std::move(launcher)), copyText_(std::move(copyText)) {}

FileShare::Result FileShare::Share(const fs::path& file) const {
  Result result;
  std::error_code ec;
  // The error_code form reports trouble such as an unreadable folder as false instead of throwing.
  // A folder is refused too, as it is not a regular file.
  if (file.empty() || !fs::is_regular_file(file, ec)) {
    result.message = "There is no photo to share.";
    Log::Error("Share: no file at '" + file.string() + "'");
    return result;
  }
  // Made absolute because the pasted path must make sense outside the game's working directory;
  // normalising turns "/a/b/../c.png" into "/a/c.png".
  const fs::path full = fs::absolute(file, ec).lexically_normal();
  result.copiedPath = copyText_ && copyText_(full.string());
  // The folder, as its own argument: the opener gets a path, never a command line.
  const std::string folder = full.parent_path().string();
  // The second opener is tried when the first could not be started. True means that a program
  // started, not that the folder is known to have opened.
  result.openedFolder =
      launcher_ && (launcher_({"gio", "open", folder}) || launcher_({"xdg-open", folder}));
  if (result.copiedPath && result.openedFolder)
    result.message = "The photo's folder is open, and its place is copied: paste it to share.";
  else if (result.copiedPath)
    result.message = "The photo's place is copied: paste it to share.";
  else if (result.openedFolder)
    result.message = "The photo's folder is open: share it from there.";
  else
    result.message = "The photo is kept at " + full.string();
  Log::Info("Share: " + result.message);
  return result;
}

bool FileShare::SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // posix_spawnp wants non-const pointers. They point into argv's strings, which outlive the call,
  // and the list has to end with a null.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Gives the child /dev/null for input, output and errors, so it neither reads the game's
  // terminal nor writes to it.
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    Log::Warning("Share: could not start " + argv[0]);
    return false;
  }
  // The wait blocks until the child exits, so it gets its own detached thread; the pid is captured
  // by value because this function returns long before.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace platform
