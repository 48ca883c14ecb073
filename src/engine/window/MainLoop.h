#pragma once

#include <chrono>

namespace pundo {

class Application;
class Window;

// Keeps frames to a rate without drifting, and without racing to catch up after a slow one.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame should start, given that this one ended `now`. A rate not above 0 is no limit.
    Clock::time_point NextStart(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point due;
};

// Runs frames until the game or the player asks to quit.
void RunMainLoop(Application& application, Window& window);

}  // namespace pundo
