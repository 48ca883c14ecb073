#pragma once

#include <memory>
#include <string>

namespace pundo {

// The game's window and its OpenGL context. While it lives, every frame is drawn into it and its events reach Input.
// Make it after the application, and let it go first. Throws one plain sentence when there is no display or no OpenGL.
class Window {
public:
    explicit Window(const std::string& title);
    ~Window();

    void PollEvents();
    // Shows the frame just drawn, and applies the settings that concern the window.
    void Present();
    bool IsMinimised() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace pundo
