#pragma once
// The state of the platform's services for one run: the random source, the wall clock's and the
// memory figure's sources, the platform the game runs as, the data folder and its lock, the
// preference store, the link opener, the requested locale, the screen saver's hold, and the caches of
// the libraries above (each service keeps its own state type private and finds it with Get).
//
// Who owns it: main() builds one before anything else and drops it last; a test fixture builds its
// own, so every test starts from fresh services without resetting anything by hand. The newest
// Services alive is the current one (as with scene managers); when none was built, the process's own
// set serves, made on first use. Build and drop Services on the main thread, outside any frame.

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class Services {
 public:
  Services();  // becomes the current services; the previous ones come back when this one dies
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The services of the running game: the newest alive, else the process's own.
  static Services& Current();

  // The state of one service in these services, default-constructed on first use. State is
  // destroyed with the services, newest first.
  template <class T>
  T& Get() {
    const std::size_t slot = SlotOf<T>();
    if (void* held = _slots[slot].load(std::memory_order_acquire)) return *static_cast<T*>(held);
    return *static_cast<T*>(Make(slot, [] { return Holder{new T(), [](void* p) { delete static_cast<T*>(p); }}; }));
  }

  // How many service types can hold state; Get reports an overflow and aborts.
  static constexpr std::size_t kMaxSlots = 48;

 private:
  struct Holder {
    void* state = nullptr;
    void (*destroy)(void*) = nullptr;
  };
  using Maker = Holder (*)();
  struct ProcessOwn {};
  explicit Services(ProcessOwn) {}  // the process's own: never current by construction

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();  // one number per type for the process
    return slot;
  }
  static std::size_t NextSlot();
  void* Make(std::size_t slot, Maker make);

  std::array<std::atomic<void*>, kMaxSlots> _slots{};
  std::vector<Holder> _made;  // in creation order
  std::mutex _making;
  Services* _previous = nullptr;
};

}  // namespace platform
