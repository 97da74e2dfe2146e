/*
 * Keeps the observer list free of null and duplicate entries, so a broadcast's snapshot holds each
 * observer once, in the order added.
 */
#include "core/CMessenger.h"

#include <algorithm>

namespace nuvo {

void CMessenger::AddObserver(IObserver<>* observer) {
  if (observer == nullptr || Contains(observer)) return;
  _observers.push_back(observer);
}

bool CMessenger::RemoveObserver(IObserver<>* observer) { return std::erase(_observers, observer) > 0; }

bool CMessenger::Contains(const IObserver<>* observer) const {
  return std::find(_observers.begin(), _observers.end(), observer) != _observers.end();
}

}  // namespace nuvo
