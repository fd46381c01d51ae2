#include "platform/services/local_date_time.h"

#include <time.h>

#include <cctype>
#include <cstdio>

namespace platform {

std::string LocalDateTime::Format(std::int64_t unixSeconds) {
  const time_t t = static_cast<time_t>(unixSeconds);
  tm local{};
  if (!localtime_r(&t, &local)) return "";
  char buf[80];  // room for any int in every field, so nothing is ever cut
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return buf;
}

bool LocalDateTime::Parse(const std::string& text, std::int64_t& unixSeconds) {
  // Exactly "MM/dd/yyyy HH:mm:ss": digits where digits belong, the separators in between.
  static constexpr const char* kShape = "00/00/0000 00:00:00";
  const std::string shape = kShape;
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (shape[i] == '0' ? !digit : text[i] != shape[i]) return false;
  }
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &month, &day, &year, &hour, &minute,
                  &second) != 6)
    return false;
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1970 || hour > 23 || minute > 59 ||
      second > 59)
    return false;
  tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  const time_t t = mktime(&local);
  if (t == static_cast<time_t>(-1)) return false;
  // mktime rolls 31 April over into May: such a date does not exist.
  if (local.tm_mday != day || local.tm_mon != month - 1) return false;
  unixSeconds = static_cast<std::int64_t>(t);
  return true;
}

}  // namespace platform
