#pragma once
// A global queue of short tasks run one after another, each after its start delay and then its end
// delay, stepped by the engine's system update. A batch is taken only when the queue is empty; its
// progress (tasks run of the batch) is published after each task. How a batch begins is up to the
// subclass (the scene loader fades its overlay in first).

#include <functional>
#include <optional>
#include <queue>
#include <vector>

#include "core/CapacityData.h"
#include "core/ISystem.h"
#include "core/NObservable.h"
#include "core/Timer.h"
#include "platform/scene/Component.h"

namespace tolu {

class NTaskQueue : public platform::Component, public nuvo::ISystem {
 public:
  struct Task {
    Task(std::function<void()> callback, float startDelay, float endDelay)
        : StartDelay(startDelay), Callback(std::move(callback)), EndDelay(endDelay) {}
    float StartDelay = 0.0F;  // seconds
    std::function<void()> Callback;
    float EndDelay = 0.0F;  // seconds
  };

  // Max: tasks of the current batch; Cur: tasks already run. No value before the first batch.
  nuvo::NObservable<std::optional<nuvo::CapacityData>> Progress;

  // Tasks are queued and not all have run.
  bool IsBusy() const { return _busy; }

  // Queues the batch in order and publishes {0, count}; ignored while tasks are still queued.
  void AddTasks(std::vector<Task> tasks);
  // Starts a batch (the subclass decides how).
  virtual void Load(std::vector<Task> tasks) = 0;

  void InitSystem() override {}
  void StartSystem(nuvo::NEngine& gameEngine) override { (void)gameEngine; }
  // Advances the task at the head: the first update arms its start delay, the update after the start
  // delay has passed arms its end delay, the update after that runs it. So a task with both delays 0
  // runs in the third update after it reaches the head.
  void UpdateSystem(float dt) override;

 private:
  std::queue<Task> _tasks;
  std::optional<nuvo::Timer> _timer;  // the head task's current wait
  bool _waitingEnd = false;           // the timer is the end delay
  bool _busy = false;
};

}  // namespace tolu
