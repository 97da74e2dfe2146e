#include "characters/TChSelectCharController.h"

#include <algorithm>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "characters/IChBuilderDataProvider.h"
#include "characters/TChBuilderDataSystem.h"
#include "characters/TChExtensions.h"
#include "characters/TChSelectCharItem.h"
#include "core/NEngine.h"
#include "platform/base/Log.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "shell/ToluSceneLoader.h"

namespace tolu::charbuilding {

void TChSelectCharController::InitSceneController(nuvo::ISceneStarter& sceneStarter) {
  _sceneStarter = &sceneStarter;
  if (nuvo::NEngine* engine = sceneStarter.Engine()) {
    _dataProvider = engine->GetSystem<IChBuilderDataProvider>(true);
    _sceneLoader = engine->GetSystem<NTaskQueue>(true);
  }
  _sfxManager = sceneStarter.GetController<ISceneAudioController>(true);
  // A configuration set in the scene wins over the provider's. This has to be settled before the
  // first AddItem, because each podium hands charConfig on to its character.
  if (!charConfig && _dataProvider != nullptr) charConfig = _dataProvider->CharacterConfig();

  // The placeholder goes in first, so Items.front() is the row's left end for SetScrollRange. With
  // the default spacing of 8 the podiums stand at -8, 0, 8, 16 and so on.
  AddItem(nullptr, -charSpacing);
  if (_dataProvider != nullptr) {
    float x = 0.0F;
    // A copy: nothing is added while the row is laid out, but the list is the provider's.
    const std::vector<CharacterModelPtr> characters = _dataProvider->UnlockedCharacters();
    for (const CharacterModelPtr& model : characters) {
      // A null model would make AddItem build a second placeholder. It is skipped before x
      // advances, so it leaves no gap either.
      if (!model) continue;
      AddItem(model, x);
      x += charSpacing;
    }
  } else {
    platform::Log::Error("TChSelectCharController: no character data system; the list shows only the placeholder");
  }
  SetScrollRange();
}

// Measures the finished row, so it runs after the last AddItem. Example with the camera centred on
// 0 and 10 units to each side: a placeholder whose left edge is at -9.5 and a last podium ending
// at 17.5 give b = -9.5 + 10 + 17.5 - 10 = 8. Scrolled to -8, the last podium ends at 9.5, the
// same 0.5 from the right border as the placeholder has on the left.
void TChSelectCharController::SetScrollRange() {
  ToluScrollHandler::Options options;
  options.MaxLimit = 0.0F;
  float b = 0.0F;
  if (renderCamera != nullptr && !Items.empty()) {
    const platform::Bounds view = renderCamera->ViewBounds();
    const float left = view.Min().x;
    const float halfWidth = view.extents.x;
    // A podium without a sprite counts as a point at its own position.
    auto edges = [](const TChSelectCharItem* item, float* lo, float* hi) {
      const float x = item->GetTransform().Position().x;
      *lo = *hi = x;
      if (item->srPodium != nullptr && item->srPodium->sprite != nullptr) {
        const platform::Bounds pb = item->srPodium->Bounds();
        *lo = pb.Min().x;
        *hi = pb.Max().x;
      }
    };
    float placeholderLeft = 0.0F, unused = 0.0F, lastRight = 0.0F;
    edges(Items.front(), &placeholderLeft, &unused);
    edges(Items.back(), &unused, &lastRight);
    // A row that fits the view gives a negative value, which becomes 0; both limits are then 0 and
    // the row stays put.
    b = std::clamp(placeholderLeft - left + lastRight - halfWidth, 0.0F, 1000.0F);
  }
  options.MinLimit = -b;
  options.CurValue = [this] { return ScrollPosition(); };
  options.OnScroll = [this](float x) { SetScrollPosition(x); };
  _scrollHandler = ToluScrollHandler(std::move(options));
}

TChSelectCharItem* TChSelectCharController::AddItem(CharacterModelPtr model, float x) {
  if (!templateItem) return nullptr;
  platform::SceneObject& obj = platform::Instantiate(templateItem, scrollGroup);
  auto* item = obj.GetComponent<TChSelectCharItem>();
  if (item == nullptr) {
    platform::Log::Error("TChSelectCharController: the podium template has no TChSelectCharItem");
    obj.Destroy();
    return nullptr;
  }
  item->Init(*this, std::move(model), addMonsterFee, x);
  // The item lives in this controller's scroll group, in the same scene: its list dies with the scene.
  item->OnTap.AddForever([this, item] { HandleTap(*item); });
  Items.push_back(item);
  return item;
}

TChSelectCharItem* TChSelectCharController::PlaceholderItem() const {
  for (TChSelectCharItem* item : Items)
    if (item->IsPlaceholder()) return item;
  return nullptr;
}

float TChSelectCharController::ScrollPosition() const {
  return scrollGroup != nullptr ? scrollGroup->GetTransform().Position().x : 0.0F;
}

void TChSelectCharController::SetScrollPosition(float x) {
  if (scrollGroup == nullptr) return;
  platform::Vec3 at = scrollGroup->GetTransform().Position();
  at.x = x;
  scrollGroup->GetTransform().SetPosition(at);
}

platform::Vec2 TChSelectCharController::WorldPoint(platform::Vec2 screen) const {
  if (renderCamera == nullptr) return screen;
  return renderCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0F}).XY();
}

