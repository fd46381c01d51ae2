// The runtime's log: debug, information, warning and error levels, written to standard error
// and to any sink that listens (tests read it). Debug lines (one per event, per frame...) reach
// standard error only when asked for (SetDebugEcho, or SALON_LOG=debug in the environment).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void Debug(const std::string& message);
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Write(LogLevel level, const std::string& message);
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Quiet mode keeps standard error clean (tests); sinks still receive everything.
  static void SetEcho(bool echo);
  static void SetDebugEcho(bool echo);
};

// C#-style positional formatting: Format("{0} ({1})", name, 3).
std::string FormatArgs(const std::string& format, std::initializer_list<std::string> args);
inline std::string ToText(const std::string& s) {
  return s;
}
inline std::string ToText(const char* s) {
  return s ? s : "";
}
std::string ToText(int v);
std::string ToText(long long v);
std::string ToText(unsigned v);
std::string ToText(float v);
std::string ToText(double v);
std::string ToText(bool v);
template <class... A>
std::string Format(const std::string& format, const A&... args) {
  return FormatArgs(format, {ToText(args)...});
}

}  // namespace platform
