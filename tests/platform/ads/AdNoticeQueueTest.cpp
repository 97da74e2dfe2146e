/*
 * Checks that a queue holds posted callbacks until Drain runs them in order on the calling thread,
 * with callbacks posted during a drain kept for the next one.
 */
#include "platform/ads/AdNoticeQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using platform::AdNoticeQueue;

TEST(AdNoticeQueueTest, DrainRunsWhatWasPostedBeforeInOrderAndLeavesNewPostsForTheNext) {
  AdNoticeQueue queue;
  std::vector<std::string> seen;
  queue.Post([&] {
    seen.push_back("a");
    queue.Post([&] { seen.push_back("posted by a"); });
  });
  queue.Post([&] { seen.push_back("b"); });
  queue.Post({});  // ignored

  // Two are counted: the empty callback was dropped, and the one posted while "a" ran waits.
  EXPECT_EQ(queue.Drain(), 2U);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(queue.Count(), 1U);
  EXPECT_EQ(queue.Drain(), 1U);
  EXPECT_EQ(seen.back(), "posted by a");
  EXPECT_EQ(queue.Drain(), 0U);
}

TEST(AdNoticeQueueTest, PostsFromOtherThreadsAreDeliveredOnTheDrainingThread) {
  AdNoticeQueue queue;
  const std::thread::id main = std::this_thread::get_id();
  int onMain = 0;
  std::vector<std::thread> sdkThreads;
  for (int i = 0; i < 4; ++i)
    sdkThreads.emplace_back([&] {
      // The plain int needs no lock, since posting does not run the callback and the increments
      // happen in Drain, after the join.
      for (int k = 0; k < 100; ++k) queue.Post([&] { onMain += std::this_thread::get_id() == main ? 1 : 0; });
    });
  for (auto& t : sdkThreads) t.join();
  EXPECT_EQ(queue.Drain(), 400U);
  EXPECT_EQ(onMain, 400);
}

}  // namespace
