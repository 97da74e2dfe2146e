/*
 * Keeps callbacks grouped by event kind and runs the matching groups when the object receives a
 * pointer event. A keyed callback is also noted beside its connection, so the key can later find
 * and disconnect it.
 */
#include "platform/input/PointerEventHub.h"

#include <algorithm>

namespace platform {

Connection PointerEventHub::Entry::Add(Callback callback, ListenerKey key) {
  // An empty callback is turned away before its key is looked at, so the one already under that
  // key stays.
  if (!callback) return {};
  if (key.Empty()) return _callbacks.Add(std::move(callback));
  // A replacement joins the end of the call order; it does not take the old callback's place.
  Remove(key);
  _keyed.emplace_back(key, _callbacks.Add(std::move(callback)));
  return {};
}

bool PointerEventHub::Entry::Remove(const ListenerKey& key) {
  bool removed = false;
  std::erase_if(_keyed, [&](std::pair<ListenerKey, Connection>& k) {
    if (!(k.first == key)) return false;
    k.second.Disconnect();
    removed = true;
    return true;
  });
  return removed;
}

bool PointerEventHub::Entry::Contains(const ListenerKey& key) const {
  return std::any_of(_keyed.begin(), _keyed.end(), [&](const auto& k) { return k.first == key; });
}

PointerEventHub::Entry* PointerEventHub::FindEntry(PointerEventKind kind) const {
  for (const auto& e : _entries)
    if (e->Kind() == kind) return e.get();
  return nullptr;
}

PointerEventHub::Entry& PointerEventHub::AddEntry(PointerEventKind kind) {
  _entries.push_back(std::make_unique<Entry>(kind));
  return *_entries.back();
}

PointerEventHub::Entry& PointerEventHub::GetOrAddEntry(PointerEventKind kind) {
  Entry* e = FindEntry(kind);
  return e != nullptr ? *e : AddEntry(kind);
}

void PointerEventHub::Raise(PointerEventKind kind, const PointerEventData& eventData) {
  // Entries are reached by index because a callback that adds one may reallocate the vector; with
  // 2 at the start, a third is not reached.
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
    Entry* e = _entries[i].get();
    if (e->Kind() == kind) e->Invoke(eventData);
  }
}

}  // namespace platform
