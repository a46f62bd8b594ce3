#pragma once
// What a test may leave behind for the next one: every test program runs its tests one after
// another in one process (in any order, with --gtest_shuffle), so a window left open, a timer
// left to fire later, a quit of the event loop left pending, the current folder moved, prompts
// left installed, a database connection left open, the clipboard, the printer's orientation
// or a global of Qt's left changed would change what the next test sees.
// The test that leaves any of these fails, with what it left named.

#include <gtest/gtest.h>

namespace testing_support {

// Reads that state before each test and compares it with the state at the test's end, once the
// events the test left have run; what differs is a failure of that test. The quit, the current
// folder and the timers are then put back, so that the tests after it run as they would alone.
class VigiaDeRestos : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
};

}  // namespace testing_support
