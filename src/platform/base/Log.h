#pragma once
// The platform log. Quiet by default: errors and warnings go to stderr; informational lines and the
// framework's diagnostics (its Print) are shown only when verbose is on (--verbose). Tests replace
// the sink to read what was logged.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class LogLevel { Diagnostic, Info, Warning, Error };

struct LogRecord {
  LogLevel level = LogLevel::Info;
  std::string_view text;
  std::string_view color;  // the diagnostic's colour name ("cyan", "yellow", ...); empty otherwise
};

using LogSink = std::function<void(const LogRecord&)>;

class Log {
 public:
  static void Info(std::string_view text) { Write({LogLevel::Info, text, {}}); }
  static void Warn(std::string_view text) { Write({LogLevel::Warning, text, {}}); }
  static void Error(std::string_view text) { Write({LogLevel::Error, text, {}}); }
  // The same, formatted from values with fmt ("no scene at build index {}", 7); the format string is
  // checked when compiled.
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Info(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Warn(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Error(fmt::format(format, std::forward<Args>(args)...));
  }
  // A framework diagnostic: shown only when verbose.
  static void Diagnostic(std::string_view text, std::string_view color) {
    Write({LogLevel::Diagnostic, text, color});
  }

  static void Write(const LogRecord& record);

  static void SetVerbose(bool verbose);
  static bool Verbose();

  // Replaces where records go (the default writes to stderr, filtered by verbosity); returns the old
  // sink. An empty sink restores the default.
  static LogSink SetSink(LogSink sink);
};

// Collects every record while it lives (for tests); restores the previous sink when destroyed.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Entry {
    LogLevel level;
    std::string text;
  };
  const std::vector<Entry>& Entries() const { return _entries; }
  bool Contains(std::string_view fragment) const;

 private:
  std::vector<Entry> _entries;
  LogSink _previous;
};

}  // namespace platform
