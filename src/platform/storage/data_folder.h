// The app's private persistent folder (settings, saves, photos) and the file primitives every
// saved file goes through.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// What the data folder is chosen from: the environment, the home folder the system's account
// list gives this user, the system's temporary folder and the user's number.
struct FolderEnvironment {
  std::function<std::string(const char*)> variable;  // "" when not set
  std::string accountHome;
  std::filesystem::path systemTemp = "/tmp";
  unsigned user = 0;
  static FolderEnvironment System();
};

class DataFolder {
 public:
  // The folder, created when missing. Defaults to the per-user data folder of the platform; empty
  // when no folder could be found at all (the reason is logged once): nothing is saved then.
  static std::filesystem::path Path();
  static void Set(const std::filesystem::path& folder);
  // The platform's per-user folder for this app ($XDG_DATA_HOME/hair-salon, else
  // ~/.local/share/hair-salon from HOME or the account list), else a folder of this user under the
  // temporary folder. Empty when none of them can be created; `why` then says what was tried and
  // why each failed, and `note` says when a fallback was taken.
  static std::filesystem::path DefaultPath(const FolderEnvironment& env, std::string* why = nullptr,
                                           std::string* note = nullptr);
};

// Whether a file could be read: Missing only when it does not exist; anything else that stops
// the read (no permission, a folder in its place, an I/O error) is Failed, with the system's
// reason.
enum class ReadStatus { Ok, Missing, Failed };
ReadStatus ReadFileStatus(const std::filesystem::path& file, std::string& out,
                          std::string* why = nullptr);

// Writes a whole file so that a crash leaves either the old or the new content: a temporary file
// of a name no other writer uses, flushed to disk, renamed over the old one, then the folder
// flushed so the rename itself survives a power cut. Returns false (and logs why) on failure;
// the old content is then untouched.
bool WriteFileAtomic(const std::filesystem::path& file, const std::string& bytes);
bool ReadFile(const std::filesystem::path& file, std::string& out);
// Creates `file` (which must not exist yet), writes the bytes and flushes them to disk, checking
// every step; on failure the partial file is removed and `why` holds the step and the system's
// reason.
bool WriteNewFileDurably(const std::filesystem::path& file, const std::string& bytes,
                         std::string* why = nullptr);
// Flushes a folder's entries (renames, new files) to disk.
bool SyncFolder(const std::filesystem::path& folder, std::string* why = nullptr);
// Moves a damaged file out of the way under "<file>.<word>-<seconds>-<process>[-n]", a name no
// earlier kept file has, so a second fault never overwrites the first one's bytes. False (errno
// says why) when the file could not be moved; it is then where it was.
bool KeepAsideUnderUniqueName(const std::filesystem::path& file, const std::string& word,
                              std::filesystem::path& aside);
// A fresh temporary name beside `file` ("<file>.tmp-<process>-<n>").
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file);
// Whether a file name is one of those temporaries (or the older fixed "<file>.tmp").
bool IsTemporaryName(const std::string& fileName);
// Removes the temporaries an interrupted write left in the folder and its subfolders; returns
// how many. Only safe while no other copy of the game writes there (see InstanceLock).
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace platform
