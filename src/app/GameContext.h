#pragma once
// The game's own state for one run, in one place. main() builds one GameContext from the checked
// command line and hands it to the scene registry; a test fixture builds its own and drops it. It
// holds what the scenes and the engine's systems are built from:
// - the game's configuration ("config/game"), read and checked once (LoadGameData);
// - the launch: the cuisine, the bot and its rounds, and the callbacks into the app (SetLaunch);
// - the scene options derived from the launch (kitchen, menu, select), the rounds count included;
// - the promotion server of the run (--promo-url), which replaces config/server's address;
// - the run's one engine object ("Engine": the NEngine and the game's systems), which Start builds in
//   the scene manager's persistent scene before the first scene loads; no scene carries a copy.
// The scene builders and the system templates it hands out refer to it, so it must outlive the
// scene manager it registered with (declare it before the app). It is neither copied nor moved.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/kitchen/GameScene.h"
#include "content/menu/MenuScene.h"
#include "content/select/SelectScene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

namespace platform {
struct InputEvent;
}

namespace nuvo {
class NEngine;
}

namespace tolu::kitchen {
struct TKGameConfig;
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
  // The frame of each round at which it pauses; 0: never.
  std::uint64_t pauseAt = 0;
  std::function<void(const platform::InputEvent&)> injectPointer;
  std::function<void()> quit;
};

class GameContext {
 public:
  GameContext() = default;
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  // Reads and checks what the game's systems are built from (the configuration, "config/game"), from
  // the resources; call once the resource root is set and before the first scene loads. False with
  // one line per fault in *errors: the game must not start then.
  bool LoadGameData(std::vector<std::string>* errors);
  // The checked configuration; null until LoadGameData succeeded.
  const std::shared_ptr<const tolu::kitchen::TKGameConfig>& Config() const { return _config; }
  // Whether the loaded configuration has a cuisine with this id (exact), and every id, comma-separated.
  bool HasCuisine(const std::string& id) const;
  std::string KnownCuisines() const;

  // Sets how the run plays, before the first scene loads; the round count starts again from 0.
  void SetLaunch(GameLaunch launch);
  const GameLaunch& Launch() const { return _launch; }

  // The promotion server's address for this run (checked by the caller with
  // ToluServerSettings::IsServerUrl); empty: the one in config/server.
  void SetPromoUrl(std::string url) { _promoUrl = std::move(url); }

  // Registers every scene of the game with the manager. The scene at build index 0 is where a run
  // starts unless --scene names another.
  void RegisterScenes(platform::SceneManager& scenes);

  // The engine's system templates, in start order.
  std::vector<platform::TemplatePtr> SystemTemplates() const;

  // Starts the run: builds the engine object with the game's systems in the persistent scene of
  // scenes (it survives every scene load), then loads the scene firstScene at once. Call once per
  // scene manager, after LoadGameData, SetLaunch and the data folder's preparation (the systems read
  // the saves when they start). False, with nothing built, for a scene that is not registered.
  bool Start(platform::SceneManager& scenes, std::string_view firstScene);
  // The run's engine; null before Start.
  nuvo::NEngine* Engine() const { return _engine; }

 private:
  std::shared_ptr<const tolu::kitchen::TKGameConfig> _config;
  GameLaunch _launch;
  content::GameSceneOptions _gameOptions;
  content::MenuSceneOptions _menuOptions;
  content::SelectSceneOptions _selectOptions;
  std::string _promoUrl;
  nuvo::NEngine* _engine = nullptr;  // owned by its object in the persistent scene
};

}  // namespace app
