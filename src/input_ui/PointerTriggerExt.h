#pragma once
// Registering callbacks on a scene object's pointer-event hub. A callback bound to an object's method
// is registered once per event kind: adding it again first removes the earlier registration, so a
// set-up that runs twice does not make the method run twice.

#include <functional>

#include "platform/base/Event.h"
#include "platform/input/PointerEventHub.h"

namespace nuvo {

struct PointerTriggerExt {
  using Callback = platform::PointerEventHub::Callback;
  using Kind = platform::PointerEventKind;

  // Adds target.*Method to the hub's entry for kind (the entry is made when missing), first removing
  // the same target's same method from that entry. The target must stay alive while registered or be
  // removed with RemoveEventTriggerListener before it dies.
  template <auto Method, class T>
  static void AddEventTriggerListener(platform::PointerEventHub& hub, Kind kind, T& target) {
    MethodClass<Method>* self = &target;
    hub.GetOrAddEntry(kind).Add([self](const platform::PointerEventData& e) { (self->*Method)(e); },
                                KeyOf<Method>(target));
  }
  // Adds a callback that nothing else can name, at the end of the entry for kind (made when missing);
  // the connection removes it.
  static platform::Connection AddEventTriggerListener(platform::PointerEventHub& hub, Kind kind, Callback callback);
  // Removes target.*Method from the entry for kind; false when it was not registered there.
  template <auto Method, class T>
  static bool RemoveEventTriggerListener(platform::PointerEventHub& hub, Kind kind, T& target) {
    platform::PointerEventHub::Entry* entry = hub.FindEntry(kind);
    return entry != nullptr && entry->Remove(KeyOf<Method>(target));
  }
  // Whether target.*Method is registered in the entry for kind.
  template <auto Method, class T>
  static bool HasEventTriggerListener(const platform::PointerEventHub& hub, Kind kind, T& target) {
    const platform::PointerEventHub::Entry* entry = hub.FindEntry(kind);
    return entry != nullptr && entry->Contains(KeyOf<Method>(target));
  }

 private:
  template <class M>
  struct ClassOf;
  template <class C, class R, class A>
  struct ClassOf<R (C::*)(A)> {
    using Type = C;
  };
  template <auto Method>
  using MethodClass = typename ClassOf<decltype(Method)>::Type;

  // One function per method: its address names the method, so a key compares exactly.
  template <auto Method>
  static void Call(void* target, const platform::PointerEventData& e) {
    (static_cast<MethodClass<Method>*>(target)->*Method)(e);
  }
  // The target is taken as the method's own class, so a reference to a derived class names the same callback.
  template <auto Method, class T>
  static platform::PointerEventHub::ListenerKey KeyOf(T& target) {
    MethodClass<Method>* self = &target;
    return {self, &Call<Method>};
  }
};

}  // namespace nuvo
