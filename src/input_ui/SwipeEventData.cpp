/*
 * Direction asks Axis which component dominates, then takes that component's sign: Delta (3, -5)
 * is vertical and gives 1.
 */
#include "input_ui/SwipeEventData.h"

#include <cmath>

namespace nuvo {

namespace {
int SignOf(float v) { return v > 0.0F ? 1 : (v < 0.0F ? -1 : 0); }
}  // namespace

SwipeAxis SwipeEventData::Axis() const {
  return std::fabs(Delta.x) > std::fabs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical;
}

int SwipeEventData::Direction() const { return Axis() == SwipeAxis::Horizontal ? SignOf(Delta.x) : -SignOf(Delta.y); }

}  // namespace nuvo
