/*
 * Adds a callback to a hub entry without a listener key, returning the connection the entry gives
 * for it.
 */
#include "input_ui/PointerTriggerExt.h"

#include <utility>

namespace nuvo {

platform::Connection PointerTriggerExt::AddEventTriggerListener(platform::PointerEventHub& hub, Kind kind,
                                                                Callback callback) {
  return hub.GetOrAddEntry(kind).Add(std::move(callback));
}

}  // namespace nuvo
