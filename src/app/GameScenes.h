#pragma once
// The game's scenes by name and build index, and the global systems the engine object creates.
// The scene at build index 0 is where a run starts unless --scene names another.

#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

namespace app {

// Registers every scene of the game with the manager.
void RegisterScenes(platform::SceneManager& scenes);

// The engine's system templates, in start order.
std::vector<platform::TemplatePtr> SystemTemplates();

}  // namespace app
