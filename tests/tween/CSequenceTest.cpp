/*
 * Exercises a queue of expected items that keeps its full series beside the part still waiting.
 * MatchesPeek takes the head off when it matches; a mismatch returns false and refills the queue
 * with the whole series. DequeueSequence and ClearAll change the queue without any comparison.
 */
#include "tween/CSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nuvo {
namespace {

TEST(CSequence, AMismatchStartsTheSeriesOver) {
  CSequence<char> seq({'A', 'B', 'C'});
  EXPECT_TRUE(seq.MatchesPeek('A'));
  EXPECT_EQ(seq.Count(), 2);
  EXPECT_FALSE(seq.MatchesPeek('C'));
  EXPECT_EQ(seq.Count(), 3);
  EXPECT_EQ(seq.DequeueSequence(), 'A');
  EXPECT_EQ(seq.DequeueSequence(), 'B');
  EXPECT_EQ(seq.DequeueSequence(), 'C');
}

TEST(CSequence, TheMismatchingItemIsNotTriedAgainstTheRefilledHead) {
  CSequence<char> seq({'A', 'B'});
  EXPECT_TRUE(seq.MatchesPeek('A'));
  EXPECT_FALSE(seq.MatchesPeek('A'));  // expected B; A would match the refilled head, but is not tried
  EXPECT_EQ(seq.Count(), 2);
  EXPECT_TRUE(seq.MatchesPeek('A'));
  EXPECT_TRUE(seq.MatchesPeek('B'));
  EXPECT_FALSE(seq.MatchesPeek('A'));  // nothing left to expect
}

TEST(CSequence, EmptyQueuesGiveFalseAndDefaults) {
  CSequence<std::string> seq;
  EXPECT_FALSE(seq.MatchesPeek("x"));
  EXPECT_EQ(seq.DequeueSequence(), "");
  seq.AddSequence("a");
  seq.AddSequence("b");
  EXPECT_EQ(seq.GetInitialSequences(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(seq.DequeueSequence(), "a");
  // "a" has already been dequeued, so getting both items back and a count of 2 shows that the
  // reset restores the full series.
  EXPECT_EQ(seq.ResetSequences(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(seq.Count(), 2);
  seq.ClearAll();
  EXPECT_EQ(seq.Count(), 0);
  EXPECT_TRUE(seq.GetInitialSequences().empty());
}

}  // namespace
}  // namespace nuvo
