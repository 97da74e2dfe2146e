// little-kitchen: checks the command line, chooses the backend, registers the scenes and runs.
// Everything from the command line is checked before anything is written or opened.

#define SDL_MAIN_HANDLED  // main() is ours on every platform
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "platform/app/App.h"
#include "platform/base/Log.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/storage/DataFolder.h"

namespace {

using app::CommandLine;

// The folder that holds the executable; the current folder when the system does not say.
std::filesystem::path ExecutableFolder(const char* argv0) {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
  }
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", ec);
  return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

std::string KnownScenes(const platform::SceneManager& scenes) {
  std::string list;
  for (const std::string& name : scenes.SceneNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  app::LaunchOptions options;
  if (const auto exitCode = CommandLine::Parse(argc, argv, options, std::cout, std::cerr)) return *exitCode;

  platform::Log::SetVerbose(options.verbose);
  platform::App application;
  app::RegisterScenes(application.Scenes());
  std::string scene = options.scene;
  if (scene.empty()) {
    scene = application.Scenes().SceneNameAt(0).value_or("");
  } else if (!application.Scenes().HasScene(scene)) {
    CommandLine::Refuse(std::cerr, "unknown scene '" + scene + "' (known: " + KnownScenes(application.Scenes()) + ")");
    return CommandLine::kExitBadInput;
  }
  if (scene.empty()) {
    CommandLine::Refuse(std::cerr, "no scene at build index 0");
    return CommandLine::kExitFailure;
  }

  if (!options.dataDir.empty()) platform::DataFolder::SetOverride(options.dataDir);
  std::string error;
  if (!platform::DataFolder::Prepare(&error)) {
    CommandLine::Refuse(std::cerr, error);
    return CommandLine::kExitBadInput;
  }

  if (options.seed) {
    platform::Random::Seed(*options.seed);
  } else {
    platform::Random::SeedFromSystem();
  }
  platform::Resources::SetRoot(ExecutableFolder(argc > 0 ? argv[0] : nullptr) / "assets");

  platform::AppSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fullscreen = options.fullscreen;
  bool headless = options.headless;
  if (!headless) {
    auto sdl = std::make_unique<platform::SdlBackend>();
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

  application.Scenes().LoadSceneNow(scene);
  const std::uint64_t limit = options.frames.value_or(headless ? CommandLine::kHeadlessFrames : 0);
  const std::uint64_t frames = application.Run(limit);
  const platform::Scene* active = application.Scenes().ActiveScene();
  std::cout << "ran " << frames << " frames in scene " << (active != nullptr ? active->Name() : scene) << '\n';
  return CommandLine::kExitOk;
}
