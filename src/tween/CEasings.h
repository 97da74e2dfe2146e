#pragma once
// Easing functions: each maps a raw progress k (normally in [0, 1]) to an eased progress, with 0 -> 0
// and 1 -> 1. All are pure single-precision functions; none clamps its input, and Back and Elastic
// leave [0, 1] between the ends. In the InOut forms a NaN input takes the second-half formula.

#include "tween/Easing.h"

namespace nuvo {

class CEasings {
 public:
  // The eased value of progress t for the chosen curve; Linear and any value outside 1..24 return t.
  static float GetEasing(float t, Easing easing);

  struct Quadratic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Cubic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Quartic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Quintic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  // Not reachable through Easing; call directly.
  struct Sinusoidal {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  // Exactly 0 at k = 0 and exactly 1 at k within about 1e-6 of 1 (the plain formula misses both by 2^-10).
  struct Exponential {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Circular {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  // Amplitude 1, period 0.4. Not reachable through Easing; call directly.
  struct Elastic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  // Overshooting curves: In dips below 0 and Out rises above 1 between the ends.
  struct Back {
    static constexpr float s = 1.70158F;
    static constexpr float s2 = 2.5949095F;  // s x 1.525, the overshoot of InOut
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  // Out is four parabolas meeting at k = 1/2.75, 2/2.75 and 2.5/2.75 (each breakpoint belongs to the
  // parabola on its right).
  struct Bounce {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
};

}  // namespace nuvo
