/*
 * Runs the frame loop: poll events, step the application by the time since the last start,
 * present, then sleep until the pacer's next start.
 */
#include "engine/window/MainLoop.h"

#include <thread>
#include <utility>

#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/window/Window.h"

namespace pundo {

namespace {

constexpr int kMinimisedFrameRate = 10;

}  // namespace

FramePacer::Clock::time_point FramePacer::NextStart(Clock::time_point now, int framesPerSecond) {
    const Clock::duration second = std::chrono::seconds(1);
    // At 50 frames a second with a last due time of 100 ms, a frame ending at 112 ms waits until
    // 120, which keeps the rhythm. One ending at 130 ms starts at once, and later frames count
    // from 130.
    due = framesPerSecond > 0 ? std::max(due + second / framesPerSecond, now) : now;
    return due;
}

void RunMainLoop(Application& application, Window& window) {
    FramePacer pacer;
    auto lastStart = FramePacer::Clock::now();
    while (!Application::IsQuitRequested()) {
        window.PollEvents();
        const auto start = FramePacer::Clock::now();
        application.Step(std::chrono::duration<float>(start - std::exchange(lastStart, start)).count());
        window.Present();
        const int rate = window.IsMinimised() ? kMinimisedFrameRate : World<Graphics>().settings.targetFrameRate;
        std::this_thread::sleep_until(pacer.NextStart(FramePacer::Clock::now(), rate));
    }
}

}  // namespace pundo
