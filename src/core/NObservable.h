#pragma once
// A value with subscribers, through which state such as the paused flag or a countdown's progress is
// published. Next stores and notifies every time, even with an unchanged value; writing Value
// directly notifies nobody.
//
// Callbacks cannot be compared in C++, so the handle of a subscription is the Connection that
// Subscribe returns: keep it (or a platform::ScopedConnection made from it) to Unsubscribe later.

#include <utility>

#include "platform/base/Event.h"

namespace nuvo {

template <class T>
class NObservable {
 public:
  using Callback = typename platform::Event<const T&>::Handler;

  // The current value; reading and writing it notifies nobody.
  T Value{};

  NObservable() = default;
  explicit NObservable(T v) : Value(std::move(v)) {}

  // Adds a subscriber at the end of the list without calling it; the result is its handle.
  [[nodiscard]] platform::Connection Subscribe(Callback callback) { return _observers.Add(std::move(callback)); }
  // Adds a subscriber that stays as long as this value (see Event::AddForever): only for one that
  // cannot outlive what it captures, such as the owner of this value.
  void SubscribeForever(Callback callback) { _observers.AddForever(std::move(callback)); }
  // Removes the subscriber that handle names (harmless when it is already gone).
  void Unsubscribe(platform::Connection& handle) { _observers.Remove(handle); }

  // Stores v, then calls every subscriber with v in subscription order, even when v equals the old
  // value.
  void Next(T v) {
    Value = v;
    _observers.Invoke(v);
  }
  // Calls every subscriber with the current value.
  void Broadcast() {
    const T v = Value;
    _observers.Invoke(v);
  }
  // Drops all subscribers.
  void Clear() { _observers.Clear(); }

  std::size_t SubscriberCount() const { return _observers.Count(); }

 private:
  platform::Event<const T&> _observers;
};

}  // namespace nuvo
