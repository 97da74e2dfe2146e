#include "platform/render/Screenshot.h"

#include <SDL.h>
#include <fmt/core.h>

namespace platform {

TexturePtr Screenshot::Capture(SDL_Renderer* target, std::string* error) {
  auto fail = [error](const std::string& why) -> TexturePtr {
    if (error != nullptr) *error = "cannot read the frame: " + why;
    return nullptr;
  };
  if (target == nullptr) return fail("nothing was drawn");
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(target, &w, &h) != 0) return fail(SDL_GetError());
  TexturePtr shot = Texture::Create(w, h);
  if (!shot) return fail(fmt::format("no {}x{} image", w, h));
  SDL_Surface* s = shot->Surface();
  if (SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0)
    return fail(SDL_GetError());
  shot->MarkChanged();
  return shot;
}

}  // namespace platform
