#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "shell/ui/EngineEvent.h"

namespace {

TEST(EngineEvent, RunsInOrderAndPicksUpCallbacksAddedDuringThePass) {
  EngineEvent event;
  event.Execute();  // empty: nothing
  EXPECT_EQ(event.GetCount(), 0);
  std::string trace;
  event.actions.push_back([&] { trace += "a"; });
  event.actions.push_back([&] {
    trace += "b";
    // Enough appends to move the list's storage while this callback runs.
    for (int i = 0; i < 64; ++i) event.actions.push_back([&] { trace += "."; });
    trace += "B";
  });
  event.Execute();
  EXPECT_EQ(trace, "abB" + std::string(64, '.'));
  EXPECT_EQ(event.GetCount(), 66);
}

TEST(EngineEvent, ACallbackThatEmptiesTheListRunsToItsEndIntact) {
  // The running callback's own captures must outlive the list it clears.
  EngineEvent event;
  std::string seen;
  event.actions.push_back([&event, &seen, words = std::string(64, 'w')] {
    event.actions.clear();
    event.actions.shrink_to_fit();
    std::string filler(64, 'x');  // reuse of freed memory, if any
    seen = words;
  });
  event.Execute();
  EXPECT_EQ(seen, std::string(64, 'w'));
  EXPECT_EQ(event.GetCount(), 0);
}

TEST(EngineEvent, AnExceptionEndsThePassAndReachesTheCaller) {
  EngineEvent event;
  int ran = 0;
  event.actions.push_back([&] { ++ran; });
  event.actions.push_back([] { throw std::runtime_error("stop"); });
  event.actions.push_back([&] { ++ran; });
  EXPECT_THROW(event.Execute(), std::runtime_error);
  EXPECT_EQ(ran, 1);
}

}  // namespace
