#include "engine/window/Window.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "support/TestApp.h"
#include "window/VirtualDisplay.h"

namespace pundo {
namespace {

// The game's own program, with its files in the test's folder and without sound.
std::string GameCommand(const TestApp& app) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pundo";
    return fmt::format("env XDG_DATA_HOME='{}' ALSOFT_DRIVERS=null '{}'", app.DataFolder().string(), program.string());
}

TEST(RealWindow, TakesKeysAndClicksFollowsItsSizeAndShowsTheResult) {
    const VirtualDisplay display;
    TestApp app;
    Window window("Pundo");
    const auto box = app.Build<Model>(R"(
- {name: Eye, at: [0, 0, -5], Camera: {}}
- {name: Box, Model: box 1 0xFF0000 glow})");
    auto runUntil = [&](const std::function<bool()>& condition) {
        for (int frame = 0; frame < 500; ++frame) {
            window.PollEvents();
            app.Step();
            window.Present();
            if (condition()) return true;
        }
        return false;
    };
    Input& input = World<Input>();
    ASSERT_TRUE(runUntil([&] { return display.Capture().At(640, 360) == Rgba8(255, 0, 0, 255); }));

    display.Send("search --name Pundo windowfocus mousemove 300 200 sleep 0.2 keydown w");
    ASSERT_TRUE(runUntil([&] { return input.Held(Key::W); }));
    display.Send("keyup w click 1");
    ASSERT_TRUE(runUntil([&] { return input.Pressed(MouseButton::Left); }));
    EXPECT_FALSE(input.Held(Key::W));
    EXPECT_LT(Distance(input.PointerPosition(), Vec2(300, 520)), 2);

    box->SetColor(0, {0, 1, 0});
    display.Send("search --name Pundo windowsize 800 600 windowmove 0 0");
    EXPECT_TRUE(runUntil([&] { return World<Graphics>().ScreenSize() == glm::ivec2(800, 600); }));
    EXPECT_TRUE(runUntil([&] { return display.Capture().At(400, 720 - 300) == Rgba8(0, 255, 0, 255); }));
    EXPECT_EQ(World<Graphics>().Screenshot().At(400, 300), Rgba8(0, 255, 0, 255));
}

TEST(RealProgram, ReachesTheMainMenuTakesAClickAndEndsCleanly) {
    const VirtualDisplay display;
    const TestApp app;
    BackgroundProcess game(GameCommand(app));
    // Whether a place, counted from the top left, has about this colour.
    const auto shows = [](int x, int y, Rgba8 color) {
        return [=](const Bitmap& screen) { return Distance(Vec3(screen.At(x, screen.size.y - y)), Vec3(color)) < 40; };
    };
    const Rgba8 green(0x4C, 0x9F, 0x45, 255);
    const Rgba8 orange(0xEE, 0x7B, 0x22, 255);

    ASSERT_TRUE(display.WaitForScreen(shows(560, 510, green))) << "the language screen's OK button";
    display.Send("mousemove 560 510 click 1");
    EXPECT_TRUE(display.WaitForScreen(shows(120, 320, orange))) << "the Play button";
    display.SaveScreenshot("real-main-menu");
    EXPECT_EQ(game.Stop(), 0);
}

TEST(RealProgram, SaysInOneLineThatThereIsNoDisplay) {
    const TestApp app;
    const CommandResult result =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 " + GameCommand(app));
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, testing::MatchesRegex("pundo: There is no display[^\n]*\n"));
}

}  // namespace
}  // namespace pundo
