#include <random>

#include "engine/core/World.h"
#include "engine/input/DeviceReport.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/player/PlayerScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

// A player who does not know the game: keys, buttons, clicks, touches and sticks at seeded random, each held for a
// while, several at once.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random(seed) {}

    // One frame's worth of new presses and releases, for a frame that lasts that many seconds.
    void Act(float seconds) {
        now += seconds;
        ReleaseDue();
        if (Chance(0.12f)) Hold(RandomKey(), Real(0.03f, 1.5f));
        if (Chance(0.04f)) Click(static_cast<MouseButton>(Int(0, 3)));
        if (Chance(0.25f)) Send(device::MouseMove{RandomPoint(), {Real(-40, 40), Real(-25, 25)}});
        if (Chance(0.04f)) Touch();
        if (Chance(0.02f))
            Hold(static_cast<GamepadButton>(Int(0, static_cast<int>(GamepadButton::Count))), Real(0.05f, 1));
        if (Chance(0.02f)) Tilt();
        if (Chance(0.01f)) Send(device::Scroll{{0, Real(-3, 3)}});
        if (Chance(0.005f)) Send(device::Text{"Sukarni 7"});
        MoveFingers(seconds);
    }

    // Lets go of everything.
    void LetGo() {
        for (const InputDevice device : {InputDevice::Keyboard, InputDevice::Mouse, InputDevice::Gamepad}) {
            Send(device::Lost{device});
        }
        for (const Finger& finger : fingers) Send(device::Finger{finger.id, finger.position, false});
        held.clear();
        fingers.clear();
        sticks.clear();
    }

private:
    struct Held {
        Control control;
        float until;
    };
    struct Finger {
        int id;
        Vec2 position;
        Vec2 velocity;  // pixels a second
        float until;
    };
    struct Tilted {
        GamepadStick stick;
        float until;
    };

    static void Send(device::Report report) { World<Input>().Send(std::move(report)); }

    bool Chance(float probability) { return std::uniform_real_distribution<float>(0, 1)(random) < probability; }
    float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high - 1)(random); }
    Vec2 RandomPoint() {
        const Vec2 screen = World<Input>().ScreenSize();
        return {Real(0, screen.x), Real(0, screen.y)};
    }

    // Mostly the keys that the game uses, sometimes any at all.
    Key RandomKey() {
        static constexpr std::array common{Key::W, Key::A, Key::S, Key::D, Key::W,      Key::W,      Key::Space,
                                           Key::E, Key::F, Key::Q, Key::R, Key::Escape, Key::Tab,    Key::Enter,
                                           Key::I, Key::M, Key::P, Key::B, Key::Digit1, Key::Digit2, Key::Digit3};
        if (Chance(0.7f)) return common[static_cast<size_t>(Int(0, static_cast<int>(common.size())))];
        return static_cast<Key>(Int(1, static_cast<int>(Key::Count)));
    }

    void Hold(Control control, float seconds) {
        if (std::ranges::any_of(held, [&](const Held& one) { return one.control == control; })) return;
        Send(device::Button{control, true});
        held.push_back({control, now + seconds});
    }

    void Click(MouseButton button) {
        Send(device::MouseMove{RandomPoint(), {}});
        Hold(button, Real(0.02f, 0.6f));
    }

    void Touch() {
        int id = 0;
        while (std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.id == id; })) ++id;
        if (id > 3) return;
        const Vec2 velocity = Chance(0.5f) ? Vec2() : Vec2(Real(-900, 900), Real(-900, 900));
        fingers.push_back({id, RandomPoint(), velocity, now + Real(0.03f, 1.2f)});
        Send(device::Finger{id, fingers.back().position, true});
    }

    void Tilt() {
        const auto stick = static_cast<GamepadStick>(Int(0, static_cast<int>(GamepadStick::Count)));
        Send(device::Stick{stick, {Real(-1, 1), Real(-1, 1)}});
        sticks.push_back({stick, now + Real(0.1f, 2)});
    }

    void MoveFingers(float seconds) {
        const Vec2 screen = World<Input>().ScreenSize();
        for (Finger& finger : fingers) {
            if (finger.velocity == Vec2()) continue;
            finger.position = glm::clamp(finger.position + finger.velocity * seconds, Vec2(), screen);
            Send(device::Finger{finger.id, finger.position, true});
        }
    }

    void ReleaseDue() {
        std::erase_if(held, [&](const Held& one) {
            if (one.until > now) return false;
            Send(device::Button{one.control, false});
            return true;
        });
        std::erase_if(fingers, [&](const Finger& finger) {
            if (finger.until > now) return false;
            Send(device::Finger{finger.id, finger.position, false});
            return true;
        });
        std::erase_if(sticks, [&](const Tilted& tilted) {
            if (tilted.until > now) return false;
            Send(device::Stick{tilted.stick, {}});
            return true;
        });
    }

    std::mt19937 random;
    float now = 0;
    std::vector<Held> held;
    std::vector<Finger> fingers;
    std::vector<Tilted> sticks;
};

