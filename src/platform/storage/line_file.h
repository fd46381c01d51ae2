// Files that grow one line at a time (event logs): every line lands whole or not at all, a line
// cut by a crash is dropped before the next one is added (so no two events run together), and
// a file that reaches its size cap is moved to "<file>.1" (replacing the older one) and started
// afresh.
//
//   std::string why;
//   if (!AppendWholeLine(folder / "events.jsonl", json, 4 << 20, &why)) Log::Warning(why);
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// `line` must not hold a new line of its own; one is added. False, with the step and the
// system's reason in `why`, when the line could not be added; the file is then as it was.
bool AppendWholeLine(const std::filesystem::path& file, std::string_view line, size_t maxBytes,
                     std::string* why = nullptr);

}  // namespace platform
