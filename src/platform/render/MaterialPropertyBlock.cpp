/*
 * Keeps named floats and colours in two separate ordered maps, so one name can hold both. Setters
 * overwrite or insert; getters return the caller's fallback and insert nothing.
 */
#include "platform/render/MaterialPropertyBlock.h"

namespace platform {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  auto it = _floats.find(name);
  if (it != _floats.end()) {
    it->second = value;
  } else {
    // The std::string key is built only for a new name; overwriting looks up by string_view.
    _floats.emplace(std::string(name), value);
  }
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
  auto it = _floats.find(name);
  return it != _floats.end() ? it->second : fallback;
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
  auto it = _colors.find(name);
  if (it != _colors.end()) {
    it->second = value;
  } else {
    _colors.emplace(std::string(name), value);
  }
}

Color MaterialPropertyBlock::GetColor(std::string_view name, Color fallback) const {
  auto it = _colors.find(name);
  return it != _colors.end() ? it->second : fallback;
}

void MaterialPropertyBlock::Clear() {
  _floats.clear();
  _colors.clear();
}

}  // namespace platform
