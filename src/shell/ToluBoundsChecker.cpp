/*
 * Compares a shifted box with the camera's orthographic view, one axis at a time, and reports a
 * sign for x and for y.
 */
#include "shell/ToluBoundsChecker.h"

#include "input_ui/CameraExtensions.h"
#include "platform/render/Camera.h"

namespace tolu {

namespace {

// With a view from -5 to 5, a box from 4 to 6 gives 1, one from -6 to -4 gives -1, and one from 4
// to 5 gives 0.
int EdgeSide(float lo, float hi, float viewLo, float viewHi) {
  if (hi > viewHi) return 1;
  if (lo < viewLo) return -1;
  return 0;
}

}  // namespace

ToluBoundsChecker::Status ToluBoundsChecker::CheckBounds(const platform::Bounds& bounds, platform::Vec3 offset,
                                                         const platform::Camera& camera) {
  const platform::Bounds view = nuvo::CameraExtensions::OrthoBounds(camera);
  const platform::Vec3 lo = bounds.Min() + offset;
  const platform::Vec3 hi = bounds.Max() + offset;
  const platform::Vec3 viewLo = view.Min();
  const platform::Vec3 viewHi = view.Max();
  return Status{EdgeSide(lo.x, hi.x, viewLo.x, viewHi.x), EdgeSide(lo.y, hi.y, viewLo.y, viewHi.y)};
}

}  // namespace tolu
