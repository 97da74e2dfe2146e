#pragma once
// A text drawn in its object's RectTransform rectangle (a label without one is laid out around its
// object's position). Sizes are canvas units. Data only: the renderer shapes and draws it.

#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace platform {

enum class TextAlignH { Left = 0, Center = 1, Right = 2 };
enum class TextAlignV { Top = 0, Middle = 1, Bottom = 2 };

class TextLabel : public Component {
 public:
  std::string text;
  // The height of a line of text, canvas units.
  float fontSize = 36.0F;
  Color color = Color::White();
  TextAlignH alignH = TextAlignH::Center;
  TextAlignV alignV = TextAlignV::Middle;
  // Break lines at spaces to fit the rectangle's width; otherwise one line per line of text.
  bool wrap = true;
  // Without wrap: text whose widest line is wider than the rectangle is drawn smaller to fit it (for
  // texts that come from outside, such as a promoted game's name).
  bool shrinkToFit = false;
  // The font's resource path; empty means the game's default font.
  std::string font;
};

}  // namespace platform
