#pragma once
// Saving and loading of one record as one whole JSON document under a short name ("tkm.json").
// Implementations differ only in where the text goes (a file, a file in the data folder, a
// preference key). The rules every implementation keeps:
// - a save replaces the whole document or nothing: a failed save is reported, the old document is
//   left as it was, and the caller's record is untouched, so a later save can try again;
// - a document that cannot be read or does not fit the record is moved aside under a new name and
//   reported, and Load answers without a value so the caller uses its defaults; when it cannot even
//   be moved aside, saves under that name are refused instead of overwriting it.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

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
      platform::JsonResult<T> record = platform::FromJson<T>(stored.text, std::move(defaults));
      if (record.Ok()) {
        result.value.emplace(std::move(record).Value());
        return result;
      }
      result.status = DataLoadStatus::Bad;
      stored.error = record.Error();
    }
    if (result.status != DataLoadStatus::Missing)
      result.movedTo = Unusable(path, result.status, stored.error, &result.message);
    return result;
  }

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
  // Moves an unusable document aside, reports it, and remembers the name when it cannot be moved;
  // the new name, or "" when it stays in place. *message gets what was reported.
  std::string Unusable(std::string_view path, DataLoadStatus status, const std::string& why, std::string* message);

  // Names whose unusable document could not be moved aside: saving there would destroy it.
  std::set<std::string, std::less<>> _kept;
};

}  // namespace nuvo
