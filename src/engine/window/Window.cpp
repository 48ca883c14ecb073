/*
 * Owns the SDL window and its OpenGL ES context and links them to Input and Graphics. PollEvents
 * passes SDL's events to the input and handles quitting, focus and F11. Present shows the frame
 * and compares the graphics settings with the last applied ones, so SDL is called only on a
 * change. Construction and destruction follow a strict order, since the context needs the window
 * and the window needs the video subsystem.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"

namespace pundo {

namespace {

constexpr glm::ivec2 kFirstSize{1280, 720};
constexpr glm::ivec2 kSmallestSize{640, 360};

// SDL's video subsystem, on a real display.
struct Video {
    Video() {
        // Left to itself SDL falls back to drivers that show nothing. The environment's SDL_VIDEODRIVER still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
        }
    }
    // A copy would shut the subsystem down a second time.
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Passes a created object through, or throws with SDL's reason when creation returned null. It
// lets the initialisers below check their results in place.
template <class T>
T* NeedingOpenGl(T* made) {
    if (!made) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    return made;
}

SDL_Window* OpenWindow(const std::string& title) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        NeedingOpenGl(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.x,
                                       kFirstSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    return window;
}

Uint32 FullScreenFlag(WindowMode mode) {
    switch (mode) {
        case WindowMode::ExclusiveFullScreen: return SDL_WINDOW_FULLSCREEN;
        case WindowMode::FullScreenWindow: return SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Windowed ends up here: zero tells SDL_SetWindowFullscreen to leave full screen.
        default: return 0;
    }
}

}  // namespace

struct Window::State {
    explicit State(const std::string& title)
        : window(OpenWindow(title), SDL_DestroyWindow),
          context(NeedingOpenGl(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext),
          input(World<Input>(), window.get()) {}

    // The order of these members matters. They are built from the top down and destroyed from the
    // bottom up, so the input and the context go before the window, and video goes last. If
    // opening the window throws, video is already built and is shut down properly.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    SdlInput input;
    std::optional<bool> verticalSync;
    WindowMode mode = WindowMode::Windowed;
};

Window::Window(const std::string& title) : state(std::make_unique<State>(title)) {
    state->input.SyncWindow();
    // Comes after the state is built, when the OpenGL context exists.
    World<Graphics>().AttachWindow();
}

Window::~Window() {
    // Runs before the state member is destroyed, so the context still exists while Graphics
    // detaches.
    World<Graphics>().DetachWindow();
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        state->input.Handle(event);
        if (event.type == SDL_QUIT) Application::Quit();
        // Ignores key repeat, or holding F11 would flip the mode again and again.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            WindowMode& mode = World<Graphics>().settings.windowMode;
            // Changes only the setting; the next Present applies it. From either kind of full
            // screen this returns to a window.
            mode = mode == WindowMode::Windowed ? WindowMode::FullScreenWindow : WindowMode::Windowed;
        }
        // SDL_Event is a union, so the window member may be read only for window events.
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::OnFocusChanged().Raise(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::OnFocusChanged().Raise(false);
    }
    state->input.SyncWindow();
}

void Window::Present() {
    const GraphicsSettings& settings = World<Graphics>().settings;
    // The stored value starts empty and so differs from true and false alike: the first Present
    // always sets the swap interval.
    if (std::exchange(state->verticalSync, settings.verticalSync) != settings.verticalSync) {
        SDL_GL_SetSwapInterval(settings.verticalSync ? 1 : 0);
    }
    SDL_GL_SwapWindow(state->window.get());
    // Follows the swap, so the finished frame is shown before the window changes size. The stored
    // mode starts as Windowed, matching how the window was opened.
    if (std::exchange(state->mode, settings.windowMode) != settings.windowMode) {
        SDL_SetWindowFullscreen(state->window.get(), FullScreenFlag(settings.windowMode));
    }
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace pundo
