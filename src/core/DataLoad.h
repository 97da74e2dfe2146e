#pragma once
// What a serializer's Load found under a name. Missing, Bad and ReadError all leave value empty and
// the caller uses its defaults; they differ in what happened to the stored document.

#include <optional>
#include <string>
#include <utility>

namespace nuvo {

enum class DataLoadStatus {
  Loaded,     // a fitting document was read
  Missing,    // nothing is stored under the name; nothing was reported
  Bad,        // the document is not JSON or does not fit the record; it was moved aside and reported
  ReadError,  // something is stored but could not be read; it was moved aside (if possible) and reported
};

template <class T>
struct DataLoad {
  DataLoadStatus status = DataLoadStatus::Missing;
  // The record; only when status is Loaded.
  std::optional<T> value;
  // Why the document was refused or could not be read; empty for Loaded and Missing.
  std::string message;
  // Where a refused document now lies (a file path or a preference key); empty when it could not be
  // moved, in which case the serializer refuses to save over it.
  std::string movedTo;

  bool Loaded() const { return status == DataLoadStatus::Loaded; }
  // The record when loaded, else defaults.
  T ValueOr(T defaults) const& { return value ? *value : std::move(defaults); }
  T ValueOr(T defaults) && { return value ? std::move(*value) : std::move(defaults); }
};

}  // namespace nuvo
