#pragma once
// The hand-over point of the advertising service's notices to the main thread. Post may be called
// from any thread (a mobile SDK answers on its own threads); Drain runs on the main thread once a
// frame and delivers what was posted before it began, in posting order. A notice posted while Drain
// runs waits for the next Drain, so a handler that starts another request is never re-entered.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class AdNoticeQueue {
 public:
  using Notice = std::function<void()>;

  // Queues a notice for the next Drain; an empty one is ignored.
  void Post(Notice notice);
  // Runs every notice posted before this call, in order; returns how many ran.
  std::size_t Drain();
  // Notices waiting for the next Drain.
  std::size_t Count() const;
  // Drops every waiting notice without running it.
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<Notice> _posted;
};

}  // namespace platform
