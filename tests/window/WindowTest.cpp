/*
 * Tries the window and the finished program on a virtual display, with real key and pointer
 * events. The RealWindow tests run a window inside the test and have to drive its frames
 * themselves, by RunUntil or a loop like it. The RealProgram tests start the game as a separate
 * process and can judge it just by its screen, its output, its log and its exit status. Places on
 * the screen are counted from the top for xdotool and from the bottom in a Bitmap, so many checks
 * turn y over.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include <ranges>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/services/storage/DurableFile.h"
#include "support/TestApp.h"
#include "window/VirtualDisplay.h"

namespace pundo {
namespace {

// The game's own program, with its files in the test's folder and, by default, a sound device that plays nothing.
std::string GameCommand(const TestApp& app, std::string_view soundDrivers = "null") {
    // Looks beside the test program itself, whatever folder the tests are started from.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pundo";
    return fmt::format("env XDG_DATA_HOME='{}' ALSOFT_DRIVERS={} '{}'", app.DataFolder().string(), soundDrivers,
                       program.string());
}

// Runs frames of a window until the condition holds; false when that takes too long.
bool RunUntil(Window& window, TestApp& app, const std::function<bool()>& condition) {
    // Takes the events in, lets the app act on them and shows the result before it asks, so that a
    // condition may look at the screen itself.
    for (int frame = 0; frame < 500; ++frame) {
        window.PollEvents();
        app.Step();
        window.Present();
        if (condition()) return true;
    }
    return false;
}

TEST(RealWindow, TakesKeysAndClicksFollowsItsSizeAndShowsTheResult) {
    // Comes before the window, which opens on the display that DISPLAY names, and is destroyed
    // after it.
    const VirtualDisplay display;
    TestApp app;
    Window window("Pundo");
    const auto box = app.Build<Model>(R"(
- {name: Eye, at: [0, 0, -5], Camera: {}}
- {name: Box, Model: box 1 0xFF0000 glow})");
    const auto runUntil = [&](const std::function<bool()>& condition) { return RunUntil(window, app, condition); };
    Input& input = World<Input>();
    // The middle of the screen turns red once the window is open and the box is drawn, so no event
    // is sent too early.
    ASSERT_TRUE(runUntil([&] { return display.Capture().At(640, 360) == Rgba8(255, 0, 0, 255); }));

    // There is no window manager to give the window the focus, so it is asked for by name. W is
    // left held down for the check below.
    display.Send("search --name Pundo windowfocus mousemove 300 200 sleep 0.2 keydown w");
    ASSERT_TRUE(runUntil([&] { return input.Held(Key::W); }));
    // W is let go before the click, so by the time the click is seen the key must be up.
    display.Send("keyup w click 1");
    ASSERT_TRUE(runUntil([&] { return input.Pressed(MouseButton::Left); }));
    EXPECT_FALSE(input.Held(Key::W));
    // The pointer was put 200 from the top, which is 720 - 200 = 520 from the bottom, as Input
    // counts.
    EXPECT_LT(Distance(input.PointerPosition(), Vec2(300, 520)), 2);

    // Another colour, so that the red of the old size cannot pass for the new picture.
    box->SetColor(0, {0, 1, 0});
    display.Send("search --name Pundo windowsize 800 600 windowmove 0 0");
    EXPECT_TRUE(runUntil([&] { return World<Graphics>().ScreenSize() == glm::ivec2(800, 600); }));
    // The window is now in the upper left corner, its middle 300 below the top of a screen 720
    // high, so at 420 from the bottom. In the window's own picture the middle is simply at 400,
    // 300.
    EXPECT_TRUE(runUntil([&] { return display.Capture().At(400, 720 - 300) == Rgba8(0, 255, 0, 255); }));
    EXPECT_EQ(World<Graphics>().Screenshot().At(400, 300), Rgba8(0, 255, 0, 255));
}

TEST(RealWindow, F11TurnsFullScreenOnAndOff) {
    const VirtualDisplay display;
    TestApp app;
    Window window("Pundo");
    const auto runUntil = [&](const std::function<bool()>& condition) { return RunUntil(window, app, condition); };
    // Makes a condition that holds a copy of the size, as it is called after this lambda has
    // returned.
    const auto sized = [&](glm::ivec2 size) { return [=] { return World<Graphics>().ScreenSize() == size; }; };
    // Made smaller than the screen first, or full screen would change nothing that can be
    // measured.
    display.Send("search --name Pundo windowsize 800 600");
    ASSERT_TRUE(runUntil(sized({800, 600})));
    display.Send("search --name Pundo windowfocus key F11");
    EXPECT_TRUE(runUntil(sized({1280, 720})));
    EXPECT_EQ(World<Graphics>().settings.windowMode, WindowMode::FullScreenWindow);
    // Without a window manager, as here, the window keeps the screen's size when it leaves full screen.
    display.Send("search --name Pundo windowfocus key F11");
    EXPECT_TRUE(runUntil([] { return World<Graphics>().settings.windowMode == WindowMode::Windowed; }));
}

TEST(RealWindow, PastesTheClipboardWhileTextIsTyped) {
    const VirtualDisplay display;
    TestApp app;
    Window window("Pundo");
    Input& input = World<Input>();
    std::string typed;
    const auto runFor = [&](int frames) {
        // Gathers the text after every frame, where RunUntil would only tell that something had
        // come.
        for (int frame = 0; frame < frames; ++frame) {
            window.PollEvents();
            app.Step();
            for (const Keystroke& stroke : input.Keystrokes()) typed += stroke.text;
        }
    };
    // Comes after the window, since SDL's clipboard needs its video part to be running.
    ASSERT_EQ(SDL_SetClipboardText("Warung Sari"), 0);
    display.Send("search --name Pundo windowfocus sleep 0.2 key ctrl+v");
    // Enough frames for the keys to arrive, so that the empty text below means refused and not
    // merely late.
    runFor(30);
    EXPECT_EQ(typed, "") << "nothing is typed into";

    input.SetTextEntry(true);
    // Lets the app take up the text entry before the next keys are sent.
    runFor(2);
    display.Send("search --name Pundo windowfocus key ctrl+v type x");
    // Stops at twelve characters, the eleven of the clipboard and the x, or after 200 frames.
    for (int frame = 0; frame < 200 && typed.size() < 12; ++frame) runFor(1);
    // The x behind the pasted text shows that the order is kept, and that no v of the shortcut was
    // typed.
    EXPECT_EQ(typed, "Warung Sarix");
}

// Whether a place, counted from the top left, has about this colour.
bool Shows(const Bitmap& screen, int x, int y, Rgba8 color) {
    return Distance(Vec3(screen.At(x, screen.size.y - y)), Vec3(color)) < 40;
}

// The same check as a condition for WaitForScreen, with its values copied so that it can be handed
// on.
std::function<bool(const Bitmap&)> Shows(int x, int y, Rgba8 color) {
    return [=](const Bitmap& screen) { return Shows(screen, x, y, color); };
}

// The share of pixels that differ clearly between two pictures of the same size.
float ChangedShare(const Bitmap& before, const Bitmap& after) {
    const auto changed = std::ranges::count_if(std::views::iota(size_t{0}, before.pixels.size()), [&](size_t i) {
        return Distance(Vec3(before.pixels[i]), Vec3(after.pixels[i])) > 60;
    });
    return static_cast<float>(changed) / static_cast<float>(before.pixels.size());
}

TEST(RealProgram, ReachesTheMainMenuTakesAClickAndEndsCleanlyEvenWithoutASoundDevice) {
    const VirtualDisplay display;
    const TestApp app;
    const auto output = app.DataFolder() / "output.txt";
    // The sound driver named here does not exist, which leaves the game without a device. What it
    // prints on either stream goes to the file.
    BackgroundProcess game(fmt::format("{} > '{}' 2>&1", GameCommand(app, "none-at-all"), output.string()));
    const Rgba8 green(0x4C, 0x9F, 0x45, 255);
    const Rgba8 orange(0xEE, 0x7B, 0x22, 255);

    // The colour at a point within the button tells that the screen is there, and the click then
    // goes to that same point.
    ASSERT_TRUE(display.WaitForScreen(Shows(560, 510, green))) << "the language screen's OK button";
    display.Send("mousemove 560 510 click 1");
    EXPECT_TRUE(display.WaitForScreen(Shows(120, 320, orange))) << "the Play button";
    display.SaveScreenshot("real-main-menu");
    // Stop sends SIGTERM. A status of 0 means that the game caught it and ended in order, while
    // one killed by it would give -1.
    EXPECT_EQ(game.Stop(), 0);
    // Read after the game has ended, when all its output has been written.
    EXPECT_THAT(ReadWholeFile(output).value_or(""), testing::HasSubstr("No sound device: playing without sound"));
}

// A new player's first minute, by real keys and mouse: the splash, the language, the menu, the name, the town, a walk
// through the back room's door and a look round.
TEST(RealProgram, TakesANewPlayerFromTheSplashIntoTheTownAndItsFirstSteps) {
    const VirtualDisplay display;
    const TestApp app;
    const auto output = app.DataFolder() / "output.txt";
    BackgroundProcess game(fmt::format("{} > '{}' 2>&1", GameCommand(app), output.string()));
    const Rgba8 splashOrange(251, 199, 132, 255);
    const Rgba8 languageGreen(0x4C, 0x9F, 0x45, 255);
    const Rgba8 playOrange(0xEE, 0x7B, 0x22, 255);
    const Rgba8 windowGreen(118, 182, 113, 255);
    const Rgba8 doorBrown(176, 101, 66, 255);  // the icon of the first step, at the top left
    // Keys go to the window with the focus, so it is given that first. The clicks go to whatever
    // is under the pointer and are sent without it.
    const auto focused = [&](const std::string& events) { display.Send("search --name Pundo windowfocus " + events); };

    ASSERT_TRUE(display.WaitForScreen(Shows(100, 400, splashOrange))) << "the splash";
    display.SaveScreenshot("real-splash");
    ASSERT_TRUE(display.WaitForScreen(Shows(560, 510, languageGreen))) << "the language screen's OK button";
    display.Send("mousemove 560 510 click 1");
    ASSERT_TRUE(display.WaitForScreen(Shows(120, 320, playOrange))) << "the Play button";
    display.Send("mousemove 120 320 click 1");
    // Its OK by the button's green beside the label, which begins with the badge of the key that presses it.
    ASSERT_TRUE(display.WaitForScreen(Shows(560, 436, languageGreen))) << "the notice that the game is kept here";
    display.Send("mousemove 640 436 click 1");
    ASSERT_TRUE(display.WaitForScreen(Shows(760, 470, windowGreen))) << "the name window's OK button";
    display.SaveScreenshot("real-name");
    // The typed letters, in the ink of an entered name rather than of the hint, replace the hint.
    const auto inkInTheField = [](const Bitmap& screen) {
        // Counts the ink in a box of 170 by 32 points inside the name field.
        int count = 0;
        for (int x = 470; x < 640; ++x) {
            for (int y = 378; y < 410; ++y) count += Shows(screen, x, y, Rgba8(0x4A, 0x2E, 0x1F, 255));
        }
        return count;
    };
    // Counted before typing, as something in the box may have that colour already. The name then
    // has to add more than 100 points.
    const int inkBefore = inkInTheField(display.Capture());
    focused("type --delay 60 Sari");
    ASSERT_TRUE(display.WaitForScreen([&](const Bitmap& screen) { return inkInTheField(screen) > inkBefore + 100; }))
        << "the name in the field";
    display.SaveScreenshot("real-name-typed");
    focused("key Return");

    ASSERT_TRUE(display.WaitForScreen(Shows(291, 187, doorBrown))) << "the town, with the first step on the HUD";
    display.SaveScreenshot("real-town");
    // Opens the door, gives it half a second and walks forward for two.
    focused("key e sleep 0.5 keydown w sleep 2 keyup w");
    // The icon of the step going away is the sign that the game counted it as done.
    EXPECT_TRUE(display.WaitForScreen([&](const Bitmap& screen) { return !Shows(screen, 291, 187, doorBrown); }))
        << "the step of walking through the door is done";
    display.SaveScreenshot("real-first-steps");

    // Taken right before the mouse moves, so that little else can have changed in between.
    const Bitmap before = display.Capture();
    focused("mousemove_relative -- 400 0");
    // More than three tenths of the picture has to change, which is over 276'000 of its 921'600
    // pixels. People walking by should not be enough for that.
    EXPECT_TRUE(display.WaitForScreen([&](const Bitmap& screen) { return ChangedShare(before, screen) > 0.3f; }))
        << "the view turns with the mouse";
    display.SaveScreenshot("real-looking-round");
    EXPECT_EQ(game.Stop(), 0);

    // A missing log gives an empty text, which the first check below refuses. Without that check,
    // the two that look for no errors would pass on it.
    const std::string log = ReadWholeFile(app.DataFolder() / "pundo/Velmo_LogExport.json").value_or("");
    EXPECT_THAT(log, testing::HasSubstr("DONE LOAD GROUND ITEMS")) << "the town was loaded";
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("(Error)")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("(Warning)")));
    // A missing file gives "?" and fails, so it cannot be taken for a silent program.
    EXPECT_EQ(ReadWholeFile(output).value_or("?"), "") << "the program printed nothing";
}

TEST(RealProgram, SaysInOneLineThatThereIsNoDisplay) {
    const TestApp app;
    // Takes away every variable that could lead to a screen. If the game hung, timeout would end
    // it with a status of 124, which is not the 1 expected.
    const CommandResult result =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 " + GameCommand(app));
    EXPECT_EQ(result.status, 1);
    // The pattern has to match the whole output and allows one newline, at its end, so a second
    // line would fail.
    EXPECT_THAT(result.output, testing::MatchesRegex("pundo: There is no display[^\n]*\n"));
}

TEST(RealProgram, SaysInOneLineThatThereIsNoOpenGl) {
    const VirtualDisplay display;
    const TestApp app;
    // Has Mesa report OpenGL ES 2.0 on a display that works, so that the start fails at the
    // graphics and not at the screen.
    const CommandResult result = RunCommand("env MESA_GLES_VERSION_OVERRIDE=2.0 timeout 60 " + GameCommand(app));
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, testing::MatchesRegex("pundo: OpenGL ES 3.0 is not available[^\n]*\n"));
}

}  // namespace
}  // namespace pundo
