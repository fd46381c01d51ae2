// Persistent key-value store for ints, floats and texts. Values are kept in memory; a change
// reaches the disk at the latest SaveIfDue() after kSaveDelay (the host calls it every frame) or
// at once with Save(). Each save is a crash-safe replace that first keeps the file it replaces as
// the last good generation ("<file>.good").
//
// Reading: a missing file is a first start (or, when only the last good generation is there, that
// generation is loaded). A file that cannot be read (no permission, an I/O error) is left as it is:
// the reason is logged and play goes on with defaults in memory, never written over it. A damaged
// file is kept under a name of its own that no later fault reuses, the last good generation is
// loaded, and every entry of the damaged file that is still whole is taken over it; what could
// not be read is logged.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/storage/settings_file.h"

namespace platform {

class SettingsStore {
 public:
  using Clock = std::chrono::steady_clock;
  // How long a change may wait for the next save (changes in a burst share one write).
  static constexpr Clock::duration kSaveDelay = std::chrono::milliseconds(500);
  // How long a failed save waits before SaveIfDue tries again.
  static constexpr Clock::duration kRetryDelay = std::chrono::seconds(2);

  SettingsStore() = default;
  explicit SettingsStore(std::filesystem::path file) { Open(std::move(file)); }
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Loads the file (see above). An empty path keeps the store in memory only.
  void Open(std::filesystem::path file);
  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path goodFile() const;

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  // A value that is not a finite number is refused (logged) and the stored one kept.
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the file when anything changed. Returns false when the write failed or the store
  // may not write (an unreadable file it must not replace).
  bool Save();
  // Save() once the oldest unsaved change is kSaveDelay old (or a failed save waited
  // kRetryDelay). Returns false only when a save was tried and failed.
  bool SaveIfDue(Clock::time_point now = Clock::now());
  bool dirty() const { return dirty_; }
  size_t size() const { return values_.size(); }
  // False when the file could not be read and is left alone: changes then stay in memory.
  bool writable() const { return writable_; }

  // The store of the running game (set by whoever owns it); null when none.
  static SettingsStore* Current();
  static void SetCurrent(SettingsStore* store);

 private:
  void Changed();
  void Recover(const settings_file::Decoded& damaged);
  bool KeepGoodGeneration(std::string& why);

  std::filesystem::path file_;
  SettingsValues values_;
  bool dirty_ = false;
  bool writable_ = true;
  bool notWritableLogged_ = false;
  // The file on disk is a whole generation this store read or wrote (its text is `onDisk_`).
  bool fileIsGood_ = false;
  std::string onDisk_;
  Clock::time_point changedAt_{};
  Clock::time_point retryAt_{};
};

// Static access to the store of the running game, for game code that keeps no handle to it.
class Settings {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void Save();
};

}  // namespace platform
