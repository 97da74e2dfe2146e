#include "platform/base/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Services;

struct Counter {
  int value = 0;
};

// The newest services alive serve; each starts from fresh state; when it dies the enclosing one
// serves again with its state untouched, and with none built the process's own serves.
TEST(ServicesTest, TheNewestAliveServesAndTheEnclosingOneComesBackWhenItDies) {
  Services& process = Services::Current();
  process.Get<Counter>().value = 7;
  {
    Services outer;
    EXPECT_EQ(&Services::Current(), &outer);
    EXPECT_EQ(Services::Current().Get<Counter>().value, 0);
    Services::Current().Get<Counter>().value = 1;
    {
      Services inner;
      EXPECT_EQ(Services::Current().Get<Counter>().value, 0);
      Services::Current().Get<Counter>().value = 2;
    }
    EXPECT_EQ(&Services::Current(), &outer);
    EXPECT_EQ(Services::Current().Get<Counter>().value, 1);
  }
  EXPECT_EQ(&Services::Current(), &process);
  EXPECT_EQ(Services::Current().Get<Counter>().value, 7);
}

// State made later may use state made earlier (preferences read the data folder's choice), so it is
// destroyed first.
std::vector<std::string>* gDestroyed = nullptr;
struct First {
  ~First() { gDestroyed->push_back("first"); }
};
struct Second {
  ~Second() { gDestroyed->push_back("second"); }
};

TEST(ServicesTest, StateIsDestroyedNewestFirst) {
  std::vector<std::string> destroyed;
  gDestroyed = &destroyed;
  {
    Services services;
    services.Get<First>();
    services.Get<Second>();
    EXPECT_TRUE(destroyed.empty());
  }
  EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
  gDestroyed = nullptr;
}

}  // namespace
