#include "engine/scene/Scenes.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Widget.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Desktop = ShoppingTest;

std::string FocusedPath() {
    return Ui::Focused() ? Ui::Focused()->Object()->Path() : "nothing";
}

bool IsFocusWithin(std::string_view name) {
    const Ref<SceneObject> object = Scenes::FindObject(name);
    return object && Ui::Focused() && Ui::Focused()->Object()->IsWithin(*object);
}

// A pad player looks along the taskbar now and then between two apps. Whatever the focus went over on the way to an
// icon, the app that the icon opens starts with the focus inside its own window, and gives it back to the icon as it
// closes.
TEST_F(Desktop, EveryAppOpenedByThePadAfterTheOthersTakesAFocusInItsOwnWindow) {
    StartGame({.money = 1000, .day = 2});
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    player.UsePc();
    std::vector<std::string> apps;
    for (const Ref<SceneObject>& icon : Find("PC Icons")->Children()) {
        if (icon->IsActive()) apps.push_back(icon->Name().substr(0, icon->Name().rfind(" Icon")));
    }
    ASSERT_GE(apps.size(), 20u);

    for (const std::string& app : apps) {
        for (int press = 0; press < 8 && !IsFocusWithin("Taskbar"); ++press)
            driver.PressControl(GamepadButton::DpadDown);
        ASSERT_TRUE(IsFocusWithin("Taskbar")) << "the d-pad leads down to the taskbar, from " << FocusedPath();
        player.OpenApp(app);
        driver.WaitUntil(app + " has come in", IsScreenSettled);
        player.ReadTips();
        const std::string window = app + " App";
        EXPECT_TRUE(driver.WaitAtMost(1, [&] { return IsFocusWithin(window); }))
            << app << " opens with the focus on " << FocusedPath();

        const auto closed = ScreenClosed();
        driver.Press("CloseMenu");
        driver.WaitUntil(app + " has closed", closed);
        EXPECT_TRUE(driver.WaitAtMost(1, [&] { return IsFocusWithin(app + " Icon"); }))
            << "closing " << app << " leaves the focus on " << FocusedPath();
    }
}

}  // namespace
}  // namespace pundo
