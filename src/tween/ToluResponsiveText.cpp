#include "tween/ToluResponsiveText.h"

#include <string>

#include "platform/scene/SceneObject.h"

namespace tolu {

void ToluResponsiveText::Init(int value) {
  Text = Owner().GetComponent<platform::TextLabel>();
  Show(value);
  _controller.emplace(value, duration, delay);
  _controller->CurrentValue.SubscribeForever([this](const int& v) { Show(v); });
  _controller->Set(value);
}

void ToluResponsiveText::Set(int newValue) {
  if (_controller) _controller->Set(newValue);
}

void ToluResponsiveText::Add(int delta) {
  if (_controller) _controller->Add(delta);
}

void ToluResponsiveText::ForceSet(int newValue) {
  if (_controller) _controller->ForceSet(newValue);
}

void ToluResponsiveText::Update(float dt) {
  if (_controller) _controller->Update(dt);
}

void ToluResponsiveText::Show(int value) {
  if (Text != nullptr) Text->text = std::to_string(value);
}

}  // namespace tolu
