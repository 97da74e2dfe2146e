#pragma once
// The marker base of the shared library's screens: no behaviour of its own, so code can find "the
// screens" of a scene by this type.

#include "platform/scene/Component.h"

namespace tolu {

class ToluScreenBase : public platform::Component {};

}  // namespace tolu
