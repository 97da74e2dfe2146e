/*
 * Tests a box against a camera's view in x and y, once by overlap and once by the position of the
 * box's centre.
 */
#include "input_ui/BoundsExtensions.h"

#include "input_ui/CameraExtensions.h"

namespace nuvo {

bool BoundsExtensions::IsVisibleFrom(const platform::Bounds& box, const platform::Camera& camera) {
  const platform::Rect view = camera.ViewRect();
  const platform::Vec3 lo = box.Min();
  const platform::Vec3 hi = box.Max();
  // Neither range may end before the other begins: a box ending at x = 2 still meets a view
  // starting there.
  return lo.x <= view.xMax() && hi.x >= view.x && lo.y <= view.yMax() && hi.y >= view.y;
}

bool BoundsExtensions::IsFullyVisibleFrom(const platform::Bounds& box, const platform::Camera& camera) {
  const platform::Bounds view = CameraExtensions::OrthoBounds(camera);
  const platform::Vec3 lo = view.Min();
  const platform::Vec3 hi = view.Max();
  return box.center.x >= lo.x && box.center.x <= hi.x && box.center.y >= lo.y && box.center.y <= hi.y;
}

}  // namespace nuvo
