#pragma once

#include <memory>

union SDL_Event;
struct SDL_Window;

namespace pundo {

class Input;

// Joins a window to Input: turns its events into device reports, opens gamepads as they are plugged in, and keeps
// the system cursor and text entry as the game wants them. Create it after SDL's video subsystem.
class SdlInput {
public:
    SdlInput(Input& input, SDL_Window* window);
    ~SdlInput();

    // Takes every polled event, window events included.
    void Handle(const SDL_Event& event);
    // Call once a frame.
    void SyncWindow();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace pundo
