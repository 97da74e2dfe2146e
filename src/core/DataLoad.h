#pragma once
// What a serializer's Load found under a name. Loaded and Repaired give a value; Missing, Bad and
// ReadError leave it empty and the caller uses its defaults; they differ in what happened to the
// stored document.

#include <optional>
#include <string>
#include <utility>

namespace nuvo {

enum class DataLoadStatus {
  Loaded,     // a fitting document was read
  Repaired,   // a document with unfit fields was read: the good ones are in value, the bad ones hold
              // their defaults; the original was kept aside (if possible) and reported
  Missing,    // nothing is stored under the name; nothing was reported
  Bad,        // the document's bytes are not JSON or not the record's kind (or far too large); it was
              // moved aside and reported
  ReadError,  // something is stored but could not be read (permission, I/O error, not a regular file):
              // it is left exactly as it is, reported, and nothing is saved under the name in this run
};

template <class T>
struct DataLoad {
  DataLoadStatus status = DataLoadStatus::Missing;
  // The record; only when status is Loaded or Repaired.
  std::optional<T> value;
  // Why the document was refused, repaired or could not be read; empty for Loaded and Missing.
  std::string message;
  // Where a refused or repaired document's original now lies (a file path or a preference key); empty
  // when it could not be moved, in which case the serializer refuses to save over it.
  std::string movedTo;

  // Whether there is a record to use (Loaded or Repaired).
  bool Loaded() const { return value.has_value(); }
  // The record when loaded, else defaults.
  T ValueOr(T defaults) const& { return value ? *value : std::move(defaults); }
  T ValueOr(T defaults) && { return value ? std::move(*value) : std::move(defaults); }
};

}  // namespace nuvo
