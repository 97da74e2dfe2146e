/*
 * Fills one podium with a character or the placeholder and judges whether a touch was a tap on it.
 * Init collects the sprites that count as its surface; OnPointerDown tests the touch against them,
 * OnDrag measures the travel, and OnPointerUp raises OnTap if the touch began inside and stayed
 * short. The press animation runs beside this: AnimatePress sets up _tw and Update applies it to
 * the scale.
 */
#include "characters/TChSelectCharItem.h"

#include <utility>

#include "characters/TChCharacter.h"
#include "characters/TChSelectCharController.h"
#include "characters/TChSelectCharPlaceholder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace tolu::charbuilding {

void TChSelectCharItem::Init(TChSelectCharController& controller, CharacterModelPtr model, int fee, float x) {
  _controller = &controller;
  _model = std::move(model);
  _tapRenderers.clear();
  if (srPodium != nullptr) _tapRenderers.push_back(srPodium);
  platform::Transform& t = GetTransform();
  platform::Vec3 at = t.Position();
  at.x = x;
  t.SetPosition(at);
  const float scale = t.LocalScale().x;
  // The pressed size is relative to the podium's own scale: 1 shrinks to 0.95, 2 to 1.95.
  _pulseModel = nuvo::LerpFloatModel(scale, scale - PressShrink);

  if (_model) {
    if (!templateCharacter) return;
    platform::SceneObject& obj = platform::Instantiate(templateCharacter, &Owner());
    _character = obj.GetComponent<TChCharacter>();
    if (_character == nullptr) return;
    _character->InitCharacter(controller.SceneStarter(), controller.charConfig, _model, "");
    for (platform::SpriteRenderer* sr : _character->PartRenderers())
      if (sr != nullptr) _tapRenderers.push_back(sr);
  } else {
    if (!templatePlaceholder) return;
    platform::SceneObject& obj = platform::Instantiate(templatePlaceholder, &Owner());
    Placeholder = obj.GetComponent<TChSelectCharPlaceholder>();
    if (Placeholder == nullptr) return;
    Placeholder->Init(*this, fee);
    if (Placeholder->Renderer() != nullptr) _tapRenderers.push_back(Placeholder->Renderer());
  }
}

bool TChSelectCharItem::Inside(platform::Vec2 pos) const {
  for (const platform::SpriteRenderer* sr : _tapRenderers) {
    if (sr == nullptr || sr->sprite == nullptr || !sr->Owner().ActiveInHierarchy()) continue;
    // Bounds are read anew for each test, so scrolling and the press scale are accounted for. They
    // are boxes: a sprite's transparent corners count as hits.
    platform::Bounds b = sr->Bounds();
    if (pos.x >= b.Min().x && pos.x <= b.Max().x && pos.y >= b.Min().y && pos.y <= b.Max().y) return true;
  }
  return false;
}

bool TChSelectCharItem::OnPointerDown(platform::Vec2 pos) {
  _initDragPos = pos;
  _dragDistance = MaxTapTravel;
  _hasDragged = false;
  _isFocused = Inside(pos);
  if (_isFocused) AnimatePress(true);
  return _isFocused;
}

void TChSelectCharItem::OnDrag(platform::Vec2 pos) {
  const float distance = platform::Vec2::Distance(pos, _initDragPos);
  // Distance is measured straight from the starting point, and the flag outlasts a return: 0.3
  // units away and back again is still a drag.
  if (distance > _dragDistance) {
    _dragDistance = distance;
    _hasDragged = true;
  }
}

bool TChSelectCharItem::OnPointerUp(platform::Vec2 pos) {
  (void)pos;
  if (_isFocused) {
    AnimatePress(false);
    if (!_hasDragged) {
      // Cleared before the event, so handlers already see the podium as released.
      _isFocused = false;
      OnTap.Invoke();
      return true;
    }
  }
  _isFocused = false;
  _hasDragged = false;
  return false;
}

void TChSelectCharItem::AnimatePress(bool pressed) {
  _tw.emplace(pressed ? 0.0F : 1.0F, pressed ? 1.0F : 0.0F, durationFocus);
}

void TChSelectCharItem::Update(float dt) {
  if (!_tw) return;
  const bool moving = _tw->Run(dt);
  const float s = _pulseModel.Cur(_tw->Lerp());
  GetTransform().SetLocalScale({s, s, 1.0F});
  // The scale is written before the finished tween is dropped, so its last value is applied too.
  if (!moving) _tw.reset();
}

}  // namespace tolu::charbuilding
