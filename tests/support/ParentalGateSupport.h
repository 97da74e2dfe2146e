#pragma once
// The parental gate for tests: a template whose card is a bare object (no art, no layout), for
// fixtures that need the gate in their engine's systems, and the grown-up's answer, right or wrong.

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "shell/ToluParentalGate.h"

namespace lktest {

inline platform::TemplatePtr BareParentalGate() {
  return tolu::ToluParentalGate::Template([](tolu::ToluParentalGate& gate) {
    gate.view = &gate.Owner().GetScene().CreateObject("GateCard", &gate.Owner());
  });
}

// Enters the open gate's code (right) or the code with its last digit changed (wrong); false when
// no gate is open.
inline bool AnswerGate(bool right = true) {
  tolu::ToluParentalGate* gate = tolu::ToluParentalGate::Instance();
  if (gate == nullptr || !gate->IsOpen()) return false;
  const auto code = gate->Code();
  for (std::size_t i = 0; i < code.size(); ++i) {
    const bool last = i + 1 == code.size();
    gate->EnterDigit(last && !right ? (code[i] + 1) % tolu::ToluParentalGate::DigitCount : code[i]);
  }
  return true;
}

}  // namespace lktest
