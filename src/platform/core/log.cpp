/*
 * Sends log lines to standard error and to registered sinks, and turns values and numbered
 * placeholders into text. The level functions meet in Write, which copies the sink list and echo
 * settings under one lock, then prints and calls the sinks under a second. The shared state is
 * built on first use, and the functions that change it take the first lock.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

namespace platform {

namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool echo = true;
  // The environment is read once, when the state is built; SetDebugEcho can change the result
  // later.
  bool debugEcho = [] {
    const char* level = std::getenv("SALON_LOG");
    return level && std::strcmp(level, "debug") == 0;
  }();
  // Lines come from worker threads too: one line is written and handed to the sinks at a time,
  // so a sink never runs on two threads at once. Recursive: a sink may log.
  std::recursive_mutex writing;
};
LogState& State() {
  static LogState s;
  return s;
}
}  // namespace

void Log::Debug(const std::string& m) {
  Write(LogLevel::Debug, m);
}
void Log::Info(const std::string& m) {
  Write(LogLevel::Info, m);
}
void Log::Warning(const std::string& m) {
  Write(LogLevel::Warning, m);
}
void Log::Error(const std::string& m) {
  Write(LogLevel::Error, m);
}

void Log::Write(LogLevel level, const std::string& message) {
  auto& s = State();
  std::vector<Sink> sinks;
  bool echo;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Copied so that the list lock is not held during the calls: a sink may then add or remove
    // sinks itself, and one removed meanwhile may still get this line.
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    echo = s.echo && (level != LogLevel::Debug || s.debugEcho);
  }
  std::lock_guard<std::recursive_mutex> writing(s.writing);
  if (echo) {
    const char* tag = level == LogLevel::Debug     ? "debug"
                      : level == LogLevel::Info    ? "info"
                      : level == LogLevel::Warning ? "warn"
                                                   : "error";
    std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
  }
  for (auto& sink : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Ids count up from 1 and are not reused.
  s.sinks.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void Log::SetEcho(bool echo) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.echo = echo;
}

void Log::SetDebugEcho(bool echo) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.debugEcho = echo;
}

// Replaces {n} by the argument at index n: "{0} ({1})" with Ann and 3 gives "Ann (3)". A brace
// without a valid index, such as {} or {7} with two arguments, is copied as it stands.
std::string FormatArgs(const std::string& format, std::initializer_list<std::string> args) {
  std::vector<std::string> a(args);
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '{') {
      size_t close = format.find('}', i);
      if (close != std::string::npos && close > i + 1) {
        bool digits = true;
        size_t idx = 0;
        for (size_t k = i + 1; k < close; ++k) {
          if (format[k] < '0' || format[k] > '9') {
            digits = false;
            break;
          }
          idx = idx * 10 + static_cast<size_t>(format[k] - '0');
        }
        if (digits && idx < a.size()) {
          out += a[idx];
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

std::string ToText(int v) {
  return std::to_string(v);
}
std::string ToText(long long v) {
  return std::to_string(v);
}
std::string ToText(unsigned v) {
  return std::to_string(v);
}
std::string ToText(bool v) {
  return v ? "True" : "False";
}
std::string ToText(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}
std::string ToText(float v) {
  return ToText(static_cast<double>(v));
}

}  // namespace platform
