/*
 * Plays the painting of a wall from start to finish: a can goes from the rack to the bag, from the
 * bag to the hand, and its paint from there onto the wall. A wall is checked by its paint ID and
 * by the material it is drawn with, since one could change without the other. A can's state
 * travels as a string of paint and remaining uses, a wall's as a record in the save, and both
 * tests restart the game to see what was kept.
 */
#include "engine/render/Model.h"
#include "game/customisation/paint/PaintCanScript.h"
#include "game/customisation/paint/PaintColorManager.h"
#include "game/customisation/paint/PaintableSurfaceScript.h"
#include "game/items/DataManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/hands/HeldObject.h"
#include "support/HeardSounds.h"
#include "support/game/GameTest.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The bedroom's wall painted with a can bought at the rack, as a player does it.
class Paint : public GameTest {
protected:
    // Null while the hand is empty or holds something other than a can, which lets the waits below
    // use it as a condition. The lookup is made on every call, so it also works after a restart.
    static Ref<PaintCanScript> Can() {
        const Ref<SceneObject> held = HeldObject();
        return held ? held->Get<PaintCanScript>() : nullptr;
    }
    Ref<PaintableSurfaceScript> Wall() const { return Find<PaintableSurfaceScript>("Bedroom Wall"); }
    Material WallLook() const { return Find<Model>("Bedroom Wall")->GetMaterial(0); }
    static Material Look(const std::string& paint) { return PaintColorManager::Instance()->GetPaint(paint)->mat; }
};

// By the keys and the mouse, and again by the pad alone.
class PaintBy : public Paint, public testing::WithParamInterface<Scheme> {};
// The empty first argument leaves the suite name without a prefix, and the name generator ends
// each test's name with its scheme.
INSTANTIATE_TEST_SUITE_P(, PaintBy, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

TEST_P(PaintBy, ANewCanPaintsTheWallOnceAndTheColourSurvivesARestart) {
    StartGame({.money = 100000});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    ByHand hand(driver, GetParam());
    EXPECT_EQ(Wall()->AppliedPaintID(), "paint-cream");
    EXPECT_FALSE(Find("Bedroom Wall/Paint Zone")->IsActive()) << "nothing to paint with";

    // One can costs 25000, so 100000 falls to 75000.
    driver.Use("sky Can");
    EXPECT_EQ(Money(), 75000);
    driver.Press("Inventory");
    driver.WaitUntil("the bag has opened", IsScreenSettled);
    hand.ShootInEveryLanguage("paint-can-in-bag");
    if (hand.Pad()) {
        hand.Press("Bag Slots/Slot0");  // the pad picks the can, then its place
        hand.Press("Hand Slots/Slot0");
    } else {
        driver.Drag("Bag Slots/Slot0", "Hand Slots/Slot0");
    }
    hand.Press("Bag/Window/Header/Close");
    // Can() is dereferenced right after these waits, so the can must have reached the hand first.
    driver.WaitUntil("the can is in hand", [] { return static_cast<bool>(Can()); });
    driver.WaitUntil("the bag has closed", HasTheHandsBack);
    EXPECT_EQ(Can()->CurrCharge(), 20);
    EXPECT_EQ(Can()->Get<Model>()->GetMaterial(1), Look("paint-sky")) << "its band shows its paint";

    const HeardSounds heard;
    driver.Use("Bedroom Wall/Paint Zone");
    EXPECT_EQ(Wall()->AppliedPaintID(), "paint-sky");
    EXPECT_EQ(WallLook(), Look("paint-sky"));
    EXPECT_EQ(Can()->CurrCharge(), 19);
    EXPECT_EQ(Can()->GetItemProperties(), "paint-sky|19");
    EXPECT_EQ(heard.Count("Paint"), 1);
    player.AwaitHands();
    hand.Shoot("paint-wall-painted");

    // The wall already wears this can's paint, so the second use must be refused: the count stays
    // at 19 and the newest notice says why.
    driver.Use("Bedroom Wall/Paint Zone");
    EXPECT_EQ(notices.back(), "pop-up-cant-repaint");
    hand.ShootInEveryLanguage("paint-cant-repaint");
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    EXPECT_EQ(Can()->CurrCharge(), 19) << "a refused coat costs nothing";

    SaveAndRestart();
    EXPECT_EQ(Wall()->AppliedPaintID(), "paint-sky");
    EXPECT_EQ(WallLook(), Look("paint-sky"));
    // A wall that nobody painted keeps its starting paint, so the restored colour belongs to one
    // surface only.
    EXPECT_EQ(Find<PaintableSurfaceScript>("Hall Wall")->AppliedPaintID(), "paint-cream");
    EXPECT_EQ(Can()->CurrCharge(), 19) << "the can keeps its uses in the hand";
}

TEST_F(Paint, ACanIsReadFromItsPropertiesAndItsLastUseTakesItOutOfTheHand) {
    // The save is filled before play begins. The Hall Wall must load its lilac from the first
    // record; the second is looked for again after the restart.
    StartGame({.prepare = [](OfflineDataManager& save) {
        save.paintableSurfaceDataList = {{"stall-hall-west", "paint-lilac"}, {"some-other-scene-wall", "paint-mint"}};
    }});
    EXPECT_EQ(Find<PaintableSurfaceScript>("Hall Wall")->AppliedPaintID(), "paint-lilac");
    const auto can = Build<PaintCanScript>("{template: Items/Paint/Sky}");
    // Without a count the can is full at 20, with one it takes that number, and a count that is
    // not a number gives 0. The same can goes through the rows in order, so each starts from what
    // the last one left.
    struct Case {
        const char* properties;
        const char* paint;
        int charges;
    } cases[] = {{"paint-mint", "paint-mint", 20},
                 {"paint-peach|3", "paint-peach", 3},
                 {"paint-pink|x", "paint-pink", 0},
                 {"", "paint-pink", 0}};
    for (const Case& each : cases) {
        can->SetItemProperties(each.properties);
        EXPECT_EQ(can->PaintID(), each.paint) << each.properties;
        EXPECT_EQ(can->CurrCharge(), each.charges) << each.properties;
    }
    can->SetItemProperties("paint-peach|3");
    EXPECT_EQ(can->GetItemProperties(), "paint-peach|3");

    // With one use left, the first coat takes the count from 1 to 0, so a single visit to the wall
    // empties the can.
    InventoryManager::Instance()->AddItem(DataManager::Instance()->GetBuildItemData("paint-mint"),
                                          InventoryTypeEnum::GlobalBag, 1, "paint-mint|1");
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Press("Inventory");
    driver.WaitUntil("the bag has opened", IsScreenSettled);
    driver.Drag("Bag Slots/Slot0", "Hand Slots/Slot0");
    driver.Tap("Bag/Window/Header/Close");
    driver.WaitUntil("the can is in hand", [] { return static_cast<bool>(Can()); });
    ASSERT_EQ(Can()->CurrCharge(), 1);
    driver.Use("Bedroom Wall/Paint Zone");
    EXPECT_EQ(Wall()->AppliedPaintID(), "paint-mint");
    driver.WaitUntil("the empty can is gone", [] { return !Can(); });
    SaveAndRestart();
    const std::vector<PaintableSurfaceSaveData>& saved = Save().paintableSurfaceDataList;
    EXPECT_TRUE(std::ranges::any_of(saved, [](const auto& each) { return each.surfaceID == "some-other-scene-wall"; }))
        << "another scene's wall keeps its record";
    EXPECT_EQ(Wall()->AppliedPaintID(), "paint-mint");
}

}  // namespace
}  // namespace pundo
