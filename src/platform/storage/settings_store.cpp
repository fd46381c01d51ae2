/*
 * Keeps settings in a map in memory and moves them between that map and one file, with a second
 * generation beside it to fall back on. Opening ends in one of three ways: the text decodes whole,
 * a fallback or a merge supplies the values, or the store goes on in memory without write access.
 * Setters only mark the store dirty; a later save encodes the whole map and replaces the file. The
 * static functions at the end forward to whichever store is current.
 */
#include "platform/storage/settings_store.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Not owned: whoever sets it keeps the store alive, and the store's destructor clears it.
SettingsStore* gCurrent = nullptr;

// Lists at most `max` keys for a log line: three keys a, b, c with max 2 give 'a', 'b' and 1 more.
std::string Quoted(const std::vector<std::string>& keys, size_t max) {
  std::string out;
  for (size_t i = 0; i < keys.size() && i < max; ++i) out += (i ? ", '" : "'") + keys[i] + "'";
  if (keys.size() > max) out += " and " + std::to_string(keys.size() - max) + " more";
  return out;
}
}  // namespace

SettingsStore* SettingsStore::Current() {
  return gCurrent;
}
void SettingsStore::SetCurrent(SettingsStore* store) {
  gCurrent = store;
}

// Clears the global pointer only when it points here, so another current store stays in place.
// Pending changes are not written; they need a Save() before this.
SettingsStore::~SettingsStore() {
  if (gCurrent == this) gCurrent = nullptr;
}

// The suffix is added to the full name (x.json gives x.json.good), so both files share a folder
// and a rename can replace one with the other.
fs::path SettingsStore::goodFile() const {
  fs::path g = file_;
  g += ".good";
  return g;
}

// Drops the values and unsaved changes of any file opened before. `fileIsGood_` turns true here
// only for an intact file, which decides whether the next save may turn that file into the good
// copy.
void SettingsStore::Open(fs::path file) {
  file_ = std::move(file);
  values_.clear();
  dirty_ = false;
  writable_ = true;
  notWritableLogged_ = false;
  fileIsGood_ = false;
  onDisk_.clear();
  if (file_.empty()) return;
  std::string text, why;
  switch (ReadFileStatus(file_, text, &why)) {
    case ReadStatus::Failed:
      writable_ = false;
      Log::Error("Settings file '" + file_.string() + "' cannot be read (" + why +
                 "); playing on defaults in memory, and the file is left as it is");
      return;
    case ReadStatus::Missing: {
      std::string good, goodWhy;
      const ReadStatus g = ReadFileStatus(goodFile(), good, &goodWhy);
      if (g == ReadStatus::Failed) {
        writable_ = false;
        Log::Error("Settings file '" + goodFile().string() + "' cannot be read (" + goodWhy +
                   "); playing on defaults in memory, and the file is left as it is");
      } else if (g == ReadStatus::Ok) {
        auto d = settings_file::Decode(good);
        values_ = std::move(d.values);
        Log::Warning("Settings file '" + file_.string() + "' is missing; its last good copy (" +
                     std::to_string(values_.size()) + " entries) was loaded");
        // Marked as changed so that the next save creates the main file again. `fileIsGood_` is
        // still false, so that save leaves the good copy alone.
        Changed();
      }
      return;  // else a first start
    }
    case ReadStatus::Ok:
      break;
  }
  auto decoded = settings_file::Decode(text);
  if (decoded.intact) {
    values_ = std::move(decoded.values);
    fileIsGood_ = true;
    onDisk_ = std::move(text);
    return;
  }
  Recover(decoded);
}

