// The baseline that the game's whole-process figures are measured against: a bare SDL2 program doing
// the least that the same scene needs, and nothing of the game (no engine, no scenes, no assets).
//
//   bench_bare_sdl sprites [--size WxH] [--frames N] [--software]
//       500 sprites (eight 64 px textures, drawn at 64 px, moving a little each frame) in a window at
//       60 frames a second, as a round draws its customers and food; with --software on SDL's software
//       renderer into an image instead (no window), as fast as it goes. Prints the frames and the
//       milliseconds a frame took to draw.
//   bench_bare_sdl idle [--size WxH] [--frames N]
//       a window that draws one picture and then waits 60 times a second for events without drawing
//       again, as a menu standing open needs.
//   bench_bare_sdl start [--size WxH]
//       SDL started, a window (or with no display, a software image) and one frame presented, then out:
//       the least a launch to the first frame needs.
//
// bench/window_bench.sh runs these beside the game; the times it reports are of whole processes.

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSprites = 500;
constexpr int kTextures = 8;
constexpr int kSide = 64;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);

struct Options {
  std::string mode;
  int width = 1920;
  int height = 1080;
  int frames = 600;
  bool software = false;
};

bool Parse(int argc, char** argv, Options* o) {
  if (argc < 2) return false;
  o->mode = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--software") {
      o->software = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      o->frames = std::atoi(argv[++i]);
    } else if (arg == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &o->width, &o->height) != 2) return false;
    } else {
      return false;
    }
  }
  return (o->mode == "sprites" || o->mode == "idle" || o->mode == "start") && o->frames > 0 && o->width > 0 &&
         o->height > 0;
}

// A soft round blob of one colour: opaque inside, transparent corners, as game art is.
SDL_Texture* MakeBlob(SDL_Renderer* renderer, int index) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return nullptr;
  auto* px = static_cast<Uint8*>(s->pixels);
  const float r = kSide * 0.5F;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float dx = static_cast<float>(x) + 0.5F - r;
      const float dy = static_cast<float>(y) + 0.5F - r;
      const float edge = r - std::sqrt(dx * dx + dy * dy);
      Uint8* p = px + y * s->pitch + x * 4;
      p[0] = static_cast<Uint8>(60 + 24 * index);
      p[1] = static_cast<Uint8>(200 - 20 * index);
      p[2] = 120;
      p[3] = static_cast<Uint8>(edge >= 1.0F ? 255 : edge <= 0.0F ? 0 : edge * 255.0F);
    }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t != nullptr) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

void DrawSprites(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures, int frame, int width,
                 int height) {
  SDL_SetRenderDrawColor(renderer, 250, 235, 215, 255);
  SDL_RenderClear(renderer);
  for (int i = 0; i < kSprites; ++i) {
    const int x = (i * 97 + frame * 2) % (width - kSide);
    const int y = (i * 53 + frame) % (height - kSide);
    const SDL_Rect to{x, y, kSide, kSide};
    SDL_RenderCopy(renderer, textures[static_cast<std::size_t>(i % kTextures)], nullptr, &to);
  }
}

// Waits out the rest of the frame, handling events; false once the window was closed.
bool Pace(Clock::time_point* due) {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0)
    if (e.type == SDL_QUIT) return false;
  *due += kFramePeriod;
  std::this_thread::sleep_until(*due);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, &o)) {
    std::fprintf(stderr, "usage: bench_bare_sdl sprites|idle|start [--size WxH] [--frames N] [--software]\n");
    return 2;
  }
  const bool windowed = !o.software && (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr);
  if (!windowed) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = nullptr;
  SDL_Surface* image = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (windowed) {
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, 0);
    if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  } else {
    image = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (image != nullptr) renderer = SDL_CreateSoftwareRenderer(image);
  }
  if (renderer == nullptr) {
    std::fprintf(stderr, "cannot make a renderer: %s\n", SDL_GetError());
    return 1;
  }

  int frames = 0;
  double drawMs = 0.0;
  if (o.mode == "start") {
    SDL_SetRenderDrawColor(renderer, 250, 235, 215, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    frames = 1;
  } else if (o.mode == "idle") {
    SDL_SetRenderDrawColor(renderer, 250, 235, 215, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Clock::time_point due = Clock::now();
    for (frames = 1; frames < o.frames && Pace(&due); ++frames) {
    }
  } else {
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < kTextures; ++i) textures.push_back(MakeBlob(renderer, i));
    Clock::time_point due = Clock::now();
    for (frames = 0; frames < o.frames; ++frames) {
      const Clock::time_point start = Clock::now();
      DrawSprites(renderer, textures, frames, o.width, o.height);
      SDL_RenderPresent(renderer);
      SDL_RenderFlush(renderer);
      drawMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (windowed && !Pace(&due)) break;
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  }
  std::printf("%s: %d frames, %.2f ms a frame drawing\n", o.mode.c_str(), frames, frames > 0 ? drawMs / frames : 0.0);
  SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  if (image != nullptr) SDL_FreeSurface(image);
  SDL_Quit();
  return 0;
}
