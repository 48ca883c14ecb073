#include "engine/ui/UiQueries.h"
#include "support/game/GameTest.h"
#include "support/game/play/FirstDay.h"

namespace pundo {
namespace {

using FirstDayPictures = GameTest;

TEST_F(FirstDayPictures, EveryStepTipAndLineFits) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    FirstDay day(player);
    int step = 0;
    int picture = 0;
    player.onSight = [&](std::string_view what) {
        if (step == 21 && what != "start") return;  // the same chores, over and over
        const std::string name = fmt::format("first-day-{:02}-{}-{}", step, picture++, what);
        for (const VisibleText& text : Ui::VisibleTexts()) EXPECT_FALSE(text.cutOff) << name << ": " << text.text;
        player.driver.Screenshot(name);
    };
    day.onStep = [&](int number) {
        player.driver.Wait(1);
        step = number;
        picture = 0;
        player.onSight("start");
    };
    day.PlayThrough();
    player.onSight("morning");
}

}  // namespace
}  // namespace pundo
