/*
 * Checks size and bracket depth in one pass over the characters, without building a tree, and cuts
 * texts down to short printable excerpts for messages.
 */
#include "platform/storage/json_bounds.h"

namespace platform {

bool CheckJsonBounds(std::string_view text, const JsonBounds& bounds, std::string* why) {
  if (text.size() > bounds.maxBytes) {
    if (why)
      *why = "the text is " + std::to_string(text.size()) + " bytes long, more than the " +
             std::to_string(bounds.maxBytes) + " allowed";
    return false;
  }
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped: in "a\"[" the inner quote does not end the
      // string, so the bracket is not counted.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 3, three open brackets pass and the fourth is refused.
      if (++depth > bounds.maxDepth) {
        if (why)
          *why = "the text is nested more than " + std::to_string(bounds.maxDepth) + " levels deep";
        return false;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

std::string LogExcerpt(std::string_view text, size_t maxChars) {
  std::string out;
  const size_t n = text.size() < maxChars ? text.size() : maxChars;
  // Room for the three dots.
  out.reserve(n + 3);
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
  }
  if (text.size() > maxChars) out += "...";
  return out;
}

}  // namespace platform