class RandomInput : public DayTest {
protected:
    // Plays by random input for that many seconds of game time. The game may end up anywhere: a screen, the main
    // menu, another scene or even quit.
    void PlayAtRandom(Monkey& monkey, float seconds) {
        for (float played = 0; played < seconds; played += frameSeconds) {
            // The player quit from the menu, and starts the game again.
            if (Application::IsQuitRequested()) RestartGame();
            monkey.Act(frameSeconds);
            Step();
        }
        monkey.LetGo();
    }

    // As a player would by hand: closes what is open, waits out what is loading and plays on from the main menu,
    // until a walk forward moves the player. Gives whether it did.
    bool GetBackToWalking() {
        Driver driver(*this);
        for (int attempt = 0; attempt < 12; ++attempt) {
            Step(2);
            if (Application::IsQuitRequested()) RestartGame();
            if (SceneLoadManager::IsLoadingScreenUp()) {
                if (!WaitUntil([] { return !SceneLoadManager::IsLoadingScreenUp(); }, 30)) return false;
                continue;
            }
            if (Scenes::ActiveName() == "Main Menu") {
                ContinueFromMenu(driver);
                continue;
            }
            const auto player = PlayerScript::Existing();
            if (player && !IsScreenOpen()) {
                // One way or another is free, wherever the player stands.
                for (const Vec2 direction : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
                    const Vec3 before = player->Body()->Position();
                    driver.Walk(direction, 1);
                    if (Distance(before, player->Body()->Position()) > 0.5f) return true;
                }
            }
            if (player && player->IsPhoneOpen() && !IsScreenOpen()) {
                driver.Tap("Put Away");
            } else {
                driver.PressControl(Key::Escape);
            }
            StepSeconds(0.5f);
        }
        return false;
    }

    static bool IsScreenOpen() {
        const auto screens = GameUIScreensManager::Existing();
        return screens && screens->IsScreenOpen();
    }

    // Answers what the menu asks and presses Play, until the loading screen comes; then waits it out.
    void ContinueFromMenu(Driver& driver) {
        for (int attempt = 0; attempt < 8 && !SceneLoadManager::IsLoadingScreenUp(); ++attempt) {
            StepSeconds(2);
            if (Find("Name Prompt")->IsActive()) {
                driver.Tap("Name Input");
                driver.Type("Sari");
                driver.Tap("Name Prompt/Window/Buttons/Yes");
            } else if (driver.SeesText("OK")) {
                driver.TapText("OK");
            } else if (Find("Play Button")->IsActive()) {
                try {
                    driver.Tap("Play Button");
                } catch (const DriverError&) {
                    driver.PressControl(Key::Escape);
                }
            }
        }
        if (SceneLoadManager::IsLoadingScreenUp()) FinishLoading();
    }
};

// Four prepared games, a quarter of an hour of game time each: a new game in the tutorial, a morning, an evening with
// the stall open and a night. No crash, no logged error, and afterwards the player always walks again.
TEST_F(RandomInput, AnHourOfRandomInputNeverCrashesLogsNoErrorAndThePlayerWalksAgain) {
    constexpr float kSessionSeconds = 15 * 60;
    const std::vector<GameStart> saves{
        {.tutorial = true},
        {.money = 30000, .day = 3},
        {.money = 250000, .day = 9, .rank = 3, .prepare = [](OfflineDataManager& save) { save.currTime = 17; }},
        {.money = 5000, .prepare = [](OfflineDataManager& save) { save.currTime = 21.5f; }},
    };
    const std::filesystem::path firstFolder = DataFolder();
    for (size_t index = 0; index < saves.size(); ++index) {
        SCOPED_TRACE(fmt::format("save {}", index));
        if (index > 0) {
            NextOptions().dataFolder = fmt::format("{}-{}", firstFolder.string(), index);
            Restart();
        }
        StartGame(saves[index]);
        Monkey monkey(static_cast<std::uint32_t>(41 + index));
        PlayAtRandom(monkey, kSessionSeconds);
        EXPECT_TRUE(GetBackToWalking()) << "in " << Scenes::ActiveName();
    }
    for (size_t index = 0; index + 1 < saves.size(); ++index) {
        std::filesystem::remove_all(index == 0 ? firstFolder.string()
                                               : fmt::format("{}-{}", firstFolder.string(), index));
    }
}

}  // namespace
}  // namespace pundo
