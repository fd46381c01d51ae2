// Persistent key-value store for ints, floats and texts. Values are kept in memory and written
// by Save() with a crash-safe replace. An unreadable file is moved aside and the store starts
// empty.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

class SettingsStore {
 public:
  SettingsStore() = default;
  explicit SettingsStore(std::filesystem::path file) { Open(std::move(file)); }
  ~SettingsStore();

  // Loads the file (missing is fine: empty store).
  void Open(std::filesystem::path file);
  const std::filesystem::path& file() const { return file_; }

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the file when anything changed. Returns false when the write failed.
  bool Save();
  bool dirty() const { return dirty_; }
  size_t size() const { return values_.size(); }

  // The store of the running game (set by whoever owns it); null when none.
  static SettingsStore* Current();
  static void SetCurrent(SettingsStore* store);

 private:
  struct Value {
    enum class Kind { Int, Float, Text } kind = Kind::Int;
    int i = 0;
    float f = 0;
    std::string s;
  };
  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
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
