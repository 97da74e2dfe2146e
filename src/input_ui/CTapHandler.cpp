#include "input_ui/CTapHandler.h"

#include <memory>
#include <utility>

namespace nuvo {

CTapHandler::CTapHandler(platform::SceneObject& obj, OnTap::Handler onTap) : _handler(obj) {
  _handler.SetTappable();
  _handler.OnTapListeners.AddForever(std::move(onTap));
}

void CTapHandler::SetOnTapListeners(OnTap&& listeners) {
  // A list cannot be walked from outside, so the assigned list joins as one listener that calls
  // its own listeners in their order.
  if (listeners.Empty()) return;
  auto added = std::make_shared<OnTap>(std::move(listeners));
  _handler.OnTapListeners.AddForever([added](platform::Vec2 pos) { added->Invoke(pos); });
}

}  // namespace nuvo
