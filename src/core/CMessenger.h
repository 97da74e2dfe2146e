#pragma once
// A set of observers that get typed messages: BroadcastMessage<Ev> reaches, in the order added, every
// observer that implements IObserver<Ev> and skips the others. Observers are not owned: one that dies
// first removes itself.

#include <vector>

#include "core/IObserver.h"

namespace nuvo {

class CMessenger {
 public:
  // Adds an observer at the end; one already present (or nullptr) is ignored.
  void AddObserver(IObserver<>* observer);
  // Removes an observer; true when it was present.
  bool RemoveObserver(IObserver<>* observer);
  void Clear() { _observers.clear(); }
  bool Contains(const IObserver<>* observer) const;

  // Calls ReceiveMessage(msg) on every observer of Ev messages. An observer removed by an earlier
  // receiver of the same message is not called; one added meanwhile first hears the next message.
  template <class Ev>
  void BroadcastMessage(const Ev& msg) {
    const std::vector<IObserver<>*> snapshot = _observers;
    for (IObserver<>* o : snapshot) {
      if (!Contains(o)) continue;
      if (auto* receiver = dynamic_cast<IObserver<Ev>*>(o)) receiver->ReceiveMessage(msg);
    }
  }

 private:
  std::vector<IObserver<>*> _observers;
};

}  // namespace nuvo
