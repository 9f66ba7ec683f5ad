/*
 * Checks when a window's loss of focus or minimising pauses the game, and how long the frame pacer
 * asks to sleep. Both keep state between calls, so the order of calls in each test matters. The
 * gate reports only changes, and the pacer is given the time as an argument, so no test has to
 * wait.
 */
#include "engine/platform/PauseGate.hpp"

#include <gtest/gtest.h>

using engine::FramePacer;
using engine::PauseGate;
using Change = PauseGate::Change;

TEST(PauseGateTest, LosingAFocusItHadPausesAndItsReturnResumes) {
    PauseGate gate;
    EXPECT_EQ(gate.focusChanged(true), Change::none);
    EXPECT_EQ(gate.focusChanged(false), Change::paused);
    EXPECT_TRUE(gate.isPaused());
    EXPECT_EQ(gate.focusChanged(true), Change::resumed);
}

TEST(PauseGateTest, AWindowThatNeverHadTheFocusRuns) {
    PauseGate gate;
    EXPECT_EQ(gate.focusChanged(false), Change::none);
    EXPECT_FALSE(gate.isPaused());
}

TEST(PauseGateTest, MinimisingPausesOnceAndRestoringWaitsForTheFocus) {
    PauseGate gate;
    gate.focusChanged(true);
    EXPECT_EQ(gate.minimisedChanged(true), Change::paused);
    EXPECT_EQ(gate.focusChanged(false), Change::none);  // already paused: no second "paused"
    // Restoring alone does not resume, because the focus was lost in the meantime and is still
    // missing.
    EXPECT_EQ(gate.minimisedChanged(false), Change::none);
    EXPECT_EQ(gate.focusChanged(true), Change::resumed);
}

TEST(FramePacerTest, SleepsToTheTargetAndNeverBurstsAfterFallingBehind) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.sleepBefore(0.0, 30, false), 0.0);
    // The next frame is due at 1/30 second and 0.010 has passed, which leaves about 0.0233.
    EXPECT_NEAR(pacer.sleepBefore(0.010, 30, false), 1.0 / 30 - 0.010, 1e-9);
    EXPECT_DOUBLE_EQ(pacer.sleepBefore(1.0, 30, false), 0.0);  // a long stall
    // After the stall the schedule restarts from the present, so a full 1/30 is due again instead
    // of a run of frames without sleep to catch up.
    EXPECT_NEAR(pacer.sleepBefore(1.0, 30, false), 1.0 / 30, 1e-9);
}

TEST(FramePacerTest, VerticalSyncPacesAloneUnlessATargetIsSet) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.sleepBefore(0.0, -1, true), 0.0);
    EXPECT_DOUBLE_EQ(pacer.sleepBefore(0.001, -1, true), 0.0);
    // Makes the next call a first one again, which only sets the starting time for the one after
    // it.
    pacer.reset();
    pacer.sleepBefore(0.0, -1, false);
    EXPECT_NEAR(pacer.sleepBefore(0.0, -1, false), 1.0 / 60, 1e-9);  // no sync: 60 a second
}
