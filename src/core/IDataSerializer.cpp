/*
 * Holds the store-independent half of saving and loading, on top of the text operations each store
 * implements. Unusable handles a document that Load refused, and the names it records in _kept
 * make SaveText retry the move before it writes.
 */
#include "core/IDataSerializer.h"

#include "platform/base/Log.h"

namespace nuvo {

bool IDataSerializer::SaveText(std::string_view path, const std::string& text) {
  if (const auto kept = _kept.find(path); kept != _kept.end()) {
    std::string error;
    const std::optional<std::string> aside = MoveAside(path, &error);
    if (!aside) {
      platform::Log::Error("Not saving " + Describe(path) + ": the unreadable document there is kept (" + error + ")");
      return false;
    }
    platform::Log::Warn("Moved the unreadable " + Describe(path) + " aside to " + *aside);
    // Forgotten only after the move succeeded; if the write below fails, the old document is
    // already safe under its new name.
    _kept.erase(kept);
  }
  std::string error;
  if (!WriteText(path, text, &error)) {
    platform::Log::Error(error);
    return false;
  }
  return true;
}

std::string IDataSerializer::Unusable(std::string_view path, DataLoadStatus status, const std::string& why,
                                      std::string* message) {
  const std::string what = status == DataLoadStatus::Bad ? Describe(path) + " is not a usable save (" + why + ")" : why;
  if (!HasText(path)) {
    // Nothing is stored there (the name itself is unusable): there is nothing to keep.
    *message = what;
    platform::Log::Error(*message);
    return {};
  }
  std::string moveError;
  const std::optional<std::string> aside = MoveAside(path, &moveError);
  if (aside) {
    *message = what + "; kept as " + *aside + ", using defaults";
  } else {
    // The name stays here until a later save manages the move or Delete removes the document.
    _kept.emplace(path);
    *message = what + "; " + moveError + "; it is left in place and will not be overwritten, using defaults";
  }
  // A refused document that was kept is a warning; a read error or a failed move is an error.
  if (status == DataLoadStatus::Bad && aside)
    platform::Log::Warn(*message);
  else
    platform::Log::Error(*message);
  return aside.value_or(std::string());
}

void IDataSerializer::Delete(std::string_view path) {
  std::string error;
  if (!RemoveText(path, &error)) {
    platform::Log::Error(error);
    return;
  }
  if (const auto kept = _kept.find(path); kept != _kept.end()) _kept.erase(kept);
}

}  // namespace nuvo
