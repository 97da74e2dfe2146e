#pragma once
// Saving and loading of one record as one whole JSON document under a short name ("tkm.json").
// Implementations differ only in where the text goes (a file, a file in the data folder, a
// preference key). The rules every implementation keeps:
// - a save replaces the whole document or nothing: a failed save is reported, the old document is
//   left as it was, and the caller's record is untouched, so a later save can try again;
// - several documents changed by one action are saved as one step (SaveGroup): after any
//   interruption the next load sees all of them changed or none;
// - a document whose bytes were read and found unfit is kept aside under a new name and reported:
//   when only some fields are unfit, Load answers with the others and defaults for those; when the
//   whole is unfit, Load answers without a value and the caller uses its defaults;
// - a document that exists but cannot be read (permission, I/O error, not a regular file) is left
//   exactly as it is, reported, and never saved over in this run;
// - when an unfit document cannot even be moved aside, saves under that name are refused instead of
//   overwriting it.

#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DataLoad.h"
#include "platform/json/JsonRecord.h"

namespace nuvo {

// What a store holds under a name, before it is mapped to a record.
struct StoredText {
  // Loaded (text is set), Missing, Bad (refused unread, such as an oversized file) or ReadError.
  DataLoadStatus status = DataLoadStatus::Missing;
  std::string text;
  // Why, for Bad and ReadError.
  std::string error;
};

class IDataSerializer {
 public:
  virtual ~IDataSerializer() = default;

  // Writes data as JSON under path (one line unless isPrettyPrint), replacing what was there. False
  // when it could not be written; the reason is logged and the old document is intact.
  template <class T>
  bool Save(const T& data, std::string_view path, bool isPrettyPrint = false) {
    return SaveText(path, platform::ToJson(data, isPrettyPrint && AllowsPrettyPrint()));
  }

  // The record stored under path, read over defaults (a missing field keeps its default); see
  // DataLoad for what happens when there is none or it cannot be used.
  template <class T>
  DataLoad<T> Load(std::string_view path, T defaults = T{}) {
    DataLoad<T> result;
    StoredText stored = ReadText(path);
    result.status = stored.status;
    if (stored.status == DataLoadStatus::Loaded) {
      std::vector<std::string> repairs;
      platform::JsonResult<T> record = platform::FromJsonRecovering<T>(stored.text, &repairs, std::move(defaults));
      if (record.Ok()) {
        result.value.emplace(std::move(record).Value());
        if (repairs.empty()) return result;
        result.status = DataLoadStatus::Repaired;
        stored.error = Join(repairs);
      } else {
        result.status = DataLoadStatus::Bad;
        stored.error = record.Error();
      }
    }
    if (result.status != DataLoadStatus::Missing)
      result.movedTo = Unusable(path, result.status, stored.error, &result.message);
    return result;
  }

  // One document of a group: its name and its record's JSON text.
  struct Document {
    std::string path;
    std::string text;
  };
  template <class T>
  static Document Entry(std::string_view path, const T& data) {
    return {std::string(path), platform::ToJson(data)};
  }
  // Saves every document as one step: the whole group goes first to a journal under JournalPath,
  // then each document, then the journal is removed; RecoverGroup replays a journal that an
  // interruption left, so the documents are all new or all old. Names whose stored document must
  // not be overwritten (see the rules above) are left out. False when anything failed (logged);
  // a journal that was written stays and is replayed at the next start.
  bool SaveGroup(const std::vector<Document>& documents);
  // Finishes a group save that was interrupted: writes the journal's documents and removes it. Call
  // before loading. A journal that cannot be used is kept aside and reported. False when a journal
  // was there and could not be finished (it stays for the next start).
  bool RecoverGroup();
  static constexpr const char* JournalPath = "journal.json";

  // Whether something is stored under path.
  bool Exists(std::string_view path) { return HasText(path); }
  // Removes what is stored under path; nothing happens when nothing is. A failure is logged.
  void Delete(std::string_view path);

 protected:
  // Replaces the text under path whole, or leaves the old text; false with the reason in *error.
  virtual bool WriteText(std::string_view path, std::string_view text, std::string* error) = 0;
  virtual StoredText ReadText(std::string_view path) = 0;
  virtual bool HasText(std::string_view path) = 0;
  // False with the reason in *error when something stored could not be removed.
  virtual bool RemoveText(std::string_view path, std::string* error) = 0;
  // Keeps what is stored under path under a new, unused name and frees path; the new name, or
  // nullopt with the reason in *error (the text then stays where it was).
  virtual std::optional<std::string> MoveAside(std::string_view path, std::string* error) = 0;
  // The path as messages show it (the full file path, the preference key).
  virtual std::string Describe(std::string_view path) = 0;
  // Whether a pretty-print request is honoured; a store whose text nobody reads keeps one line.
  virtual bool AllowsPrettyPrint() const { return true; }

 private:
  bool SaveText(std::string_view path, const std::string& text);
  // Whether a save under path may go ahead: false for a document that could not be read, and for an
  // unfit one that still cannot be moved aside (logged).
  bool MayOverwrite(std::string_view path);
  // Moves an unfit document aside or keeps an unreadable one in place, reports it, and remembers
  // the names that must not be saved over; the new name, or "" when it stays in place. *message gets
  // what was reported.
  std::string Unusable(std::string_view path, DataLoadStatus status, const std::string& why, std::string* message);
  static std::string Join(const std::vector<std::string>& parts);

  enum class Keep {
    Unfit,       // could not be moved aside yet: a save tries again first
    Unreadable,  // left as it is: never saved over in this run
  };
  std::map<std::string, Keep, std::less<>> _kept;
};

}  // namespace nuvo
