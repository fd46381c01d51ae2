// The text form of the settings store. One JSON document with one entry a line, each entry with
// its own checksum and the whole list with another, so that a damaged file still gives back
// every entry that is whole:
//
//   {"version":2,"entries":2,"checksum":"<16 hex digits>","values":{
//   "HasReachCleanScene":{"i":1,"c":"<8 hex digits>"},
//   "music":{"f":0.5,"c":"<8 hex digits>"}
//   }}
//
// An entry's checksum covers its line up to ",\"c\""; the header's covers every entry line.
// Files of the first layout ({"version":1,"values":{"key":{"i":3}}}) still read.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SettingsValue {
  enum class Kind { Int, Float, Text } kind = Kind::Int;
  int i = 0;
  float f = 0;
  std::string s;
  bool operator==(const SettingsValue& o) const {
    return kind == o.kind && i == o.i && f == o.f && s == o.s;
  }
};
using SettingsValues = std::map<std::string, SettingsValue>;

namespace settings_file {

// Limits of what is read: a bigger file or line is not a settings file of ours.
constexpr size_t kMaxFileBytes = 16u << 20;
constexpr size_t kMaxLineBytes = 4u << 20;

std::string Encode(const SettingsValues& values);

struct Decoded {
  SettingsValues values;  // every entry that reads
  bool intact = false;    // the file is whole, exactly as it was written
  std::string problem;    // why it is not
  int unreadable = 0;     // entry lines that did not read
  // Short excerpts of the keys of entries that did not read, where a key could be made out.
  std::vector<std::string> unreadableKeys;
};
Decoded Decode(std::string_view text);

}  // namespace settings_file
}  // namespace platform