void SettingsStore::Recover(const settings_file::Decoded& damaged) {
  Log::Error("Settings file '" + file_.string() + "' is damaged, partly unreadable (" +
             damaged.problem + ")");
  fs::path aside;
  if (KeepAsideUnderUniqueName(file_, "broken", aside)) {
    Log::Error("The damaged settings file is kept as '" + aside.string() + "'");
  } else {
    // Without a kept copy the damaged file is the only evidence left, so saving is turned off for
    // this store.
    writable_ = false;
    Log::Error("The damaged settings file could not be kept aside (" +
               std::string(std::strerror(errno)) +
               "); playing on what could be read, without saving over it");
  }
  // The last good generation first, then every whole entry of the newer, damaged file over it.
  std::string good;
  settings_file::Decoded base;
  const bool haveGood = ReadFileStatus(goodFile(), good) == ReadStatus::Ok;
  if (haveGood) {
    base = settings_file::Decode(good);
    if (!base.intact) {
      fs::path goodAside;
      if (writable_ && KeepAsideUnderUniqueName(goodFile(), "broken", goodAside))
        Log::Error("The last good settings copy is damaged too (" + base.problem + "); kept as '" +
                   goodAside.string() + "'");
    }
  }
  values_ = base.values;
  // Counts entries found only in the good copy: with a, b, c there and b, d in the damaged file,
  // this is 2 and the merged map holds 4.
  int fromGood = 0;
  for (const auto& [key, v] : base.values)
    if (!damaged.values.count(key)) ++fromGood;
  for (const auto& [key, v] : damaged.values) values_[key] = v;
  std::vector<std::string> lost, older;
  std::set<std::string> named;
  for (const auto& key : damaged.unreadableKeys) {
    // A key may be listed twice but is reported once. The merge is already done, so a key present
    // in `values_` has a value to fall back on, and the others are lost.
    if (!named.insert(key).second) continue;
    (values_.count(key) ? older : lost).push_back(key);
  }
  std::string summary = "Settings recovered: " + std::to_string(damaged.values.size()) +
                        " entries from the damaged file, " + std::to_string(fromGood) +
                        " from the last good copy" + (haveGood ? "" : " (there is none)");
  if (damaged.unreadable > 0)
    summary += "; " + std::to_string(damaged.unreadable) + " entries did not read";
  Log::Error(summary);
  if (!older.empty())
    Log::Warning("Settings entries back at their last good value: " + Quoted(older, 8));
  if (!lost.empty()) Log::Error("Settings entries lost: " + Quoted(lost, 8));
  // Unreadable lines without a recoverable key: 5 unreadable with 3 keys listed logs 2.
  if (damaged.unreadable > static_cast<int>(damaged.unreadableKeys.size()))
    Log::Error(
        std::to_string(damaged.unreadable - static_cast<int>(damaged.unreadableKeys.size())) +
        " damaged settings entries had no readable name");
  Changed();
}

// The stored kind must match: a value set as a float reads here as the default, with no
// conversion.
int SettingsStore::GetInt(const std::string& key, int d) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind != SettingsValue::Kind::Int) return d;
  return it->second.i;
}

float SettingsStore::GetFloat(const std::string& key, float d) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind != SettingsValue::Kind::Float) return d;
  return it->second.f;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& d) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind != SettingsValue::Kind::Text) return d;
  return it->second.s;
}

// The time is taken only at the first change since the last successful save, so a steady stream of
// changes cannot keep pushing the save back.
void SettingsStore::Changed() {
  if (!dirty_) changedAt_ = Clock::now();
  dirty_ = true;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  SettingsValue v;
  v.kind = SettingsValue::Kind::Int;
  v.i = value;
  values_[key] = std::move(v);
  Changed();
}

void SettingsStore::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    Log::Warning("Setting '" + key + "' was given a value that is not a number; kept as it was");
    return;
  }
  SettingsValue v;
  v.kind = SettingsValue::Kind::Float;
  v.f = value;
  values_[key] = std::move(v);
  Changed();
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  SettingsValue v;
  v.kind = SettingsValue::Kind::Text;
  v.s = value;
  values_[key] = std::move(v);
  Changed();
}

bool SettingsStore::HasKey(const std::string& key) const {
  return values_.count(key) > 0;
}

// Deleting an absent key leaves the store as it was and causes no write.
void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) Changed();
}

