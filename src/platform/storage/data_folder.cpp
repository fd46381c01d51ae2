/*
 * Chooses the folder that progress is kept in and supplies the file operations for reading,
 * replacing and setting aside what is stored there. DataFolder::Path resolves the folder once,
 * trying DefaultPath's candidates in order, and keeps the answer in globals under a mutex.
 * WriteFileAtomic chains the smaller steps: TemporaryNameFor picks a name, WriteNewFileDurably
 * fills and flushes that file, a rename puts it in place and SyncFolder flushes the folder. That
 * order matters, because a rename before the flush could leave the final name on incomplete
 * content after a power cut. IsTemporaryName must keep matching the names TemporaryNameFor makes,
 * or RemoveLeftoverTemporaries would miss them.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/core/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Guards gFolder and gResolved together. gTempCounter is atomic, so making a temporary name does
// not take this lock.
std::mutex gMutex;
fs::path gFolder;
bool gResolved = false;
std::atomic<unsigned> gTempCounter{0};

std::string SystemReason(int error) {
  return std::strerror(error);
}

// A folder we can keep files in: created when missing, a directory, writable.
bool Usable(const fs::path& folder, std::string& why) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    why = folder.string() + ": " + ec.message();
    return false;
  }
  if (!fs::is_directory(folder, ec)) {
    why = folder.string() + ": not a folder";
    return false;
  }
  // Creating a file in a folder needs both write and search permission, so write permission alone
  // is not enough.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    why = folder.string() + ": " + SystemReason(errno);
    return false;
  }
  return true;
}

std::string HomeFromPasswordFile() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry is reported by a null `found` with a zero return, so both are checked.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir)
    return "";
  // pw_dir points into `buffer`, so it has to be copied into the returned string before the buffer
  // goes.
  return found->pw_dir;
}

ReadStatus Fail(int error, const fs::path& file, std::string* why) {
  if (why) *why = SystemReason(error);
  (void)file;
  // Only ENOENT counts as Missing. A refusal such as EACCES is Failed, so callers can tell an
  // absent file from one that exists but cannot be read.
  return error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
}
}  // namespace

FolderEnvironment FolderEnvironment::System() {
  FolderEnvironment env;
  env.variable = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return v ? v : "";
  };
  env.accountHome = HomeFromPasswordFile();
  env.user = ::getuid();
  return env;
}

// Collects candidates in order of preference, then returns the first one that Usable accepts.
// Relative or unset paths never become candidates: XDG_DATA_HOME "data" is skipped, while "/d"
// gives "/d/hair-salon". `reasons` gathers each failure on the way and ends up in `note` on
// success or in `why` when nothing works.
fs::path DataFolder::DefaultPath(const FolderEnvironment& env, std::string* why,
                                 std::string* note) {
  struct Candidate {
    fs::path folder;
    std::string fallbackNote;
  };
  std::vector<Candidate> candidates;
  std::string reasons;
  auto variable = [&](const char* name) { return env.variable ? env.variable(name) : ""; };
  if (const std::string x = variable("XDG_DATA_HOME"); fs::path(x).is_absolute())
    candidates.push_back({fs::path(x) / "hair-salon", ""});
  // A bad HOME is recorded only when XDG_DATA_HOME gave no candidate, since otherwise HOME was not
  // needed for the first choice.
  if (const std::string h = variable("HOME"); fs::path(h).is_absolute())
    candidates.push_back({fs::path(h) / ".local" / "share" / "hair-salon", ""});
  else if (candidates.empty())
    reasons = h.empty() ? "HOME is not set" : "HOME is not a full path";
  // A home of "/" is not a personal folder, so it is left out.
  if (fs::path(env.accountHome).is_absolute() && env.accountHome != "/")
    candidates.push_back({fs::path(env.accountHome) / ".local" / "share" / "hair-salon", ""});
  // The temporary folder keeps progress only until it is cleaned, so it is the last resort.
  const std::string user = "hair-salon-" + std::to_string(env.user);
  const std::string temporary = "progress is kept in a temporary folder";
  if (const std::string t = variable("TMPDIR"); fs::path(t).is_absolute())
    candidates.push_back({fs::path(t) / user, temporary});
  if (fs::path(env.systemTemp).is_absolute())
    candidates.push_back({fs::path(env.systemTemp) / user, temporary});

  for (size_t i = 0; i < candidates.size(); ++i) {
    std::string reason;
    if (Usable(candidates[i].folder, reason)) {
      if (note) {
        note->clear();
        // Stays empty when the first choice simply worked. With HOME unset and the account's home
        // usable, `reasons` already holds "HOME is not set", so the note is written although the
        // first candidate succeeded.
        if (!reasons.empty() || !candidates[i].fallbackNote.empty())
          *note = "Data folder " + candidates[i].folder.string() + " is used (" +
                  (reasons.empty() ? std::string("the usual one is not available") : reasons) +
                  (candidates[i].fallbackNote.empty() ? "" : "; " + candidates[i].fallbackNote) +
                  ")";
      }
      return candidates[i].folder;
    }
    reasons += (reasons.empty() ? "" : "; ") + reason;
  }
  if (why) *why = reasons.empty() ? std::string("no folder to try") : reasons;
  return {};
}

fs::path DataFolder::Path() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (!gResolved) {
    // Set before the search, so a failed search is neither repeated nor logged again; later calls
    // return the empty path.
    gResolved = true;
    std::string why, note;
    gFolder = DefaultPath(FolderEnvironment::System(), &why, &note);
    if (gFolder.empty())
      Log::Error("No folder to keep progress in (" + why + "); playing without saving");
    else if (!note.empty())
      Log::Warning(note);
  }
  // Runs on every call, so a folder deleted while the game runs comes back. An error is ignored
  // here and shows up when a file is written.
  if (!gFolder.empty()) {
    std::error_code ec;
    fs::create_directories(gFolder, ec);
  }
  return gFolder;
}

void DataFolder::Set(const fs::path& folder) {
  std::lock_guard<std::mutex> lock(gMutex);
  gFolder = folder;
  // Marks the folder as resolved, so Path never searches for a default afterwards, even when
  // `folder` is empty.
  gResolved = true;
}

bool KeepAsideUnderUniqueName(const fs::path& file, const std::string& word, fs::path& aside) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  // The suffix -n is added only after a clash: word "bad" at second 1000 in process 42 gives
  // "save.bad-1000-42", then "save.bad-1000-42-1". After 1000 taken names it gives up.
  for (int n = 0; n < 1000; ++n) {
    aside = file;
    aside += "." + word + "-" + std::to_string(stamp) + "-" + std::to_string(::getpid()) +
             (n ? "-" + std::to_string(n) : "");
    // A hard link never replaces an existing name, so no earlier damaged file is lost.
    if (::link(file.c_str(), aside.c_str()) == 0) {
      // Between link and unlink the bytes have both names, so stopping there loses nothing. If the
      // old name cannot be removed, the new one is taken back and the file stays where it was.
      if (::unlink(file.c_str()) == 0) return true;
      ::unlink(aside.c_str());
      return false;
    }
    if (errno == EEXIST) continue;
    // No hard links on this file system: rename to a name that is not taken.
    std::error_code ec;
    if (fs::exists(aside, ec)) continue;
    return ::rename(file.c_str(), aside.c_str()) == 0;
  }
  return false;
}

fs::path TemporaryNameFor(const fs::path& file) {
  fs::path tmp = file;
  // The process number separates running copies and the counter separates threads and repeated
  // writes: the first name for "save" in process 42 is "save.tmp-42-1".
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++gTempCounter);
  return tmp;
}

bool IsTemporaryName(const std::string& name) {
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) return true;
  const auto at = name.rfind(".tmp-");
  // A name that begins with ".tmp-" has no file name in front of it, so it is not one of ours.
  if (at == std::string::npos || at == 0) return false;
  // ".tmp-<digits>-<digits>"
  const std::string rest = name.substr(at + 5);
  const auto dash = rest.find('-');
  // Both numbers must be present. For "save.tmp-42-1" `rest` is "42-1" and the dash is at 2; "42-"
  // and "-1" are refused, and a second dash fails the digit check below.
  if (dash == std::string::npos || dash == 0 || dash + 1 >= rest.size()) return false;
  for (size_t i = 0; i < rest.size(); ++i)
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
  return true;
}

int RemoveLeftoverTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return 0;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || !IsTemporaryName(it->path().filename().string())) continue;
    std::error_code rm;
    // remove returns false without an error when the file has already gone; that is neither
    // counted nor logged.
    if (fs::remove(it->path(), rm)) {
      ++removed;
    } else if (rm) {
      Log::Warning("Leftover temporary file " + it->path().string() +
                   " could not be removed: " + rm.message());
    }
  }
  if (removed > 0)
    Log::Info("Removed " + std::to_string(removed) +
              " temporary file(s) an interrupted write left");
  return removed;
}

bool SyncFolder(const fs::path& folder, std::string* why) {
  // A bare file name has an empty parent path, which means the current folder.
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (why) *why = SystemReason(errno);
    return false;
  }
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
  if (!ok && why) *why = SystemReason(errno);
  ::close(fd);
  return ok;
}

bool WriteNewFileDurably(const fs::path& file, const std::string& bytes, std::string* why) {
  auto fail = [&](const char* step, int error) {
    if (why) *why = std::string(step) + ": " + SystemReason(error);
    ::unlink(file.c_str());
    return false;
  };
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  // Returns without `fail`, whose unlink would delete a file that was already there: O_EXCL makes
  // open fail when the name exists.
  if (fd < 0) {
    if (why) *why = std::string("creating the file: ") + SystemReason(errno);
    return false;
  }
  size_t off = 0;
  // One write may take only part of the bytes: if 600 of 1000 are accepted, the next round asks
  // for the remaining 400. A signal before any byte was written just repeats the call.
  while (off < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // errno is saved first because close may overwrite it. A return of 0 sets no errno, so it is
      // reported as a full disk to keep the loop from spinning.
      const int error = n < 0 ? errno : ENOSPC;
      ::close(fd);
      return fail("writing", error);
    }
    off += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail("flushing to disk", error);
  }
  // Some file systems report a failed write only on close, so this result counts too.
  if (::close(fd) != 0) return fail("closing", errno);
  return true;
}

bool WriteFileAtomic(const fs::path& file, const std::string& bytes) {
  std::error_code ec;
  // An error here is not checked, because creating the temporary file then fails and reports the
  // reason.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const fs::path tmp = TemporaryNameFor(file);
  std::string why;
  if (!WriteNewFileDurably(tmp, bytes, &why)) {
    Log::Error("Could not write '" + file.string() + "' (" + why +
               "); the previous content is kept");
    return false;
  }
  // The temporary file is in the same folder as the target, so the rename stays on one file system
  // and replaces the old file in one step.
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    Log::Error("Could not write '" + file.string() + "' (replacing: " + SystemReason(errno) +
               "); the previous content is kept");
    ::unlink(tmp.c_str());
    return false;
  }
  // Only a warning: the new content is already in place, so the write still counts as done.
  if (!SyncFolder(file.parent_path(), &why))
    Log::Warning("The folder of '" + file.string() + "' could not be flushed: " + why);
  return true;
}

ReadStatus ReadFileStatus(const fs::path& file, std::string& out, std::string* why) {
  out.clear();
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(errno, file, why);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return Fail(error, file, why);
  }
  // Opening a folder read-only succeeds, so it has to be refused here.
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    return Fail(EISDIR, file, why);
  }
  // The size is only a hint for the allocation; the loop reads until end of file, so a file that
  // changes length meanwhile is still read to its end.
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      // Drops what was read so far, so a failed read never hands out half a file.
      out.clear();
      return Fail(error, file, why);
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return ReadStatus::Ok;
}

bool ReadFile(const fs::path& file, std::string& out) {
  return ReadFileStatus(file, out) == ReadStatus::Ok;
}

}  // namespace platform
