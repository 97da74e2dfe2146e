#pragma once
// Setting a label's (rich) text in a chain.

#include <string>

#include "platform/ui/TextLabel.h"

namespace nuvo {

struct RichTextExt {
  // Sets the label's text; returns the label.
  static platform::TextLabel& Set(platform::TextLabel& label, std::string text) {
    label.text = std::move(text);
    return label;
  }
};

}  // namespace nuvo
