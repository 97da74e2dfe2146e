/*
 * Turns a tap on a strip button into a pulse and an event, leaving the choice of chef to whoever
 * listens to OnTap. Init has to run before taps can arrive, and Update keeps the pulse moving.
 */
#include "scenes/TKMSelectBtnNavChar.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "scenes/TKMSelectController.h"

namespace tolu::kitchen::mirel {

void TKMSelectBtnNavChar::Init(TKMSelectController& controller) {
  _img = Owner().GetComponent<platform::Image>();
  _pulser = std::make_unique<ToluPulser>(GetTransform());
  InitTappable(controller.renderCamera);
  _tapLink = OnEndInside.Add([this](const platform::PointerEventData&) { Tap(); });
}

void TKMSelectBtnNavChar::SetDisabled(bool flag) {
  // Changes alpha alone: the image's colour stays, and tapping is not switched off.
  if (_img != nullptr) _img->color.a = flag ? DisabledAlpha : 1.0F;
}

void TKMSelectBtnNavChar::Tap() {
  if (_pulser) _pulser->Pulse();
  OnTap.Invoke();
}

void TKMSelectBtnNavChar::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

}  // namespace tolu::kitchen::mirel
