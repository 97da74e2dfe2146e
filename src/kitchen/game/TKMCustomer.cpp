#include "kitchen/game/TKMCustomer.h"

#include <algorithm>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "characters/TChCharacter.h"
#include "core/ISceneStarter.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/ToluCookCustomerEyes.h"
#include "kitchen/game/ToluCookCustomerMouth.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace tolu::kitchen::mirel {

void TKMCustomer::Init(IKitchenGameController& gc, std::shared_ptr<const charbuilding::TChBuilderConfig> chConfig,
                       charbuilding::CharacterModelPtr chModel, nuvo::RangeData /*patienceSpeed*/) {
  // Copied here because chModel itself is moved into the character further down.
  CharModel = chModel;
  _gc = &gc;
  nuvo::ISceneStarter* starter = gc.SceneStarter();
  _sfx = starter != nullptr ? starter->GetController<ISceneAudioController>(true) : nullptr;
  _showY = GetTransform().LocalPosition().y;
  // The figure's height is measured once the model's sprites are on: the template's own parts are
  // mostly empty until the character is dressed.
  if (character != nullptr) character->InitCharacter(starter, std::move(chConfig), std::move(chModel), "");
  // A figure 2 units high standing at 0 hides at 0 - 1.3 * 2 = -2.6.
  _hideY = _showY - kHideDepth * BoundsHeight();
  SetLocalY(_hideY);
  Owner().SetActive(false);
}

void TKMCustomer::Show(std::function<void()> onDone) {
  Owner().SetActive(true);
  ResetToInit();
  Move(_hideY, _showY, 0.0F, [this, onDone = std::move(onDone)] {
    Greet();
    if (onDone) onDone();
  });
}

// Starts from the visible height wherever the figure is, so hiding during a rise makes it jump up
// first.
void TKMCustomer::Hide(std::function<void()> onDone) { Move(_showY, _hideY, kHideDelay, std::move(onDone)); }

void TKMCustomer::ResetToInit() {
  if (animator != nullptr) animator->Play("Idle");
  if (eyes != nullptr) eyes->Blink();
  if (mouth != nullptr) mouth->ShowInit();
}

void TKMCustomer::SetWorry() {
  if (_sfx != nullptr) _sfx->Play("sigh");
  if (eyes != nullptr) eyes->ShowWorry();
  if (mouth != nullptr) mouth->ShowWorry();
}

void TKMCustomer::SetAngry() {
  if (_sfx != nullptr) _sfx->Play("angry");
  if (eyes != nullptr) eyes->ShowAngry();
  if (mouth != nullptr) mouth->ShowAngry();
}

void TKMCustomer::SetComplete() {
  if (eyes != nullptr) eyes->ShowHappy();
  if (animator != nullptr) animator->Play("RaiseHands");
  TalkByTag("grateful");
  ++Likes;
}

void TKMCustomer::TalkByTag(const std::string& tag) {
  if (mouth != nullptr) mouth->TalkByTag(tag);
}

void TKMCustomer::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void TKMCustomer::Move(float fromY, float toY, float delay, std::function<void()> onDone) {
  SetLocalY(fromY);
  _tw.emplace(0.0F, 1.0F, kMoveDuration, delay);
  _tw->OnLerp.AddForever([this, fromY, toY](float t) { SetLocalY(fromY + std::clamp(t, 0.0F, 1.0F) * (toY - fromY)); });
  _tw->OnDone.AddForever([this, onDone = std::move(onDone)]() mutable {
    std::function<void()> done = std::move(onDone);
    _tw.reset();
    if (done) done();
  });
}

void TKMCustomer::SetLocalY(float y) {
  platform::Vec3 p = GetTransform().LocalPosition();
  p.y = y;
  GetTransform().SetLocalPosition(p);
}

// Boxes spanning 0 to 1 and 0.5 to 2 give a height of 2. With no drawn sprite the result is 0, and
// the hidden height then equals the visible one.
float TKMCustomer::BoundsHeight() const {
  bool any = false;
  float lo = 0.0F;
  float hi = 0.0F;
  for (const platform::SpriteRenderer* renderer : srBounds) {
    if (renderer == nullptr || !renderer->sprite) continue;
    const platform::Bounds b = renderer->Bounds();
    const float bLo = b.center.y - b.extents.y;
    const float bHi = b.center.y + b.extents.y;
    // The first box replaces the initial zeros instead of being merged with them; otherwise a
    // figure spanning 3 to 5 would measure 5 rather than 2.
    lo = any ? std::min(lo, bLo) : bLo;
    hi = any ? std::max(hi, bHi) : bHi;
    any = true;
  }
  return hi - lo;
}

}  // namespace tolu::kitchen::mirel
