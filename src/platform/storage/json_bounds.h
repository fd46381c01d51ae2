// Limits for JSON texts the game reads from its own files or from downloads: a text longer than
// `maxBytes` or nested deeper than `maxDepth` is refused before any parser or printer walks it
// (a parser's tree is fine, but printing or copying a tree 100,000 levels deep overflows the
// stack).
//
//   std::string why;
//   if (!CheckJsonBounds(text, {.maxBytes = 1 << 20, .maxDepth = 16}, &why)) ... refuse ...
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct JsonBounds {
  size_t maxBytes = 1 << 20;
  int maxDepth = 32;
};

// True when the text is within the bounds; otherwise `why` says which bound it breaks. Only the
// nesting of brackets outside strings is looked at; the text need not be valid JSON.
bool CheckJsonBounds(std::string_view text, const JsonBounds& bounds, std::string* why = nullptr);

// At most `maxChars` characters of a text for a log line, with control characters shown as '?'
// and "..." when cut: a bad entry is named, never printed whole.
std::string LogExcerpt(std::string_view text, size_t maxChars = 48);

}  // namespace platform
