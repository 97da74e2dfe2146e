#pragma once
// Named shader values of one renderer or image: the few custom looks the renderer implements read
// them ("_Fill" a bar fill in [0, 1], "_Arc2" a radial arc in degrees, "_Color" and "_Color2" the two
// ends of a gradient). Unset names read as the caller's fallback.

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace platform {

class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value);
  // The value set under name, or fallback when none was.
  float GetFloat(std::string_view name, float fallback = 0.0F) const;
  bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }

  void SetColor(std::string_view name, Color value);
  // The colour set under name, or fallback when none was.
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  bool HasColor(std::string_view name) const { return _colors.find(name) != _colors.end(); }

  // Forgets every value.
  void Clear();
  bool Empty() const { return _floats.empty() && _colors.empty(); }
  // Everything set, by name, for a renderer that forwards all of it.
  const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }
  const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }

 private:
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace platform
