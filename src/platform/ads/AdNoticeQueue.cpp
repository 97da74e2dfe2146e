#include "platform/ads/AdNoticeQueue.h"

#include <utility>

namespace platform {

void AdNoticeQueue::Post(Notice notice) {
  if (!notice) return;
  const std::lock_guard lock(_mutex);
  _posted.push_back(std::move(notice));
}

std::size_t AdNoticeQueue::Drain() {
  std::vector<Notice> batch;
  {
    const std::lock_guard lock(_mutex);
    batch.swap(_posted);
  }
  for (Notice& notice : batch) notice();  // a handler may post again: that waits for the next Drain
  return batch.size();
}

std::size_t AdNoticeQueue::Count() const {
  const std::lock_guard lock(_mutex);
  return _posted.size();
}

void AdNoticeQueue::Clear() {
  const std::lock_guard lock(_mutex);
  _posted.clear();
}

}  // namespace platform
