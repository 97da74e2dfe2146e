#pragma once
// What a target shows, read back as a texture (RGBA, rows top first) to check or save as PNG. Read
// before the frame is presented: after SDL_RenderPresent a window's back buffer is undefined.

#include <string>

#include "platform/render/Texture.h"

struct SDL_Renderer;

namespace platform {

class Screenshot {
 public:
  // The target's pixels at its output size; nullptr and the reason in *error when none can be read.
  static TexturePtr Capture(SDL_Renderer* target, std::string* error = nullptr);
};

}  // namespace platform
