// The crash test's helper: saves a counter record in the given folder as fast as it can, forever.
// It first loads the document and prints "ready <counter>", then prints each counter once its save
// has returned. Exit codes: 2 when the document it finds is unusable, 3 when a save fails.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/PersistentSerializer.h"
#include "core/SaveRecords.h"

namespace {

void Say(const std::string& line) {
  const std::string text = line + "\n";
  // One write per line, shorter than a pipe's atomic size, so a reader never sees half a line.
  [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 1;
  }
  nuvo::PersistentSerializer serializer(argv[1]);
  const auto loaded = serializer.Load<savetest::CounterRecord>("counter.json");
  if (loaded.status != nuvo::DataLoadStatus::Loaded && loaded.status != nuvo::DataLoadStatus::Missing) return 2;
  savetest::CounterRecord record = loaded.ValueOr({});
  record.padding.assign(20000, 'p');
  Say("ready " + std::to_string(record.counter));
  for (;;) {
    ++record.counter;
    if (!serializer.Save(record, "counter.json")) return 3;
    Say(std::to_string(record.counter));
  }
}
