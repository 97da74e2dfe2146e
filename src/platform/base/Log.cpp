/*
 * Passes each record to one process-wide sink, which prints to stderr unless replaced. Verbosity
 * is checked inside the default sink, so a replacement receives informational and diagnostic
 * records whatever the setting. LogCapture installs itself through SetSink and puts the previous
 * sink back, so nested captures must end in reverse order.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

bool gVerbose = false;

void DefaultSink(const LogRecord& r) {
  switch (r.level) {
    // The text is a view that need not end in a null, so the precision bounds the print.
    case LogLevel::Error: std::fprintf(stderr, "error: %.*s\n", static_cast<int>(r.text.size()), r.text.data()); break;
    case LogLevel::Warning:
      std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(r.text.size()), r.text.data());
      break;
    case LogLevel::Info:
    case LogLevel::Diagnostic:
      if (gVerbose) std::fprintf(stderr, "%.*s\n", static_cast<int>(r.text.size()), r.text.data());
      break;
  }
}

LogSink& Sink() {
  static LogSink sink = DefaultSink;
  return sink;
}

}  // namespace

void Log::Write(const LogRecord& record) { Sink()(record); }
void Log::SetVerbose(bool verbose) { gVerbose = verbose; }
bool Log::Verbose() { return gVerbose; }

LogSink Log::SetSink(LogSink sink) {
  LogSink old = std::move(Sink());
  Sink() = sink ? std::move(sink) : LogSink(DefaultSink);
  return old;
}

LogCapture::LogCapture() {
  // The text is copied because the record holds only a view.
  _previous = Log::SetSink([this](const LogRecord& r) { _entries.push_back({r.level, std::string(r.text)}); });
}
LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& e : _entries)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace platform
