#pragma once
// How a ping-pong swings: between From and To, Duration seconds per leg, after Delay seconds, for
// Count legs (-1: for ever). Plain record; the ping-pong reads it and never writes it.

#include <algorithm>

namespace nuvo {

struct PingPongOptions {
  float From = 0.0F;      // where every ping-pong begins
  float To = 0.0F;        // the other end of the swing
  float Duration = 0.0F;  // seconds per leg (one direction)
  float Delay = 0.0F;     // seconds before the first leg
  int Count = -1;         // legs to play; -1 = endless; 0 and 1 both play one forward leg

  // From + clamp(t, 0, 1) x (To - From).
  float GetCurrent(float t) const { return From + std::clamp(t, 0.0F, 1.0F) * (To - From); }
};

}  // namespace nuvo
