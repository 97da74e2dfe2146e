#pragma once
// A point inside a named colour range: the range's id and a value, 0 = bottom limit, 1 = top.

#include <string>
#include <utility>

#include "characters/TChColorRangeData.h"
#include "platform/json/JsonRecord.h"

namespace tolu::charbuilding {

struct ColorModel {
  // Id of a TChColorRangeData.
  std::string id;
  // Position inside the range, 0..1.
  float value = 0.5F;

  ColorModel() = default;
  ColorModel(std::string id_, float v) : id(std::move(id_)), value(v) {}
  // The range's id at its middle (value 0.5).
  explicit ColorModel(const TChColorRangeData& range) : id(range.id) {}

  bool operator==(const ColorModel&) const = default;
};

LK_JSON_RECORD(ColorModel, id, value)

}  // namespace tolu::charbuilding
