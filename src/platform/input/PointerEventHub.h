#pragma once
// The pointer-event hub: a component that takes every pointer event of its object and passes it to
// the callbacks registered for that event's kind. Entries hold the callbacks of one kind; a callback
// may carry a key (its target object and method) so that it can be found again, replaced and removed.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Event.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/scene/Component.h"

namespace platform {

enum class PointerEventKind { PointerDown = 0, PointerUp = 1, PointerClick = 2, BeginDrag = 3, Drag = 4, EndDrag = 5 };

class PointerEventHub : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  using Callback = std::function<void(const PointerEventData&)>;

  // Who a callback belongs to: the target object and a function that names its method. Two keys are
  // the same callback when both match; the empty key names no callback.
  struct ListenerKey {
    using Method = void (*)(void*, const PointerEventData&);
    const void* target = nullptr;
    Method method = nullptr;
    bool operator==(const ListenerKey&) const = default;
    bool Empty() const { return target == nullptr && method == nullptr; }
  };

  // The callbacks of one event kind, called in the order added.
  class Entry {
   public:
    explicit Entry(PointerEventKind kind) : _kind(kind) {}
    PointerEventKind Kind() const { return _kind; }
    // Adds callback at the end. Without a key the returned connection removes it; with a key the
    // callback already added under that key is removed first (so a key is registered once), and
    // Remove(key) removes it (the returned connection is empty).
    Connection Add(Callback callback) { return Add(std::move(callback), ListenerKey{}); }
    Connection Add(Callback callback, ListenerKey key);
    // Removes the callback added under key; false when there is none.
    bool Remove(const ListenerKey& key);
    bool Contains(const ListenerKey& key) const;
    std::size_t Count() const { return _callbacks.Count(); }
    // Calls every callback; adding or removing during the call is safe (see Event).
    void Invoke(const PointerEventData& eventData) const { _callbacks.Invoke(eventData); }

   private:
    PointerEventKind _kind;
    Event<const PointerEventData&> _callbacks;
    std::vector<std::pair<ListenerKey, Connection>> _keyed;
  };

  // The first entry of kind; nullptr when there is none.
  Entry* FindEntry(PointerEventKind kind) const;
  // A new, empty entry of kind at the end of the list.
  Entry& AddEntry(PointerEventKind kind);
  // The entry of kind, added when there is none.
  Entry& GetOrAddEntry(PointerEventKind kind);
  std::size_t EntryCount() const { return _entries.size(); }

  // The platform's entry points: each passes the event to the entries of its kind.
  void OnPointerDown(const PointerEventData& eventData) override { Raise(PointerEventKind::PointerDown, eventData); }
  void OnPointerUp(const PointerEventData& eventData) override { Raise(PointerEventKind::PointerUp, eventData); }
  void OnPointerClick(const PointerEventData& eventData) override { Raise(PointerEventKind::PointerClick, eventData); }
  void OnBeginDrag(const PointerEventData& eventData) override { Raise(PointerEventKind::BeginDrag, eventData); }
  void OnDrag(const PointerEventData& eventData) override { Raise(PointerEventKind::Drag, eventData); }
  void OnEndDrag(const PointerEventData& eventData) override { Raise(PointerEventKind::EndDrag, eventData); }

 private:
  // Calls every entry of kind in order; entries added meanwhile wait for the next event.
  void Raise(PointerEventKind kind, const PointerEventData& eventData);

  std::vector<std::unique_ptr<Entry>> _entries;  // by pointer, so an entry stays put while it runs
};

}  // namespace platform
