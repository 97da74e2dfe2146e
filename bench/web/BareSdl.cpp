// The browser baseline: the least an SDL2 program does to show frames in a page, built by the same
// toolchain and sysroot as the game. It opens a window (the page's canvas) and a renderer and then
// clears and presents one frame per animation frame, counting them on the page as the game does
// (Module.lkFrames, Module.lkFirstFrameAt), so the benchmarks measure both the same way.

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Renderer* renderer = nullptr;

void Frame() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
  }
  SDL_SetRenderDrawColor(renderer, 252, 233, 210, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  EM_ASM({
    if (!Module.lkFrames) Module.lkFirstFrameAt = performance.now();
    Module.lkFrames = (Module.lkFrames || 0) + 1;
  });
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare-sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "bare-sdl: %s\n", SDL_GetError());
    return 1;
  }
  emscripten_set_main_loop(Frame, 0, 1);
  return 0;
}
