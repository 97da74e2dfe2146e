#include "platform/os/Power.h"

#include <SDL.h>

namespace platform {

void Power::KeepScreenOn(bool on) {
  _keptOn = on;
  // SDL applies these to the video subsystem when it is up and remembers them (as its hint) for when
  // it starts later.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, on ? "0" : "1");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace platform
