/*
 * Sets an ingredient button up for its round and answers its taps. Init chooses the picture to
 * show, builds the pulser on that same picture and last connects the tap to Tap, while Update
 * advances the pulse.
 */
#include "kitchen/game/TKMGameHudIngred.h"

#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKMConstants.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace tolu::kitchen::mirel {

void TKMGameHudIngred::Init(IKitchenRound& gc, const std::string& id, TKOrderType oType, bool isLocked) {
  _gc = &gc;
  Id = id;
  OrderType = oType;
  IsLocked = isLocked;
  if (imgLocked != nullptr) imgLocked->Owner().SetActive(isLocked);
  if (isLocked) {
    if (imgContent != nullptr) imgContent->Owner().SetActive(false);
    if (imgBase != nullptr) imgBase->sprite = sprBaseLocked;
  } else if (imgContent != nullptr) {
    // Id "egg" asks for "thumb_egg" under the current cuisine. The sprite is set before
    // SetNativeSize, which takes the size from it.
    imgContent->sprite =
        platform::Resources::Load<platform::Sprite>(TKMConstants::GetIngredPath(gc.CurModeId(), "thumb_" + id));
    imgContent->SetNativeSize();
    imgContent->Owner().SetActive(true);
  }
  // A locked button has no thumbnail to pulse, so its padlock pulses: a child who taps it still sees
  // the button answer.
  _pulseTarget = isLocked ? imgLocked : imgContent;
  _pulser = _pulseTarget != nullptr ? std::make_unique<ToluPulser>(_pulseTarget->GetTransform()) : nullptr;
  InitTappable(gc.RenderCamera());
  _tapLink = OnEndInside.Add([this](const platform::PointerEventData&) { Tap(); });
}

void TKMGameHudIngred::Tap() {
  if (_pulser) _pulser->Pulse();
  // _gc is null until Init, so a button without an ingredient reports nothing.
  if (!IsLocked && _gc != nullptr) _gc->OnTapHudIngred(*this);
}

void TKMGameHudIngred::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

}  // namespace tolu::kitchen::mirel
