#include "app/WebProbes.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "kitchen/game/TKHudPatience.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameController.h"
#include "platform/app/App.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/web/WebBackend.h"
#include "scenes/TKMMenuBtnPlay.h"
#include "shell/ToluIconMoreGames.h"
#include "shell/ToluParentalGate.h"

namespace app {
namespace {

// The component T on the active scene's root object name; nullptr when there is none.
template <typename T>
T* FindInActiveScene(platform::App& application, std::string_view name) {
  const platform::Scene* scene = application.Scenes().ActiveScene();
  platform::SceneObject* object = scene != nullptr ? scene->Find(name) : nullptr;
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The first T anywhere in the active scene; nullptr when there is none.
template <typename T>
T* FindAnywhereInActiveScene(platform::App& application) {
  const platform::Scene* scene = application.Scenes().ActiveScene();
  for (std::size_t i = 0; scene != nullptr && i < scene->RootCount(); ++i)
    if (T* found = scene->GetRoot(i)->GetComponentInChildren<T>()) return found;
  return nullptr;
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
  backend.SetProbe("moreGames", [&application]() -> std::string {
    const auto* more = FindAnywhereInActiveScene<tolu::ToluIconMoreGames>(application);
    if (more == nullptr || more->icon == nullptr) return "";
    const tolu::ToluIconMoreGames::AppModel* game = more->CurModel();
    const bool picture = more->imgIcon != nullptr && more->imgIcon->sprite != nullptr &&
                         more->imgIcon->sprite != more->sprPlaceholder;
    nlohmann::json at = nullptr;
    if (const platform::Camera* camera = platform::Camera::Main()) {
      const auto corners = more->icon->GetWorldCorners();
      const platform::Vec3 centre = camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5F);
      at = {centre.x, centre.y};
    }
    return nlohmann::json{{"shown", more->icon->Owner().ActiveInHierarchy() && !more->IsMoving()},
                          {"fetched", more->ShowsFetchedGames()},
                          {"picture", picture},
                          {"link", game != nullptr ? game->Url() : ""},
                          {"at", at}}
        .dump();
  });
  backend.SetProbe("gate", []() -> std::string {
    const tolu::ToluParentalGate* gate = tolu::ToluParentalGate::Instance();
    if (gate == nullptr) return "";
    return nlohmann::json{{"open", gate->IsOpen()}, {"code", gate->Code()}}.dump();
  });
}

}  // namespace app