void TChSelectCharController::OnPointerDown(const platform::PointerEventData& eventData) {
  const platform::Vec2 pos = WorldPoint(eventData.position);
  // A copy: a podium's answer may not change the row, but nothing here relies on that.
  const std::vector<TChSelectCharItem*> items = Items;
  for (TChSelectCharItem* item : items) item->OnPointerDown(pos);
  _scrollHandler.OnFocus(pos.x);
}

void TChSelectCharController::OnDrag(const platform::PointerEventData& eventData) {
  const platform::Vec2 pos = WorldPoint(eventData.position);
  _isDragged = true;
  // Taken before the handler moves the group, so that OnPointerUp can work out the last drag step.
  // A group that went from -2 to -2.5 gives 0.5 there.
  _lastScrollGroupX = ScrollPosition();
  const std::vector<TChSelectCharItem*> items = Items;
  for (TChSelectCharItem* item : items) item->OnDrag(pos);
  _scrollHandler.OnDrag(pos.x);
}

void TChSelectCharController::OnPointerUp(const platform::PointerEventData& eventData) {
  const platform::Vec2 pos = WorldPoint(eventData.position);
  // After a touch without a drag event, _lastScrollGroupX may date from an earlier touch and would
  // read as a flick.
  if (_isDragged) _scrollHandler.OnUnfocus(_lastScrollGroupX - ScrollPosition());
  // The placeholder's tap appends a podium-less character; the row itself does not change.
  const std::vector<TChSelectCharItem*> items = Items;
  for (TChSelectCharItem* item : items) item->OnPointerUp(pos);
  _isDragged = false;
}

void TChSelectCharController::HandleTap(TChSelectCharItem& item) {
  if (_isTapped || !CanTap(item)) return;
  _isTapped = true;
  CharacterModelPtr model = item.Model();
  if (item.IsPlaceholder()) {
    model = charConfig ? TChExtensions::GetRandomCharModel(*charConfig) : std::make_shared<CharacterModel>();
    if (auto* system = dynamic_cast<TChBuilderDataSystem*>(_dataProvider)) {
      system->AddCharacter(model);
    } else {
      platform::Log::Error("TChSelectCharController: the data provider cannot take new characters");
    }
  }
  if (_dataProvider != nullptr) {
    _dataProvider->SetSelectedCharacter(model);
    _dataProvider->SaveProgress();
  }
  if (_sfxManager != nullptr) _sfxManager->Play(sfxTapMonster);
  _timer.emplace(delayToBuilder);
  _timer->OnDone.AddForever([this] { LoadBuilder(); });
}

// Prefers the engine's task queue and falls back to the active scene manager; with neither,
// nothing happens.
void TChSelectCharController::LoadBuilder() {
  if (_sceneLoader != nullptr) {
    nuvo::NCoreExt::LoadScene(*_sceneLoader, builderSceneId);
  } else if (platform::SceneManager* scenes = platform::SceneManager::Active()) {
    scenes->LoadScene(builderSceneId);
  }
}

void TChSelectCharController::Update(float dt) {
  _scrollHandler.Update(dt);
  // Stepped last, so nothing in this method runs after LoadBuilder.
  if (_timer) _timer->UpdateTimer(dt);
}

}  // namespace tolu::charbuilding
