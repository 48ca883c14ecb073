/*
 * Opens a row of prize pictures on a canvas and checks how many icons are placed, where the row
 * rests and when it goes round, first on a canvas built for the test and then on the gift box's
 * own. The canvas animates, so a test waits with AwaitShown before it reads the settled row. One
 * canvas passes through several openings in turn, and what an earlier one left behind is part of
 * what the next checks.
 */
#include "engine/ui/Rect.h"
#include "game/business_day/extras/GiftBoxSystem.h"
#include "game/rewards/carousel/UICarouselScroll.h"
#include "game/rewards/carousel/UIMinigameRewardCanvas.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class Carousel : public GameTest {
protected:
    Ref<UIMinigameRewardCanvas> BuildCanvas() {
        const auto canvas =
            Build<UIMinigameRewardCanvas>("{template: Rewards/RewardCanvas/RewardCanvas, at: [0, 1.5, 3]}");
        Step(2);
        return canvas;
    }

    // The count must lie between 0 and 9, the number of pictures in the array, since the range is
    // cut without a check.
    static std::vector<Sprite> Pictures(int count) {
        const char* all[] = {"🍌", "🍚", "🪴", "🏮", "🍵", "🥤", "🧂", "🍜", "🪑"};
        return {std::begin(all), std::begin(all) + count};
    }

    // Until the canvas has opened and come to rest, or has closed.
    void AwaitShown(const UIMinigameRewardCanvas& canvas, bool shown) {
        // Showing needs the objects at rest as well, because the row's offset is read next;
        // closing is over as soon as the canvas says that it is hidden.
        EXPECT_TRUE(WaitUntil(
            [&] { return shown ? canvas.IsUIShowed() && IsSettled(canvas.Object()) : !canvas.IsUIShowed(); }, 1))
            << (shown ? "the prizes do not show" : "the prizes stay");
    }

    static Vec2 RowOffset(UIMinigameRewardCanvas& canvas) {
        return canvas.Object()->FindChild("Window/Row")->Get<Rect>()->Offset();
    }
};

TEST_F(Carousel, SixPicturesStandStillAndSevenGoRoundTwiceOver) {
    StartGame();
    const auto canvas = BuildCanvas();
    EXPECT_FALSE(canvas->IsUIShowed());

    // The flag given here decides what closing does later: true empties the row to 0 icons, false
    // keeps them placed.
    canvas->AnimOpen(Pictures(6), true);
    AwaitShown(*canvas, true);
    EXPECT_EQ(canvas->PlacedCount(), 6);
    EXPECT_FALSE(canvas->Carousel()->autoScroll);
    EXPECT_EQ(RowOffset(*canvas), Vec2(40, 0)) << "a short row is shifted towards the middle";
    canvas->AnimOpen(Pictures(2), true);
    EXPECT_EQ(canvas->PlacedCount(), 6) << "nothing changes while it shows";

    canvas->AnimClose();
    AwaitShown(*canvas, false);
    EXPECT_EQ(RowOffset(*canvas), Vec2(0, 0));
    EXPECT_EQ(canvas->PlacedCount(), 0) << "closing with clearing gives the icons back";

    canvas->AnimOpen(Pictures(7), false);
    AwaitShown(*canvas, true);
    // Seven pictures are laid out twice, 7 + 7 = 14 icons with indices 0 to 13.
    EXPECT_EQ(canvas->PlacedCount(), 14);
    EXPECT_TRUE(canvas->Carousel()->autoScroll);
    const auto row = canvas->Object()->FindChild("Window/Row");
    const Ref<SceneObject> first = row->Child(0);
    StepSeconds(1);
    EXPECT_LT(RowOffset(*canvas).x, -140) << "it scrolls by itself";
    EXPECT_NE(row->Child(0), first) << "the first picture has gone round to the end";
    // The last two places are 12 and 13, so one more picture may have followed the first round
    // within the second.
    EXPECT_GE(first->SiblingIndex(), 12);
    EXPECT_GT(first->LocalPosition().x, row->Child(11)->LocalPosition().x) << "and stands beyond the others";

    canvas->AnimClose();
    AwaitShown(*canvas, false);
    EXPECT_EQ(canvas->PlacedCount(), 14) << "without clearing the list is kept for the next opening";
    // The kept icons must be used again: placing the seven afresh beside them would raise the
    // count above 14.
    canvas->AnimOpen(Pictures(7), false);
    AwaitShown(*canvas, true);
    EXPECT_EQ(canvas->PlacedCount(), 14);
}

TEST_F(Carousel, TheGiftBoxShowsWhatItMayGiveWhileThePlayerLooksAtIt) {
    StartGame();
    Driver driver(*this);
    const auto prizes = Find("Gift/Prizes")->Get<UIMinigameRewardCanvas>();
    EXPECT_FALSE(prizes->IsUIShowed());
    driver.WalkTo("Gift Box", 2);
    driver.LookAt("Gift Box");
    AwaitShown(*prizes, true);
    EXPECT_EQ(prizes->PlacedCount(), 8);
    driver.Screenshot("reward-carousel-gift-box");
    // The player both steps back and turns to something else, so this does not tell which of the
    // two closes the prizes.
    driver.Walk({0, -1}, 1.5f);
    driver.LookAt("Delivery Spot");
    AwaitShown(*prizes, false);
}

}  // namespace
}  // namespace pundo
