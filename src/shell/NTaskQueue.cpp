#include "shell/NTaskQueue.h"

#include <algorithm>
#include <utility>

namespace tolu {

void NTaskQueue::AddTasks(std::vector<Task> tasks) {
  if (!_tasks.empty()) return;
  for (Task& task : tasks) _tasks.push(std::move(task));
  _timer.reset();
  _waitingEnd = false;
  _busy = !_tasks.empty();
  Progress.Next(nuvo::CapacityData(static_cast<int>(tasks.size()), 0));
}

void NTaskQueue::UpdateSystem(float dt) {
  if (_tasks.empty()) return;
  if (!_timer) {
    _timer.emplace(_tasks.front().StartDelay);
    _waitingEnd = false;
    return;
  }
  if (_timer->UpdateTimer(dt)) return;  // not yet past its length
  if (!_waitingEnd) {
    _timer.emplace(_tasks.front().EndDelay);
    _waitingEnd = true;
    return;
  }
  // The callback runs while its task still heads the queue, so a batch it starts is refused.
  if (auto callback = std::move(_tasks.front().Callback)) callback();
  _timer.reset();
  _waitingEnd = false;
  _tasks.pop();
  if (_tasks.empty()) _busy = false;
  if (Progress.Value) {
    Progress.Value->Cur = std::min(Progress.Value->Cur + 1, Progress.Value->Max);
    Progress.Broadcast();
  }
}

}  // namespace tolu
