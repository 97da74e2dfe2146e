#pragma once
// The framework's logging front. Every line goes to the platform log as a diagnostic with a colour
// name, so it is shown only with --verbose and costs nothing visible in a normal run.

#include <string>
#include <string_view>
#include <utility>

#include "core/StringExt.h"

namespace nuvo {

struct Print {
  // A value's text with a colour name, for rich-text output.
  struct Txt {
    std::string Text;
    std::string Color = "white";

    Txt() = default;
    template <class T>
    explicit Txt(const T& value, std::string color = "white") : Text(StringExt::ToText(value)), Color(std::move(color)) {}

    // "<color={Color}>{Text}</color>".
    std::string ToString() const { return "<color=" + Color + ">" + Text + "</color>"; }
  };

  // A plain line ("white").
  static void Log(std::string_view text);
  // An informational line ("cyan").
  static void Info(std::string_view text);
  // A warning ("yellow").
  static void Warn(std::string_view text);
  // An error ("red").
  static void Error(std::string_view text);
};

}  // namespace nuvo