void SettingsStore::DeleteAll() {
  values_.clear();
  Changed();
}

bool SettingsStore::KeepGoodGeneration(std::string& why) {
  // The file about to be replaced is a whole generation: it becomes the last good one.
  const fs::path good = goodFile();
  const fs::path tmp = TemporaryNameFor(good);
  // A hard link gives the current file a second name without copying it, and the main name never
  // disappears meanwhile. Where linking fails, the remembered text is written out instead.
  if (::link(file_.c_str(), tmp.c_str()) != 0 && !WriteNewFileDurably(tmp, onDisk_, &why)) {
    why = "keeping the last good copy, " + why;
    return false;
  }
  if (::rename(tmp.c_str(), good.c_str()) != 0) {
    why = std::string("keeping the last good copy: ") + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

// The order matters: the new text is fully written under a temporary name, then the old file is
// kept as the good copy, and only then does the rename replace it. A failure at any of these steps
// leaves the main file in place and the store dirty.
bool SettingsStore::Save() {
  if (!dirty_ || file_.empty()) return true;
  if (!writable_) {
    if (!notWritableLogged_)
      Log::Warning("Settings are kept in memory only: '" + file_.string() +
                   "' could not be read and is not written over");
    notWritableLogged_ = true;
    return false;
  }
  std::string text = settings_file::Encode(values_);
  std::error_code ec;
  // The error code is not checked here; if the folder is missing, writing the temporary file fails
  // and reports it.
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  const fs::path tmp = TemporaryNameFor(file_);
  std::string why;
  bool ok = WriteNewFileDurably(tmp, text, &why);
  if (ok && fileIsGood_) ok = KeepGoodGeneration(why);
  if (ok && ::rename(tmp.c_str(), file_.c_str()) != 0) {
    why = std::string("replacing: ") + std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    retryAt_ = Clock::now() + kRetryDelay;
    Log::Error("Settings could not be saved to '" + file_.string() + "' (" + why +
               "); the previous file is kept and the changes stay in memory");
    return false;
  }
  // The rename has already taken effect, so a failed flush is only a warning and the save still
  // counts as done.
  if (!SyncFolder(file_.parent_path(), &why))
    Log::Warning("The settings folder could not be flushed: " + why);
  fileIsGood_ = true;
  onDisk_ = std::move(text);
  dirty_ = false;
  return true;
}

// A change at 0 ms and another at 400 ms are both written by the first call at 500 ms or later.
// After a failure `retryAt_` holds back further tries here, while a direct Save() ignores it.
bool SettingsStore::SaveIfDue(Clock::time_point now) {
  if (!dirty_ || !writable_ || file_.empty()) return true;
  if (now - changedAt_ < kSaveDelay || now < retryAt_) return true;
  return Save();
}

namespace {
// With no current store, calls share one store without a file. Values set there last until the
// process ends and are not carried over when a current store is set.
SettingsStore& Store() {
  static SettingsStore memoryOnly;
  return gCurrent ? *gCurrent : memoryOnly;
}
}  // namespace

int Settings::GetInt(const std::string& k, int d) {
  return Store().GetInt(k, d);
}
float Settings::GetFloat(const std::string& k, float d) {
  return Store().GetFloat(k, d);
}
std::string Settings::GetString(const std::string& k, const std::string& d) {
  return Store().GetString(k, d);
}
void Settings::SetInt(const std::string& k, int v) {
  Store().SetInt(k, v);
}
void Settings::SetFloat(const std::string& k, float v) {
  Store().SetFloat(k, v);
}
void Settings::SetString(const std::string& k, const std::string& v) {
  Store().SetString(k, v);
}
bool Settings::HasKey(const std::string& k) {
  return Store().HasKey(k);
}
void Settings::DeleteKey(const std::string& k) {
  Store().DeleteKey(k);
}
// The result is dropped, so callers learn of a failed save only from the log.
void Settings::Save() {
  Store().Save();
}

}  // namespace platform
