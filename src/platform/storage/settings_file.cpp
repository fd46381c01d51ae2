/*
 * Turns a map of settings into text and back, keeping as much as possible when the text is
 * damaged. Encode writes a header, one checksummed line for each entry and a footer. Decode judges
 * the header, falls back to the older layout if that fits, then cuts the body at the entry
 * checksums and tests each piece alone. An entry that fails is counted and named where possible,
 * while the others are still returned. The result is marked intact only when header, entries,
 * count, footer and overall checksum agree.
 */
#include "platform/storage/settings_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/storage/json_bounds.h"

namespace platform::settings_file {

namespace {

using Json = nlohmann::json;

// Encode writes these pieces and Decode looks for the same bytes, so changing a space or a quote
// makes files already written look damaged.
constexpr std::string_view kHeadStart = "{\"version\":2,\"entries\":";
constexpr std::string_view kHeadChecksum = ",\"checksum\":\"";
constexpr std::string_view kHeadEnd = "\",\"values\":{";
constexpr std::string_view kFooterLine = "}}\n";
constexpr std::string_view kLineMark = ",\"c\":\"";
// ,"c":"XXXXXXXX"}
constexpr size_t kLineTail = kLineMark.size() + 8 + 2;

// FNV-1a, 32 bits: xor first, then multiply, wrapping around on overflow. It notices accidental
// damage; the constants and the order are part of the file format.
std::uint32_t Fnv32(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

std::uint64_t Fnv64(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Filled from the last digit backwards with leading zeros: Hex(0x1f, 4) gives "001f". Higher bits
// that do not fit are dropped.
std::string Hex(std::uint64_t v, int digits) {
  std::string out(static_cast<size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, v >>= 4)
    out[static_cast<size_t>(i)] = "0123456789abcdef"[v & 0xf];
  return out;
}

// Takes lower-case digits only, as Hex writes them: "1f" gives 31. The callers pass 8 or 16
// digits, which fit in 64 bits.
bool ParseHex(std::string_view s, std::uint64_t& out) {
  out = 0;
  if (s.empty()) return false;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else
      return false;
    out = (out << 4) | static_cast<std::uint64_t>(d);
  }
  return true;
}

std::string Dump(const Json& j) {
  // Texts that are not valid UTF-8 are stored with the bad bytes replaced, never refused.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One entry object {"i":3} | {"f":0.5} | {"s":"text"} (extra keys such as "c" are ignored).
bool ReadValue(const Json& o, SettingsValue& v) {
  if (!o.is_object()) return false;
  // The first of "i", "f", "s" that is present decides the kind; if its value does not fit, the
  // entry is refused and the others are not tried.
  if (auto it = o.find("i"); it != o.end()) {
    if (!it->is_number_integer()) return false;
    // The parser stores non-negative integers as unsigned, so each sign has its own range check:
    // 3000000000 is refused here instead of wrapping to a negative int.
    if (it->is_number_unsigned()) {
      const auto u = it->get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      v.i = static_cast<int>(u);
    } else {
      const auto n = it->get<std::int64_t>();
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
      v.i = static_cast<int>(n);
    }
    v.kind = SettingsValue::Kind::Int;
    return true;
  }
  if (auto it = o.find("f"); it != o.end()) {
    // Whole numbers count too: {"f":1} reads as 1.0.
    if (!it->is_number()) return false;
    const double d = it->get<double>();
    // Checked as a double, before narrowing: 1e39 is finite here but too large for a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    v.kind = SettingsValue::Kind::Float;
    v.f = static_cast<float>(d);
    return true;
  }
  if (auto it = o.find("s"); it != o.end()) {
    if (!it->is_string()) return false;
    v.kind = SettingsValue::Kind::Text;
    v.s = it->get<std::string>();
    return true;
  }
  return false;
}

// The key of a damaged line, when one can be made out, for the log.
std::string KeyExcerpt(std::string_view line) {
  for (int i = 0; i < 2 && !line.empty() && line[0] != '"'; ++i) line.remove_prefix(1);
  if (line.size() < 2 || line[0] != '"') return "";
  const auto end = line.find("\":{", 1);
  if (end == std::string_view::npos) return "";
  return LogExcerpt(line.substr(1, end - 1), 40);
}

// One entry, `"key":{"i":3,"c":"<checksum>"}`, possibly after the separator of the one before.
bool ReadEntry(std::string_view piece, std::string& key, SettingsValue& v) {
  // Steps over the ",\n" left from the entry before, so the checksum starts at the key's opening
  // quote, as in Encode.
  for (int i = 0; i < 2 && !piece.empty() && piece[0] != '"'; ++i) piece.remove_prefix(1);
  // The lower limit also keeps the subtraction for mark from going below zero.
  if (piece.size() > kMaxLineBytes || piece.size() <= kLineTail) return false;
  if (piece.substr(piece.size() - 2) != "\"}") return false;
  const size_t mark = piece.size() - kLineTail;
  if (piece.substr(mark, kLineMark.size()) != kLineMark) return false;
  std::uint64_t sum = 0;
  if (!ParseHex(piece.substr(mark + kLineMark.size(), 8), sum)) return false;
  const std::string_view prefix = piece.substr(0, mark);
  if (Fnv32(prefix) != sum) return false;
  std::string doc;
  doc.reserve(prefix.size() + 3);
  // Rebuilds a small document without the checksum: "music":{"f":0.5 becomes {"music":{"f":0.5}}.
  // That is the three added characters, and two levels of nesting.
  doc += '{';
  doc += prefix;
  doc += "}}";
  if (!CheckJsonBounds(doc, {kMaxLineBytes + 3, 3})) return false;
  // With exceptions off, a syntax error comes back as a discarded value.
  Json j = Json::parse(doc, nullptr, false);
  if (j.is_discarded() || !j.is_object() || j.size() != 1) return false;
  key = j.begin().key();
  return ReadValue(j.begin().value(), v);
}

// The first layout, read entry by entry: one bad value costs that value only.
bool DecodeFirstLayout(std::string_view text, Decoded& out) {
  // False means the text is not of this layout, and out is then still untouched. Once "values" is
  // found the answer is true even with bad entries, and out.problem tells of them.
  if (!CheckJsonBounds(text, {kMaxFileBytes, 8})) return false;
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  auto vals = j.find("values");
  if (vals == j.end() || !vals->is_object()) return false;
  for (auto it = vals->begin(); it != vals->end(); ++it) {
    SettingsValue v;
    if (ReadValue(it.value(), v)) {
      out.values[it.key()] = std::move(v);
    } else {
      ++out.unreadable;
      out.unreadableKeys.push_back(LogExcerpt(it.key(), 40));
    }
  }
  const auto version = j.find("version");
  const bool firstVersion = version != j.end() && version->is_number_integer() && *version == 1;
  out.intact = out.unreadable == 0 && firstVersion;
  if (!out.intact)
    out.problem = out.unreadable ? std::to_string(out.unreadable) + " entries do not read"
                                 : "unknown version";
  return true;
}

}  // namespace

std::string Encode(const SettingsValues& values) {
  std::string body;
  // The map is walked in key order, so equal settings give the same bytes.
  for (const auto& [key, v] : values) {
    std::string prefix = Dump(Json(key));
    switch (v.kind) {
      case SettingsValue::Kind::Int:
        prefix += ":{\"i\":" + std::to_string(v.i);
        break;
      case SettingsValue::Kind::Float:
        // JSON has no form for infinity or NaN, so they are written as 0, which ReadValue accepts.
        prefix += ":{\"f\":" + Dump(Json(std::isfinite(v.f) ? static_cast<double>(v.f) : 0.0));
        break;
      case SettingsValue::Kind::Text:
        prefix += ":{\"s\":" + Dump(Json(v.s));
        break;
    }
    // The separator stands before every entry but the first. The last one gets a bare new line, so
    // a filled list ends in "}" followed by "\n}}\n", the ending Decode expects.
    if (!body.empty()) body += ",\n";
    body += prefix;
    body += kLineMark;
    body += Hex(Fnv32(prefix), 8);
    body += "\"}";
  }
  if (!body.empty()) body += '\n';
  std::string out;
  out.reserve(body.size() + 96);
  out += kHeadStart;
  out += std::to_string(values.size());
  out += kHeadChecksum;
  // Covers the body with its separators and last new line, but neither header nor footer.
  out += Hex(Fnv64(body), 16);
  out += kHeadEnd;
  out += '\n';
  out += body;
  out += kFooterLine;
  return out;
}

Decoded Decode(std::string_view text) {
  Decoded out;
  if (text.size() > kMaxFileBytes) {
    out.problem = "the file is larger than any settings file";
    return out;
  }
  const size_t headEnd = text.find('\n');
  const std::string_view head = text.substr(0, headEnd);
  bool headOk = false;
  long long expected = -1;
  std::uint64_t checksum = 0;
  if (head.substr(0, kHeadStart.size()) == kHeadStart && head.size() > kHeadEnd.size() &&
      head.substr(head.size() - kHeadEnd.size()) == kHeadEnd) {
    const std::string_view mid =
        head.substr(kHeadStart.size(), head.size() - kHeadStart.size() - kHeadEnd.size());
    const size_t at = mid.find(kHeadChecksum);
    // The count has 1 to 9 digits, so expected cannot overflow, and exactly 16 checksum digits
    // must follow it.
    if (at != std::string_view::npos && at > 0 && at <= 9 &&
        mid.size() == at + kHeadChecksum.size() + 16) {
      expected = 0;
      bool digits = true;
      for (char c : mid.substr(0, at)) {
        if (c < '0' || c > '9') digits = false;
        expected = expected * 10 + (c - '0');
      }
      headOk = digits && ParseHex(mid.substr(at + kHeadChecksum.size()), checksum);
    }
  }
  // Only the first layout has entries without their own checksum.
  if (!headOk && text.find(kLineMark) == std::string_view::npos && DecodeFirstLayout(text, out))
    return out;

  // The entries start after the header, even when a damaged header ran into the first of them.
  size_t bodyStart = text.size();
  // With a damaged header, look for its last part anywhere in the text, else skip the first line;
  // with neither, no entries are read.
  if (headOk)
    bodyStart = headEnd + 1;
  else if (const size_t at = text.find(kHeadEnd); at != std::string_view::npos)
    bodyStart = at + kHeadEnd.size();
  else if (headEnd != std::string_view::npos)
    bodyStart = headEnd + 1;

  // Each entry ends with its own checksum, so a damaged separator costs no neighbour.
  int entries = 0;
  size_t pos = bodyStart;
  for (;;) {
    // Quotes inside a stored text are escaped, so this mark does not occur within a value that
    // Encode wrote. Each piece runs from the end of the last one to 16 bytes past the start of the
    // mark.
    const size_t mark = text.find(kLineMark, pos);
    if (mark == std::string_view::npos) break;
    const size_t end = std::min(text.size(), mark + kLineTail);
    std::string_view piece = text.substr(pos, end - pos);
    pos = end;
    ++entries;
    std::string key;
    SettingsValue v;
    if (ReadEntry(piece, key, v)) {
      out.values[key] = std::move(v);
      continue;
    }
    // Counted even if the second try below succeeds, because the line before the new line is still
    // lost.
    ++out.unreadable;
    // Entries are written one a line: when this one's start is damaged, the next line may still
    // hold a whole entry whose own start ran together with it.
    const size_t nl = piece.rfind('\n');
    // A new line at index 0 or 1 is just the normal separator, and trying again after it would
    // read the same entry.
    if (nl != std::string_view::npos && nl > 1 && ReadEntry(piece.substr(nl + 1), key, v)) {
      out.values[key] = std::move(v);
      if (std::string k = KeyExcerpt(piece.substr(0, nl)); !k.empty())
        out.unreadableKeys.push_back(k);
      continue;
    }
    if (std::string k = KeyExcerpt(piece); !k.empty()) out.unreadableKeys.push_back(k);
  }
  // What follows the last entry: with entries it begins with the new line that closes the list,
  // without them it is the footer alone.
  const std::string_view tail = text.substr(std::min(pos, text.size()));
  const std::string_view footer = entries > 0 ? std::string_view("\n}}\n") : kFooterLine;
  // The order matters: the checksum is compared only after the tail matched the footer, so the
  // text is long enough for that subtraction. A tail such as "\n}" is a beginning of the footer
  // and counts as an early end; whole lines taken out show up in the count.
  if (!headOk)
    out.problem = "the file does not start as a settings file";
  else if (out.unreadable > 0)
    out.problem = std::to_string(out.unreadable) + " entries do not read";
  else if (tail != footer && footer.substr(0, tail.size()) == tail)
    out.problem = "the file ends early";
  else if (tail != footer)
    out.problem = "the end of the file is damaged";
  else if (entries != expected)
    out.problem = "the file holds " + std::to_string(entries) + " entries instead of " +
                  std::to_string(expected);
  else if (Fnv64(text.substr(bodyStart, text.size() - bodyStart - kFooterLine.size())) != checksum)
    out.problem = "the checksum does not match";
  else
    out.intact = true;
  return out;
}

}  // namespace platform::settings_file
