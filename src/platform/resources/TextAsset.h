#pragma once
// A text resource: the resource path it was loaded by and its whole contents (UTF-8).

#include <string>

namespace platform {

struct TextAsset {
  std::string path;  // the resource path, without extension ("config/game")
  std::string text;
};

}  // namespace platform
