/*
 * Connects the Sandbox scene's button, bun, star and particle burst to their handlers.
 * InitSceneController does the wiring; from then on pointer events drive the button and bun, while
 * Update steps the pulse and the flip-book. The handlers capture this, so their connections are
 * held in _connections and end with the controller. Parts left null are skipped.
 */
#include "content/SandboxController.h"

#include <algorithm>

#include "input_ui/NDraggable.h"
#include "input_ui/NTappableUI.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

using platform::PointerEventData;
using platform::Vec2;
using platform::Vec3;

void SandboxController::InitSceneController(nuvo::ISceneStarter& /*sceneStarter*/) {
  WireButton();
  WireBun();
  if (star != nullptr && !starAnim.sprites.empty()) {
    _starAnims = std::make_unique<nuvo::CAnimations>(std::vector<nuvo::AnimData>{starAnim});
    // Connected before Play, so a frame announced by Play itself is not missed.
    _connections.emplace_back(_starAnims->CurSprite.Add([this](const platform::SpritePtr& frame) {
      if (frame) star->sprite = frame;
    }));
    _starAnims->Play(starAnim.id);
  }
  FireBurst();
}

void SandboxController::WireButton() {
  if (button == nullptr) return;
  platform::Transform& face = button->GetTransform();
  _pulser.emplace(face);
  // A press during a pulse starts from the rest scale, so the pulse cannot hide the pressed scale.
  _connections.emplace_back(button->OnStartTap.Add([this, &face](const PointerEventData&) {
    if (_pulser->IsPulsing()) {
      const Vec3 s = face.LocalScale();
      face.SetLocalScale({releasedScale, releasedScale, s.z});
      // Replacing the pulser drops the pulse in progress, and the new one is made with the rest
      // scale already set.
      _pulser.emplace(face);
    }
    ShowPressed(true);
  }));
  // Added after the press handler above: if the two ran the other way round, its reset would
  // overwrite the pressed scale.
  button->AddScaleListener(pressedScale, releasedScale);
  _connections.emplace_back(button->OnEndInside.Add([this](const PointerEventData&) {
    ++_taps;
    FireBurst();
    _pulser->Pulse();
  }));
  _connections.emplace_back(button->OnEndTap.Add([this](const PointerEventData&) { ShowPressed(false); }));
  // Comes last, so the handlers are in place before the button takes pointers.
  button->InitTappable(camera);
}

void SandboxController::WireBun() {
  if (bun == nullptr) return;
  bun->InitDraggable(camera);
  platform::Transform& t = bun->GetTransform();
  // Each hold scales from this saved value rather than the current one, so repeated grabs cannot
  // add up.
  _bunRestScale = t.LocalScale();
  _connections.emplace_back(bun->IsFocus.Subscribe([this, &t](const bool& held) {
    const float k = held ? heldScale : 1.0F;
    t.SetLocalScale({_bunRestScale.x * k, _bunRestScale.y * k, _bunRestScale.z});
  }));
  // Keep the point the finger took hold of under the finger, rather than jumping the bun's centre to it.
  _connections.emplace_back(bun->OnDragStart.Add([this, &t](const PointerEventData& e) {
    const Vec2 grabbed = camera != nullptr ? camera->ScreenToWorldPoint(Vec3(e.pressPosition)).XY() : e.pressPosition;
    // With the bun at (-5, -3) and the grab at (-4.5, -3.2) the offset is (-0.5, 0.2); the grabbed
    // point plus it is the bun's centre again.
    bun->offset = t.Position().XY() - grabbed;
  }));
  _connections.emplace_back(bun->OnDragging.Add([this, &t](Vec2 p) {
    const Vec2 kept = KeepInView(p);
    t.SetPosition({kept.x, kept.y, t.Position().z});
  }));
}

void SandboxController::ShowPressed(bool pressed) {
  if (buttonImage != nullptr) {
    const platform::SpritePtr& look = pressed ? buttonPressedSprite : buttonSprite;
    // A look that is not set leaves the current picture, while the icon still moves.
    if (look) buttonImage->sprite = look;
  }
  if (icon != nullptr) icon->SetAnchoredPosition(pressed ? iconPressedPosition : iconPosition);
}

Vec2 SandboxController::KeepInView(Vec2 position) const {
  if (camera == nullptr || bun == nullptr) return position;
  const auto* renderer = bun->Owner().GetComponent<platform::SpriteRenderer>();
  // Without a renderer the half size is zero, and only the bun's centre is kept inside.
  const Vec3 half = renderer != nullptr ? renderer->Bounds().extents : Vec3{};
  const platform::Rect view = camera->ViewRect();
  // For a view from -9.6 to 9.6 and a half width of 1.2, x stays within -8.4 and 8.4. The inner
  // max keeps the upper bound from falling below the lower one when the bun is wider than the
  // view, which std::clamp does not allow; the bun then stays at the lower bound.
  const float x = std::clamp(position.x, view.x + half.x, std::max(view.x + half.x, view.xMax() - half.x));
  const float y = std::clamp(position.y, view.y + half.y, std::max(view.y + half.y, view.yMax() - half.y));
  return {x, y};
}

void SandboxController::FireBurst() {
  if (burst == nullptr) return;
  if (button != nullptr) {
    const Vec3 at = button->GetTransform().Position();
    // Only x and y follow the button; the burst keeps its own depth.
    burst->GetTransform().SetPosition({at.x, at.y, burst->GetTransform().Position().z});
  }
  for (platform::ParticleSystem* sparks : burst->Owner().GetComponentsInChildren<platform::ParticleSystem>())
    sparks->Emit(burstCount);
}

void SandboxController::Update(float dt) {
  // Neither exists until the wiring has run, nor afterwards if the scene has no button or no star
  // animation.
  if (_pulser) _pulser->Update(dt);
  if (_starAnims) _starAnims->Update(dt);
}

}  // namespace content
