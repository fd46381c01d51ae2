#include "platform/storage/settings_store.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {

namespace {
SettingsStore* gCurrent = nullptr;
}

SettingsStore* SettingsStore::Current() {
  return gCurrent;
}
void SettingsStore::SetCurrent(SettingsStore* store) {
  gCurrent = store;
}

SettingsStore::~SettingsStore() {
  if (gCurrent == this) gCurrent = nullptr;
}

// File layout: {"version":1,"values":{"key":{"i":3}|{"f":0.5}|{"s":"text"}}}
void SettingsStore::Open(std::filesystem::path file) {
  file_ = std::move(file);
  values_.clear();
  dirty_ = false;
  std::string text;
  if (!ReadFile(file_, text)) return;  // first start
  try {
    auto j = nlohmann::json::parse(text);
    const auto& vals = j.at("values");
    if (!vals.is_object()) throw std::runtime_error("values is not an object");
    for (auto it = vals.begin(); it != vals.end(); ++it) {
      Value v;
      const auto& o = it.value();
      if (o.contains("i")) {
        v.kind = Value::Kind::Int;
        v.i = o.at("i").get<int>();
      } else if (o.contains("f")) {
        v.kind = Value::Kind::Float;
        v.f = o.at("f").get<float>();
      } else if (o.contains("s")) {
        v.kind = Value::Kind::Text;
        v.s = o.at("s").get<std::string>();
      } else {
        continue;
      }
      values_[it.key()] = std::move(v);
    }
  } catch (const std::exception& e) {
    values_.clear();
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = file_;
    aside += ".broken-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    Log::Error("Settings file '" + file_.string() + "' is unreadable (" + e.what() +
               "); moved aside to '" + aside.string() + "', starting with defaults");
  }
}

int SettingsStore::GetInt(const std::string& key, int d) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind != Value::Kind::Int) return d;
  return it->second.i;
}

float SettingsStore::GetFloat(const std::string& key, float d) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind != Value::Kind::Float) return d;
  return it->second.f;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& d) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind != Value::Kind::Text) return d;
  return it->second.s;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  Value v;
  v.kind = Value::Kind::Int;
  v.i = value;
  values_[key] = v;
  dirty_ = true;
}

void SettingsStore::SetFloat(const std::string& key, float value) {
  Value v;
  v.kind = Value::Kind::Float;
  v.f = value;
  values_[key] = v;
  dirty_ = true;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  Value v;
  v.kind = Value::Kind::Text;
  v.s = value;
  values_[key] = std::move(v);
  dirty_ = true;
}

bool SettingsStore::HasKey(const std::string& key) const {
  return values_.count(key) > 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void SettingsStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

bool SettingsStore::Save() {
  if (!dirty_ || file_.empty()) return true;
  nlohmann::json vals = nlohmann::json::object();
  for (auto& [k, v] : values_) {
    switch (v.kind) {
      case Value::Kind::Int:
        vals[k] = {{"i", v.i}};
        break;
      case Value::Kind::Float:
        vals[k] = {{"f", v.f}};
        break;
      case Value::Kind::Text:
        vals[k] = {{"s", v.s}};
        break;
    }
  }
  nlohmann::json j = {{"version", 1}, {"values", vals}};
  if (!WriteFileAtomic(file_, j.dump(1))) return false;
  dirty_ = false;
  return true;
}

namespace {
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
void Settings::Save() {
  Store().Save();
}

}  // namespace platform
