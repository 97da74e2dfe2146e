#include "core/IDataSerializer.h"

#include "platform/base/Log.h"

namespace nuvo {
namespace {

// The journal of a group save: every document of the group, whole, as it is to be stored.
struct JournalDocument {
  std::string path;
  std::string text;
};
LK_JSON_RECORD(JournalDocument, path, text)

struct Journal {
  std::vector<JournalDocument> documents;
};
LK_JSON_RECORD(Journal, documents)

}  // namespace

std::string IDataSerializer::Join(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "; ") + part;
  return joined;
}

bool IDataSerializer::MayOverwrite(std::string_view path) {
  const auto kept = _kept.find(path);
  if (kept == _kept.end()) return true;
  if (kept->second == Keep::Unreadable) return false;  // reported when it was found
  std::string error;
  const std::optional<std::string> aside = MoveAside(path, &error);
  if (!aside) {
    platform::Log::Error("Not saving {}: the unusable document there is kept ({})", Describe(path), error);
    return false;
  }
  platform::Log::Warn("Moved the unusable {} aside to {}", Describe(path), *aside);
  _kept.erase(kept);
  return true;
}

bool IDataSerializer::SaveText(std::string_view path, const std::string& text) {
  if (!MayOverwrite(path)) return false;
  std::string error;
  if (!WriteText(path, text, &error)) {
    platform::Log::Error(error);
    return false;
  }
  return true;
}

bool IDataSerializer::SaveGroup(const std::vector<Document>& documents) {
  Journal journal;
  bool allowed = true;
  for (const Document& document : documents) {
    if (MayOverwrite(document.path))
      journal.documents.push_back({document.path, document.text});
    else
      allowed = false;
  }
  if (journal.documents.empty()) return false;
  if (journal.documents.size() == 1) return SaveText(journal.documents.front().path, journal.documents.front().text) && allowed;

  std::string error;
  if (!WriteText(JournalPath, platform::ToJson(journal), &error)) {
    // Nothing of the group was written: every document is as it was.
    platform::Log::Error(error);
    return false;
  }
  for (const JournalDocument& document : journal.documents) {
    if (!WriteText(document.path, document.text, &error)) {
      platform::Log::Error("{}; the rest is kept in {} for the next start", error, Describe(JournalPath));
      return false;
    }
  }
  if (!RemoveText(JournalPath, &error)) platform::Log::Error(error);
  return allowed;
}

bool IDataSerializer::RecoverGroup() {
  StoredText stored = ReadText(JournalPath);
  if (stored.status == DataLoadStatus::Missing) return true;
  std::string why = stored.error;
  if (stored.status == DataLoadStatus::Loaded) {
    platform::JsonResult<Journal> journal = platform::FromJson<Journal>(stored.text);
    if (journal.Ok()) {
      for (const JournalDocument& document : journal.Value().documents) {
        if (document.path == JournalPath) continue;
        std::string error;
        if (!WriteText(document.path, document.text, &error)) {
          platform::Log::Error("{}; {} is kept to finish at the next start", error, Describe(JournalPath));
          return false;
        }
      }
      platform::Log::Info("Finished the interrupted save kept in {}", Describe(JournalPath));
      std::string error;
      if (!RemoveText(JournalPath, &error)) platform::Log::Error(error);
      return true;
    }
    stored.status = DataLoadStatus::Bad;
    why = journal.Error();
  }
  std::string message;
  Unusable(JournalPath, stored.status, why, &message);
  return stored.status == DataLoadStatus::Bad;
}

std::string IDataSerializer::Unusable(std::string_view path, DataLoadStatus status, const std::string& why,
                                      std::string* message) {
  if (status == DataLoadStatus::ReadError) {
    // Not damage: the bytes were never seen. The document stays exactly as it is and the game plays
    // on without saving over it.
    *message = why + "; it is left as it is and nothing is saved under that name until the next start";
    _kept.insert_or_assign(std::string(path), Keep::Unreadable);
    platform::Log::Error(*message);
    return {};
  }
  const std::string what = status == DataLoadStatus::Repaired
                               ? Describe(path) + " has unusable fields (" + why + ")"
                               : Describe(path) + " is not a usable save (" + why + ")";
  const std::string instead = status == DataLoadStatus::Repaired ? "those fields take their defaults, the rest is used"
                                                                  : "using defaults";
  if (!HasText(path)) {
    // Nothing is stored there (the name itself is unusable): there is nothing to keep.
    *message = what;
    platform::Log::Error(*message);
    return {};
  }
  std::string moveError;
  const std::optional<std::string> aside = MoveAside(path, &moveError);
  if (aside) {
    *message = what + "; the original is kept as " + *aside + ", " + instead;
    platform::Log::Warn(*message);
  } else {
    _kept.insert_or_assign(std::string(path), Keep::Unfit);
    *message = what + "; " + moveError + "; it is left in place and will not be overwritten, " + instead;
    platform::Log::Error(*message);
  }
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
