#include "app/WebProbes.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "kitchen/game/TKHudPatience.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameController.h"
#include "platform/app/App.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/web/WebBackend.h"
#include "scenes/TKMMenuBtnPlay.h"

namespace app {
namespace {

// The component T on the active scene's root object name; nullptr when there is none.
template <typename T>
T* FindInActiveScene(platform::App& application, std::string_view name) {
  const platform::Scene* scene = application.Scenes().ActiveScene();
  platform::SceneObject* object = scene != nullptr ? scene->Find(name) : nullptr;
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void AddWebProbes(platform::WebBackend& backend, platform::App& application) {
  backend.SetProbe("menu", [&application]() -> std::string {
    const auto* play = FindInActiveScene<tolu::kitchen::mirel::TKMMenuBtnPlay>(application, "BtnPlay");
    if (play == nullptr) return "";
    return nlohmann::json{{"playTakesTaps", play->CanTap()}}.dump();
  });
  backend.SetProbe("round", [&application]() -> std::string {
    using tolu::kitchen::mirel::TKMGameController;
    const auto* round = FindInActiveScene<TKMGameController>(application, "GameController");
    if (round == nullptr) return "";
    nlohmann::json patience = nullptr;
    if (round->CurCustomer() != nullptr && round->bubbleOrder != nullptr && round->bubbleOrder->hudPatience != nullptr)
      patience = round->bubbleOrder->hudPatience->CurFillAmount;
    return nlohmann::json{{"started", round->IsGameStarted.Value},
                          {"clock", round->RemainingTime()},
                          {"patience", patience},
                          {"paused", round->IsPausedState.Value}}
        .dump();
  });
}

}  // namespace app
