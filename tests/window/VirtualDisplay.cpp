/*
 * Gives a test a screen of its own by running Xvfb in the background and pointing DISPLAY at it.
 * Events go in through xdotool, and pictures come out through xwd and convert, each as a shell
 * command. A program that is to appear on this screen has to be started after the display is made,
 * as it finds it by DISPLAY.
 */
#include "window/VirtualDisplay.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "engine/data/ProjectFolder.h"

namespace pundo {

namespace {

// Used both to start the server and to size a capture, which has to match it byte for byte.
constexpr glm::ivec2 kScreenSize{1280, 720};
constexpr std::chrono::seconds kPatience{90};

// Turns what waitpid and pclose give into an exit status, or -1 if the process did not exit by
// itself.
int ExitStatus(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

}  // namespace

// In a pipeline, both the redirection and the status belong to the last command.
CommandResult RunCommand(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    CommandResult result;
    char buffer[65536];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, count);
    result.status = ExitStatus(pclose(pipe));
    return result;
}

BackgroundProcess::BackgroundProcess(const std::string& command) {
    // The exec replaces the shell by the command, so that id is the command's own and a signal
    // reaches it directly.
    const std::string line = "exec " + command;
    id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + command);
    if (id > 0) return;
    // Has the kernel end the child when its parent dies, even if no destructor runs. The setting
    // lasts through the exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    // Reached only when execl fails. It leaves without running the exit handlers copied from the
    // parent.
    _exit(127);
}

int BackgroundProcess::Stop() {
    // Zero means already stopped, so the destructor can follow an explicit Stop. It must not get
    // to kill, for which 0 means the whole process group.
    if (id == 0) return -1;
    int status = 0;
    kill(id, SIGTERM);
    waitpid(std::exchange(id, 0), &status, 0);
    return ExitStatus(status);
}

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    // The server picks a free number, and writes it once it is ready.
    server.emplace(fmt::format("Xvfb -displayfd {} -screen 0 {}x{}x24 -noreset -nolisten tcp", ends[1], kScreenSize.x,
                               kScreenSize.y));
    // With this copy open, the read below would never see the end of the pipe if the server died,
    // and would wait for ever.
    close(ends[1]);
    std::string display = ":";
    // Reads up to the line's end, so "99" and a newline give ":99". If the server ends without
    // writing, just the colon is left.
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start (package xvfb)");

    if (const char* previous = std::getenv("DISPLAY")) previousDisplay = previous;
    setenv("DISPLAY", display.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    // Runs before the members are destroyed, so DISPLAY no longer names the server by the time it
    // is stopped.
    unsetenv("DISPLAY");
    if (previousDisplay) setenv("DISPLAY", previousDisplay->c_str(), 1);
}

void VirtualDisplay::Send(const std::string& events) const {
    const CommandResult result = RunCommand("xdotool " + events);
    if (result.status != 0) throw std::runtime_error("xdotool " + events + ": " + result.output);
}

Bitmap VirtualDisplay::Capture() const {
    // Flipped, as a Bitmap starts with its bottom row.
    const CommandResult result = RunCommand("xwd -root -silent | convert xwd:- -flip -depth 8 rgba:-");
    Bitmap screen(kScreenSize);
    // 1280 x 720 x 4 bytes are 3'686'400. Any other length is taken for an error message, and its
    // beginning is passed on.
    if (result.output.size() != screen.pixels.size() * sizeof(Rgba8)) {
        throw std::runtime_error("cannot capture the screen: " + result.output.substr(0, 200));
    }
    std::memcpy(&screen.pixels.front().r, result.output.data(), result.output.size());
    return screen;
}

void VirtualDisplay::SaveScreenshot(const std::string& name) const {
    Capture().SavePng(ProjectFolder() / "build/screenshots" / (name + ".png"));
}

bool VirtualDisplay::WaitForScreen(const std::function<bool(const Bitmap&)>& condition) const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Looks once before the clock counts, so a screen that is already right needs no wait.
    while (!condition(Capture())) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

}  // namespace pundo
