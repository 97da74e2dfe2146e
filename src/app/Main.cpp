// little-kitchen: checks the command line, chooses the backend, registers the scenes and runs.
// Everything from the command line is checked before anything is written or opened.

#define SDL_MAIN_HANDLED  // main() is ours on every platform
#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/GameContext.h"
#include "app/QueryArguments.h"
#include "platform/app/App.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/base/Log.h"
#include "platform/base/Services.h"
#include "platform/os/Locale.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Random.h"
#include "platform/draw/Renderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlBackend.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebBackend.h"
#endif
#include "platform/storage/DataFolder.h"
#include "platform/text/TextRenderer.h"

namespace {

using app::CommandLine;

// Every place looked in, for the message when none holds the built assets.
std::string Places(const std::vector<std::filesystem::path>& folders) {
  std::string list;
  for (const std::filesystem::path& folder : folders) list += (list.empty() ? "" : ", ") + folder.string();
  return list;
}

std::string KnownScenes(const platform::SceneManager& scenes) {
  std::string list;
  for (const std::string& name : scenes.SceneNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// For a second start on a folder another game holds, when there is a display: a small window with a
// kind face and the reason in its title, for a child who double-clicked, until it is closed, tapped
// or five seconds have passed. Nothing is read or written; without a display nothing shows.
void ShowAlreadyOpen(const std::filesystem::path& assets) {
  auto named = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
  };
  if (!named("DISPLAY") && !named("WAYLAND_DISPLAY")) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "dummy" || driver == "offscreen") {  // nobody would see it
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  SDL_Window* window = SDL_CreateWindow("Little Kitchen is already open", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 420, 340, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer != nullptr) {
    const platform::TexturePtr face = platform::Texture::LoadFile(assets / "ui" / "face_try_again.png");
    SDL_Texture* picture = face ? SDL_CreateTextureFromSurface(renderer, face->Surface()) : nullptr;
    const Uint32 until = SDL_GetTicks() + 5000;
    for (bool open = true; open && SDL_GetTicks() < until;) {
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0)
        if (event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ||
            event.type == SDL_KEYUP)
          open = false;
      SDL_SetRenderDrawColor(renderer, 255, 244, 222, 255);  // the kitchen's cream
      SDL_RenderClear(renderer);
      if (picture != nullptr) {
        const SDL_Rect at{82, 42, 256, 256};
        SDL_RenderCopy(renderer, picture, nullptr, &at);
      }
      SDL_RenderPresent(renderer);
      SDL_Delay(16);
    }
    if (picture != nullptr) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  // In the browser the command line is the page's query.
  const app::QueryArguments query = app::QueryArguments::FromQuery(platform::WebBackend::PageQuery());
  if (!query.error.empty()) {
    CommandLine::Refuse(std::cerr, query.error);
    return CommandLine::kExitBadInput;
  }
  std::vector<std::string> queryArgs = query.arguments;
  queryArgs.insert(queryArgs.begin(), "little-kitchen");
  std::vector<char*> queryArgv;
  for (std::string& arg : queryArgs) queryArgv.push_back(arg.data());
  argc = static_cast<int>(queryArgv.size());
  argv = queryArgv.data();
#endif
  // The platform's services for the run (data folder, preferences, resources, sound device, random
  // source, clocks, locale, links, screen): built first, dropped last.
  platform::Services services;
  app::LaunchOptions options;
  if (const auto exitCode = CommandLine::Parse(argc, argv, options, std::cout, std::cerr)) return *exitCode;

  platform::Log::SetVerbose(options.verbose);
  platform::Locale::SetRequested(options.lang);
  // The game's state for the run; declared before the app, whose scene builders refer to it.
  app::GameContext game;
  game.SetPromoUrl(options.promoUrl);
  platform::App application;
  game.RegisterScenes(application.Scenes());
  std::string scene = options.scene;
  if (scene.empty()) {
    scene = application.Scenes().SceneNameAt(0).value_or("");
  } else if (!application.Scenes().HasScene(scene)) {
    CommandLine::Refuse(std::cerr,
                        fmt::format("unknown scene '{}' (known: {})", scene, KnownScenes(application.Scenes())));
    return CommandLine::kExitBadInput;
  }
  if (scene.empty()) {
    CommandLine::Refuse(std::cerr, "no scene at build index 0");
    return CommandLine::kExitFailure;
  }

  std::string error;
  if (options.seed) {
    platform::Random::Seed(*options.seed);
  } else {
    platform::Random::SeedFromSystem();
  }
  // The built assets: those --assets names (checked), else the first place found from the executable.
  app::AssetPlaces places;
  places.executableFolder = app::AssetFolder::ExecutableFolder(argc > 0 ? argv[0] : nullptr);
  places.buildExecutableFolder = LK_BUILD_EXECUTABLE_DIR;
  places.buildAssets = LK_BUILD_ASSETS_DIR;
  std::filesystem::path assets = options.assetsDir;
#ifdef __EMSCRIPTEN__
  if (assets.empty()) assets = platform::WebBackend::kAssetsFolder;
#endif
  if (assets.empty()) {
    const auto found = app::AssetFolder::Find(places);
    if (!found) {
      CommandLine::Refuse(
          std::cerr,
          fmt::format("no built assets in {} (reinstall the game, build the lk_assets target, or give --assets DIR)",
                      Places(app::AssetFolder::Candidates(places))));
      return CommandLine::kExitFailure;
    }
    assets = *found;
  }
  platform::Log::Info("assets: {}", assets.string());
  platform::Resources::SetRoot(assets);
  std::error_code noFont;
  if (const auto font = assets / "fonts" / "ComicNeue-Bold.otf"; std::filesystem::is_regular_file(font, noFont))
    platform::TextRenderer::SetDefaultFont(font);  // else the system's copy
  platform::RegisterImageLoaders();
  platform::RegisterAudioLoaders();
  std::vector<std::string> configErrors;
  if (!game.LoadGameData(&configErrors)) {
    for (const std::string& line : configErrors) CommandLine::Refuse(std::cerr, line);
    return CommandLine::kExitFailure;
  }
  if (!options.cuisine.empty() && !game.HasCuisine(options.cuisine)) {
    CommandLine::Refuse(std::cerr,
                        fmt::format("unknown cuisine '{}' (known: {})", options.cuisine, game.KnownCuisines()));
    return CommandLine::kExitBadInput;
  }

  // The data folder is made only once everything else on the command line was found good.
  if (!options.dataDir.empty()) platform::DataFolder::SetOverride(options.dataDir);
  std::string warning;
  switch (platform::DataFolder::Prepare(&error, &warning)) {
    case platform::DataFolderState::Ready: break;
    case platform::DataFolderState::InUse:
      CommandLine::Refuse(std::cerr, error);
      if (!options.headless) ShowAlreadyOpen(assets);
      return CommandLine::kExitInUse;
    case platform::DataFolderState::Refused:
      CommandLine::Refuse(std::cerr, error);
      return CommandLine::kExitBadInput;
  }
  if (!warning.empty()) platform::Log::Warn(warning);

  platform::AppSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fullscreen = options.fullscreen;
  bool headless = options.headless;
  if (!headless) {
#ifdef __EMSCRIPTEN__
    auto sdl = std::make_unique<platform::WebBackend>();
#else
    auto sdl = std::make_unique<platform::SdlBackend>();
#endif
    if (sdl->Open(settings, &error)) {
      application.Attach(std::move(sdl));
    } else if (sdl->NoDisplay()) {
      platform::Log::Info(error);
      std::cerr << "no display found: running headless\n";
      headless = true;
    } else {
      CommandLine::Refuse(std::cerr, error);
      return CommandLine::kExitFailure;
    }
  }
  if (headless) {
    platform::PlatformInfo::SetCurrent(platform::RuntimePlatform::Headless);
    if (!application.Open(std::make_unique<platform::HeadlessBackend>(), settings, &error)) {
      CommandLine::Refuse(std::cerr, error);
      return CommandLine::kExitFailure;
    }
  }

  // Drawing goes to the window's renderer; headless, to a software one, only when a screenshot is asked for.
  auto* window = dynamic_cast<platform::SdlBackend*>(application.GetBackend());
  auto* offscreen = dynamic_cast<platform::HeadlessBackend*>(application.GetBackend());
  if (offscreen != nullptr && !options.screenshot.empty() && !offscreen->EnableDrawing(&error)) {
    CommandLine::Refuse(std::cerr, error);
    return CommandLine::kExitFailure;
  }

  // The game's rounds: the cuisine asked for, and the bot that taps through the backend's own input
  // queue, exactly as a player's pointer events arrive.
  app::GameLaunch launch;
  launch.cuisine = options.cuisine;
  launch.autoplay = options.autoplay;
  launch.mistakes = options.mistakes;
  launch.shop = options.shop;
  launch.rounds = options.rounds.value_or(0);
  launch.pauseAt = options.pauseAt.value_or(0);
  launch.injectPointer = [&application](const platform::InputEvent& event) {
#ifdef __EMSCRIPTEN__
    // A page that asks for it gets the bot's taps to perform as real touches (the browser tests).
    if (platform::WebBackend::RelayTaps(event)) return;
#endif
    if (platform::Backend* backend = application.GetBackend()) backend->Input().Push(event);
  };
  launch.quit = [&application] { application.RequestQuit(); };
  game.SetLaunch(std::move(launch));

#ifdef __EMSCRIPTEN__
  // The page learns which scene shows, for its tests and benchmarks (the first frame of each).
  const platform::ScopedConnection sceneNotice = application.Scenes().OnSceneLoaded.Add(
      [](platform::Scene& loaded) { platform::WebBackend::NoteScene(loaded.Name()); });
#endif
  game.Start(application.Scenes(), scene);
  // Counted rounds end the run themselves; headless, a frame count is still needed, so a large one.
  const std::uint64_t roundsLimit = headless ? std::numeric_limits<std::uint64_t>::max() : 0;
  const std::uint64_t limit =
      options.frames.value_or(options.rounds ? roundsLimit : (headless ? CommandLine::kHeadlessFrames : 0));
  platform::Renderer renderer;  // dies before the application's backend, whose renderer it draws with
  // A window draws 60 frames a second while most of the picture stands still: only what changed is drawn.
  renderer.SetRetained(window != nullptr);
  platform::TexturePtr lastFrame;
  std::string screenshotError;
  auto lastFrameNow = [&] {
    return application.QuitRequested() || (limit != 0 && application.FrameCount() + 1 >= limit);
  };
  // A window's frame is summed up first: one that changes nothing is neither drawn nor presented.
  application.SetFrameCheck([&] {
    if (window == nullptr || window->Renderer() == nullptr) return true;
    renderer.SetTarget(window->Renderer());
    const bool changed = renderer.PrepareFrame();
    return changed || (lastFrameNow() && !options.screenshot.empty());
  });
  application.SetDrawHook([&] {
    SDL_Renderer* target = window != nullptr ? window->Renderer() : offscreen->Renderer();
    if (target == nullptr) return;
    const bool last = lastFrameNow();
    if (window != nullptr) {
      renderer.DrawPrepared();
    } else {
      if (!last) return;  // headless draws only the frame it keeps
      renderer.SetTarget(target);
      renderer.DrawFrame();
    }
    if (last && !options.screenshot.empty()) lastFrame = platform::Screenshot::Capture(target, &screenshotError);
  });
  const std::uint64_t frames = application.Run(limit);
  if (!options.screenshot.empty()) {
    if (!lastFrame || !lastFrame->SaveFile(options.screenshot, &screenshotError)) {
      CommandLine::Refuse(std::cerr, screenshotError.empty() ? "no frame was drawn for --screenshot" : screenshotError);
      return CommandLine::kExitFailure;
    }
  }
  const platform::Scene* active = application.Scenes().ActiveScene();
  std::cout << "ran " << frames << " frames in scene " << (active != nullptr ? active->Name() : scene) << '\n';
  return CommandLine::kExitOk;
}
