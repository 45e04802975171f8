#pragma once

#include <functional>

/// The queue through which other threads, and answers that must not arrive inside their request, reach the game.
namespace Host {

/// Any thread may post, at any time. Calls run in the order in which they were posted.
void postToMainThread(std::function<void()> call);

/// Runs the calls posted so far; those that they post wait for the next time. The director does this every frame.
void runPostedCalls();
/// Forgets the waiting calls. The director does this when it starts and when it ends.
void discardPostedCalls();

}  // namespace Host
