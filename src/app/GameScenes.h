#pragma once
// The game's scenes by name and build index, and the global systems the engine object creates.
// The scene at build index 0 is where a run starts unless --scene names another.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

namespace platform {
struct InputEvent;
}

namespace app {

// How the run plays the kitchen, from the command line.
struct GameLaunch {
  // The cuisine the rounds are played in; "" for the saved choice.
  std::string cuisine;
  bool autoplay = false;
  float mistakes = 0.1F;
  // The bot spends its coins in the select scene whenever it can afford something.
  bool shop = false;
  // 0: no limit.
  std::uint64_t rounds = 0;
  std::function<void(const platform::InputEvent&)> injectPointer;
  std::function<void()> quit;
};
// Set before the first scene loads.
void SetGameLaunch(GameLaunch launch);

// Whether the loaded configuration has a cuisine with this id (exact), and every id, comma-separated.
bool HasCuisine(const std::string& id);
std::string KnownCuisines();

// Registers every scene of the game with the manager.
void RegisterScenes(platform::SceneManager& scenes);

// Reads and checks what the game's systems are built from (the configuration, "config/game"), from
// the resources; call once after the resource root is set and before the first scene loads. False
// with one line per fault in *errors: the game must not start then.
bool LoadGameData(std::vector<std::string>* errors);

// The engine's system templates, in start order.
std::vector<platform::TemplatePtr> SystemTemplates();

}  // namespace app
