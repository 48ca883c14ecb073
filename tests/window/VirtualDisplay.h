#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace pundo {

// What a shell command printed, on either stream, and how it ended.
struct CommandResult {
    int status = 0;
    std::string output;
};

CommandResult RunCommand(const std::string& command);

// A command running in the background. It ends with this object, or with the test program.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::string& command);
    BackgroundProcess(const BackgroundProcess&) = delete;
    ~BackgroundProcess() { Stop(); }

    // Asks it to end and waits. Gives its exit status, or -1 when a signal ended it.
    int Stop();

private:
    pid_t id;
};

// An X server of its own, 1280x720, which is the process's DISPLAY while this lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    // Real key and pointer events, in xdotool's words: "mousemove 10 20 click 1". Its y runs downwards.
    void Send(const std::string& events) const;
    Bitmap Capture() const;
    // Saves it as build/screenshots/<name>.png.
    void SaveScreenshot(const std::string& name) const;
    // Captures until the screen satisfies the condition. False when that takes too long.
    [[nodiscard]] bool WaitForScreen(const std::function<bool(const Bitmap&)>& condition) const;

private:
    std::optional<BackgroundProcess> server;
    std::optional<std::string> previousDisplay;
};

}  // namespace pundo
