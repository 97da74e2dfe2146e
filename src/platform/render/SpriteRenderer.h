#pragma once
// Draws a sprite in the world at its object's transform. Tint and alpha multiply the sprite's pixels.
// World sprites draw in order of sortingLayer, then sortingOrder, then hierarchy order (lower first).
// A flip mirrors the picture about the pivot.

#include <array>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

class SpriteRenderer : public Component {
 public:
  // The picture; nothing is drawn without one.
  SpritePtr sprite;
  // Tint, alpha included, multiplied with the pixels.
  Color color = Color::White();
  // The layer's value (see SortingLayers); lower layers draw first.
  int sortingLayer = SortingLayers::kDefault;
  // The order inside the layer; lower draws first.
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  // The custom looks' values ("_Fill", "_Arc2", "_Color", "_Color2").
  MaterialPropertyBlock properties;

  // Moves the renderer to a named layer; false (and unchanged) for an unknown name.
  bool SetSortingLayerName(std::string_view name);
  // The name of the current layer; empty when it is not registered.
  std::string SortingLayerName() const { return SortingLayers::NameOf(sortingLayer); }

  // Maps the sprite's LocalRect() (texture upright) to the world: the object's world matrix with the
  // flips applied about the pivot. The renderer draws the sprite's region through it.
  Affine2D DrawMatrix() const;
  // The four corners of the drawn picture in world units: the sprite's lower-left, upper-left,
  // upper-right and lower-right corners, flips applied. All at the object's position without a sprite.
  std::array<Vec3, 4> WorldCorners() const;
  // The axis-aligned world box around the drawn picture, zero depth at the object's z; a zero-size
  // box at the object's position without a sprite.
  platform::Bounds Bounds() const;

  void SetFloat(std::string_view name, float value) { properties.SetFloat(name, value); }
  float GetFloat(std::string_view name, float fallback = 0.0F) const { return properties.GetFloat(name, fallback); }
  void SetColor(std::string_view name, Color value) { properties.SetColor(name, value); }
  Color GetColor(std::string_view name, Color fallback = Color::White()) const {
    return properties.GetColor(name, fallback);
  }
};

}  // namespace platform
