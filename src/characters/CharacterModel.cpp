#include "characters/CharacterModel.h"

#include <utility>

#include "core/StringExt.h"
#include "platform/json/JsonRecord.h"

namespace tolu::charbuilding {
namespace {

// The stored form: the same fields with the entries held by value.
struct CharacterModelRecord {
  std::string id;
  std::vector<CharacterPartModel> parts;
};
LK_JSON_RECORD(CharacterModelRecord, id, parts)

}  // namespace

CharacterPartModelPtr CharacterModel::GetPart(std::string_view partId) const {
  for (const CharacterPartModelPtr& part : parts)
    if (part && nuvo::StringExt::CompareStandard(part->id, partId)) return part;
  return nullptr;
}

CharacterPartModelPtr CharacterModel::AddPart(CharacterPartModel part) {
  parts.push_back(std::make_shared<CharacterPartModel>(std::move(part)));
  return parts.back();
}

std::string CharacterModel::NewId() { return "Char_" + nuvo::StringExt::ShortGuid(); }

std::string CharacterModel::ToJson() const {
  CharacterModelRecord record{id, {}};
  // Null entries are left out, because FromJson would refuse a null part.
  for (const CharacterPartModelPtr& part : parts)
    if (part) record.parts.push_back(*part);
  return platform::ToJson(record);
}

platform::JsonResult<CharacterModel> CharacterModel::FromJson(std::string_view text) {
  // The second argument supplies the defaults: a text without an id keeps the new one made here.
  auto read = platform::FromJson<CharacterModelRecord>(text, CharacterModelRecord{NewId(), {}});
  if (!read) return platform::JsonResult<CharacterModel>::Failure(read.Error());
  CharacterModel model;
  model.id = std::move(read.Value().id);
  // AddPart allocates a new shared entry for each part, in stored order.
  for (CharacterPartModel& part : read.Value().parts) model.AddPart(std::move(part));
  return platform::JsonResult<CharacterModel>::Success(std::move(model));
}

}  // namespace tolu::charbuilding
