#pragma once
// The character list's scene controller: the player's characters on podiums in a horizontal row that
// scrolls with a finger and keeps sliding after a flick, with a placeholder podium for a new character
// first. A tap on a character selects it for the builder; a tap on the placeholder makes a random
// character, adds it to the player's characters and selects it. delayToBuilder seconds after the
// accepted tap the builder scene loads; every later tap is ignored.
//
// It takes every touch of the scene (its object carries a hit area behind everything else) and hands
// each to every podium and to the scroll handler, in world points through renderCamera.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterModel.h"
#include "characters/TChBuilderConfig.h"
#include "characters/ToluScrollHandler.h"
#include "core/ISceneStarter.h"
#include "core/ObservableTimer.h"
#include "platform/base/Math.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform
namespace tolu {
class ISceneAudioController;
class NTaskQueue;
}  // namespace tolu

namespace tolu::charbuilding {

class IChBuilderDataProvider;
class TChSelectCharItem;

class TChSelectCharController : public platform::Component,
                                public nuvo::ISceneController,
                                public platform::IPointerDownHandler,
                                public platform::IPointerUpHandler,
                                public platform::IBeginDragHandler,
                                public platform::IDragHandler {
 public:
  // Scene data.
  platform::Camera* renderCamera = nullptr;
  // The configuration new characters are drawn from; nullptr: the data provider's.
  std::shared_ptr<const TChBuilderConfig> charConfig;
  // One podium (a TChSelectCharItem on its root), cloned per character under scrollGroup.
  platform::TemplatePtr templateItem;
  // The podiums' parent; its world x is the scroll position (0 at most).
  platform::SceneObject* scrollGroup = nullptr;
  // World units between two podiums.
  float charSpacing = 8.0F;
  std::string builderSceneId;
  std::string sfxTapMonster = "tap";
  // The price the placeholder shows (not charged here).
  int addMonsterFee = 0;
  // Seconds between the accepted tap and the scene change.
  float delayToBuilder = 1.0F;

  // The podiums in row order, the placeholder's first.
  std::vector<TChSelectCharItem*> Items;

  // Takes the data provider and the scene loader from the engine and the sound player from the
  // starter; lays out the placeholder at -charSpacing and one podium per character from 0 on, and
  // the scroll range.
  void InitSceneController(nuvo::ISceneStarter& sceneStarter) override;

  // Touches of the whole scene (screen pixels).
  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnBeginDrag(const platform::PointerEventData& eventData) override { OnDrag(eventData); }
  void OnDrag(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;

  // Whether a tap on item may be accepted; always here.
  virtual bool CanTap(TChSelectCharItem& item) { (void)item; return true; }
  // Accepts the first tap: selects the item's character (or a new random one for the placeholder,
  // added to the player's characters and saved), plays sfxTapMonster and starts the delay.
  void HandleTap(TChSelectCharItem& item);
  // A podium for model (null: the placeholder) at world x, appended to Items; nullptr without a
  // usable template.
  TChSelectCharItem* AddItem(CharacterModelPtr model, float x);

  // The first podium holding the placeholder; nullptr when none.
  TChSelectCharItem* PlaceholderItem() const;
  nuvo::ISceneStarter* SceneStarter() const { return _sceneStarter; }
  ToluScrollHandler& ScrollHandler() { return _scrollHandler; }
  // The scroll group's world x.
  float ScrollPosition() const;
  // A tap was accepted and the scene change is on its way.
  bool IsTapped() const { return _isTapped; }

 protected:
  void Update(float dt) override;

 private:
  platform::Vec2 WorldPoint(platform::Vec2 screen) const;
  void SetScrollPosition(float x);
  void SetScrollRange();
  void LoadBuilder();

  nuvo::ISceneStarter* _sceneStarter = nullptr;
  IChBuilderDataProvider* _dataProvider = nullptr;
  NTaskQueue* _sceneLoader = nullptr;
  ISceneAudioController* _sfxManager = nullptr;
  ToluScrollHandler _scrollHandler;
  bool _isDragged = true;
  float _lastScrollGroupX = 0.0F;
  bool _isTapped = false;
  std::optional<nuvo::ObservableTimer> _timer;
};

}  // namespace tolu::charbuilding
