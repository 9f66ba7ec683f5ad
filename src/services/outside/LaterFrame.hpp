#pragma once
#include <functional>

namespace zorbly {

/// Runs `work` on the main thread `frames` frames after the current one (at least one), whatever
/// phase of the frame asks: how outside services hand their answers back.
void runOnLaterFrame(std::function<void()> work, int frames = 1);
/// Runs `work` once `seconds` of scaled game time have passed (inside the call for 0.001 or less).
void runAfterGameSeconds(float seconds, std::function<void()> work);

}  // namespace zorbly
