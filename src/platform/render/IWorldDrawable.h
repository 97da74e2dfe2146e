#pragma once
// Something other than a SpriteRenderer that draws in the world (a particle effect). A component that
// also derives from this interface is found by the renderer on every active object and drawn among
// the world sprites by the same keys: sorting layer value, then sorting order, then hierarchy order.
// It draws only while the component is enabled and its object active; one per object is drawn (the
// first, as GetComponent finds it).

namespace platform {

class RenderContext;

class IWorldDrawable {
 public:
  virtual ~IWorldDrawable() = default;

  // The layer's value (see SortingLayers); lower layers draw first.
  virtual int DrawSortingLayer() const = 0;
  // The order inside the layer; lower draws first.
  virtual int DrawSortingOrder() const = 0;
  // Draws in world units through the context (DrawSprite, DrawWorldQuad; WorldToPixels for anything
  // else), once per frame, in draw order. It must not change the scene; one that calls SDL itself
  // calls context.Flush() first, so the quads queued before it stay underneath.
  virtual void Draw(RenderContext& context) = 0;

 protected:
  IWorldDrawable() = default;
  IWorldDrawable(const IWorldDrawable&) = default;
  IWorldDrawable& operator=(const IWorldDrawable&) = default;
};

}  // namespace platform
