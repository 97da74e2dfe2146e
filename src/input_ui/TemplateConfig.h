#pragma once
// One kind of pooled effect, set in the scene data: what to copy, the id it is requested by, and how
// many copies to make.

#include <string>

#include "platform/scene/Template.h"

namespace nuvo {

struct TemplateConfig {
  // The effect to copy: a template whose root (or an object below it) carries a ParticleSystem.
  platform::TemplatePtr templ;
  // The pool id used to request it.
  std::string id;
  // Copies made at start, and again each time the pool runs dry (when allowed).
  int initCount = 1;
  // Whether an empty queue may be refilled.
  bool cloneWhenEmpty = false;
};

}  // namespace nuvo
