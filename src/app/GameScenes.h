#pragma once
// The game's scenes by name and build index, and the global systems the engine object creates.
// The scene at build index 0 is where a run starts unless --scene names another.

#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

namespace app {

// Registers every scene of the game with the manager.
void RegisterScenes(platform::SceneManager& scenes);

// Reads and checks what the game's systems are built from (the configuration, "config/game"), from
// the resources; call once after the resource root is set and before the first scene loads. False
// with one line per fault in *errors: the game must not start then.
bool LoadGameData(std::vector<std::string>* errors);

// The engine's system templates, in start order.
std::vector<platform::TemplatePtr> SystemTemplates();

}  // namespace app
