#pragma once
// Multicast callback lists. Handlers run in the order they were added; a handler added during a call
// first runs on the next call; a handler removed during a call does not run again, not even later in
// the same call; firing an empty list does nothing. Add returns a Connection that must be kept, and a
// ScopedConnection removes its handler when it goes out of scope, which is how anything that dies
// before the list (a scene object listening to a system) unsubscribes. AddForever is the explicit
// form for a handler that lives exactly as long as the list.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
// What a Connection needs to know of the list it came from, independent of the handler's signature.
class EventStateBase {
 public:
  virtual ~EventStateBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// A handle to one handler in one list. Copyable; removing twice, or after the list died, is harmless.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id) : _state(std::move(state)), _id(id) {}

  void Disconnect() {
    if (auto s = _state.lock()) s->Remove(_id);
    _state.reset();
  }
  bool Connected() const { return !_state.expired() && _id != 0; }

 private:
  std::weak_ptr<detail::EventStateBase> _state;
  std::uint64_t _id = 0;
};

// Owns one connection and disconnects it when destroyed or reassigned.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : _c(std::move(c)) {}  // NOLINT: implicit by design
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ScopedConnection(ScopedConnection&& o) noexcept : _c(std::exchange(o._c, {})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      _c.Disconnect();
      _c = std::exchange(o._c, {});
    }
    return *this;
  }
  ~ScopedConnection() { _c.Disconnect(); }

  void Disconnect() { _c.Disconnect(); }
  bool Connected() const { return _c.Connected(); }

 private:
  Connection _c;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy of an event is a new, empty list: handlers belong to the object they were added to.
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Adds a handler at the end of the list. An empty handler is ignored.
  [[nodiscard]] Connection Add(Handler h) {
    if (!h) return {};
    auto& s = State();
    const std::uint64_t id = ++s.nextId;
    // During a call the running list must not reallocate under the handler that is running.
    (s.depth > 0 ? s.pending : s.slots).push_back({id, std::move(h)});
    if (s.depth > 0) s.dirty = true;
    return Connection(_state, id);
  }
  [[nodiscard]] Connection operator+=(Handler h) { return Add(std::move(h)); }
  // Adds a handler that stays until the list dies or is cleared: nothing can cancel it, so nothing is
  // returned. Only for a handler that cannot outlive what it captures: the list is a member of the
  // subscriber itself, or of an object the subscriber owns (a tween, a timer, a child widget), or of
  // an object that dies with the subscriber's scene. A listener on anything longer-lived (a system,
  // the app's events, a persistent object) keeps the Connection of Add in a ScopedConnection member.
  void AddForever(Handler h) { static_cast<void>(Add(std::move(h))); }

  void Remove(Connection& c) { c.Disconnect(); }

  // Calls every handler with the arguments, in the order added.
  void Invoke(Args... args) const {
    if (!_state) return;
    std::shared_ptr<StateT> keep = _state;  // a handler may destroy the object that owns this list
    StateT& s = *keep;
    const std::size_t count = s.slots.size();
    ++s.depth;
    for (std::size_t i = 0; i < count; ++i) {
      if (s.slots[i].id != 0) s.slots[i].fn(args...);
    }
    if (--s.depth == 0 && s.dirty) s.Compact();
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  // Drops every handler (safe during a call: none of them runs again).
  void Clear() {
    if (!_state) return;
    for (auto& slot : _state->slots) slot.id = 0;
    _state->pending.clear();
    _state->dirty = true;
    if (_state->depth == 0) _state->Compact();
  }
  bool Empty() const { return Count() == 0; }
  std::size_t Count() const {
    if (!_state) return 0;
    std::size_t n = 0;
    for (const auto& slot : _state->slots) n += slot.id != 0 ? 1 : 0;
    return n + _state->pending.size();
  }

 private:
  struct Slot {
    std::uint64_t id = 0;  // 0 marks a removed handler, dropped once no call is running
    Handler fn;
  };
  struct StateT final : detail::EventStateBase {
    std::vector<Slot> slots;
    std::vector<Slot> pending;  // added during a call; joins `slots` when the outermost call ends
    std::uint64_t nextId = 0;
    int depth = 0;
    bool dirty = false;
    void Remove(std::uint64_t id) override {
      for (auto& slot : slots) {
        if (slot.id == id) {
          slot.id = 0;
          dirty = true;
        }
      }
      std::erase_if(pending, [id](const Slot& slot) { return slot.id == id; });
      if (depth == 0 && dirty) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const Slot& slot) { return slot.id == 0; });
      for (auto& slot : pending) slots.push_back(std::move(slot));
      pending.clear();
      dirty = false;
    }
  };
  StateT& State() {
    if (!_state) _state = std::make_shared<StateT>();
    return *_state;
  }
  std::shared_ptr<StateT> _state;
};

}  // namespace platform
