// Local dates and times as text in the pattern "MM/dd/yyyy HH:mm:ss" (24-hour clock), turned
// from and into Unix seconds with the device's time zone.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class LocalDateTime {
 public:
  static std::string Format(std::int64_t unixSeconds);
  // False for anything that is not exactly the pattern with a real date and time.
  static bool Parse(const std::string& text, std::int64_t& unixSeconds);
};

}  // namespace platform
