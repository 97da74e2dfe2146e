/*
 * Judges a release against the bounds of a SpriteRenderer that InitTappable caches, asking for
 * them anew at each tap; without a renderer the result stays outside.
 */
#include "input_ui/NTappableSprite.h"

#include "input_ui/PointerEventExtensions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {

void NTappableSprite::InitTappable(platform::Camera* camera) {
  NTappable::InitTappable(camera);
  _renderer = Owner().GetComponent<platform::SpriteRenderer>();
}

void NTappableSprite::OnTap(const platform::PointerEventData& eventData) {
  bool inside = false;
  if (_renderer != nullptr) {
    // The converted pointer supplies x and y only, so the sprite's z completes the point for the
    // three-dimensional Contains.
    const platform::Vec3 p(PointerEventExtensions::ToWorldPoint(eventData, _camera),
                           _renderer->GetTransform().Position().z);
    inside = _renderer->Bounds().Contains(p);
  }
  (inside ? OnEndInside : OnEndOutside).Invoke(eventData);
}

}  // namespace nuvo
