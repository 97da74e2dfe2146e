#pragma once
// Lets an operation that raises callbacks notice that a handler destroyed, overwrote or moved the
// object running it (an owner clearing or replacing its tween from the tween's own OnDone), so that
// it touches nothing of the object afterwards. Costs two pointer writes and allocates nothing, which
// matters for thousands of tweens stepped every frame.
//
// The object keeps one `bool* _alive` (nullptr when no call is running); its destructor and its
// move operations call CallGuard::Kill(_alive). Guards nest: a call inside a call chains to the outer
// guard, and a kill seen by the inner one is passed outwards.

namespace nuvo {

class CallGuard {
 public:
  // The object holds the address of this guard's flag only while the guard lives (the destructor
  // puts the outer one back), which GCC's dangling-pointer analysis cannot see.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
  explicit CallGuard(bool*& slot) : _slot(&slot), _outer(slot) { slot = &_alive; }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
  CallGuard(const CallGuard&) = delete;
  CallGuard& operator=(const CallGuard&) = delete;
  ~CallGuard() {
    if (_alive) {
      *_slot = _outer;
    } else if (_outer != nullptr) {
      *_outer = false;  // the object is gone: the outer call must stop too, and its slot is gone
    }
  }

  // False once the object was destroyed or moved during this call; then touch none of its members.
  bool Alive() const { return _alive; }

  // Called by the object when it dies (or its state is moved away): ends every running call on it.
  static void Kill(bool*& slot) {
    if (slot != nullptr) *slot = false;
    slot = nullptr;
  }

 private:
  bool** _slot;
  bool* _outer;
  bool _alive = true;
};

}  // namespace nuvo
