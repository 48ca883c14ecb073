/*
 * Works the broth table by taps, swipes and pad buttons, and photographs the stages on the way.
 * The first test carries one broth from the trays through the recipe book, the board and the stove
 * to the serving pot; the second takes the trays and the board again by pad; the third sets out
 * stocked things and pictures them from close by. Input and animation run side by side, so nearly
 * every step first waits for a state of the board, a text or a still view. The order of the steps
 * matters, since each starts from where the last one left the table.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/kitchen/broth_table/PapanPotong.h"
#include "game/kitchen/broth_table/screens/UIRecipeBook.h"
#include "support/game/BrothTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class BrothPictures : public BrothTest {
protected:
    // The table with that hint up, in every language. A hint beside the table keeps clear of the way out and of the
    // book, open or not.
    void PictureBesideTheTable(Driver& driver, const char* hint, const std::string& name) {
        // Measured anew for each language, because the width of a hint depends on its words. The
        // texts must be still first, or the area could be that of the language before.
        InEveryLanguage([&](Language, const std::string& suffix) {
            driver.WaitForStillTexts();
            const Area shown = Find<Rect>(fmt::format("Broth Screen/Display/{}", hint))->ScreenArea();
            // From left to right the order must be book, hint, way out: the hint starts after the
            // book's right edge and ends before the left edge of the way out.
            EXPECT_GT(shown.min.x, Find<Rect>("Broth Book/Open Book")->ScreenArea().max.x) << name << " " << suffix;
            EXPECT_LT(shown.max.x, Find<Rect>("Leave Broth Table")->ScreenArea().min.x) << name << " " << suffix;
            driver.Screenshot(fmt::format("{}-{}", name, suffix));
        });
    }
};

TEST_F(BrothPictures, TheTableTheBookAndThePot) {
    StartGame({.money = 50000, .rank = 5, .seats = 1, .open = false});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.StepUpToBrothTable();
    // The trays tapped here, beef twice among them, go into the broth that the end of the test
    // waits for by the name Rich Beef Broth. Change them and that wait may fail.
    for (const char* tray : {"BeefMeat Tray", "BeefMeat Tray", "Garlic Tray", "Lemon Tray", "RedOnion Tray"})
        driver.Tap(tray);
    for (const char* dial : {"Broth Stove", "Broth Stove", "Broth Timer", "Broth Timer", "Broth Timer"})
        driver.Tap(dial);
    WaitForPicture(driver);
    PictureBesideTheTable(driver, "Hint0", "broth-table");

    driver.TapText("Recipes");
    Table()._recipeBook->PinRecipe(KuahRecipe::OfItem("broth-beef"));
    WaitForStillPicture(driver, Table()._recipeBook->Object());
    ScreenshotInEveryLanguage(driver, "broth-book");
    driver.TapText("Rich Beef");
    driver.WaitForText("More of anything");
    WaitForStillPicture(driver, Table()._recipeBook->Object());
    ScreenshotInEveryLanguage(driver, "broth-recipe");
    // Closed twice, as the book is two pages deep here: first the recipe, then the list it was
    // opened from.
    for (int page = 0; page < 2; ++page) driver.Tap("Close Book");
    WaitForPicture(driver);

    driver.Tap("Cutting Board");
    const Ref<PapanPotong> board = Table().papanPotong;
    // Both halves are needed: the board may be ready while the camera is still moving, and a tap
    // at a fixed point of the screen would then land elsewhere.
    driver.WaitUntil("the board is ready to slice on", [&] {
        return board->CurrentState() == PapanPotong::SlicingMiniGameState::StartSlicing && IsViewSettled();
    });
    // A few chops for a picture of the slicing under way; the loop below finishes this ingredient
    // and goes through the rest.
    for (int chop = 0; chop < 3; ++chop) driver.TapAt({640, 300});
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "broth-slicing");
    while (!board->isNoSliceIngredient()) {
        player.Chop();
        // The wait after this swipe passes in any state but DoneSlicing, so it proves a throw only
        // if the chopping has already brought the board to DoneSlicing.
        driver.Swipe({800, 300}, {500, 300});
        // Then the next ingredient lies ready, or the board is cleared.
        driver.WaitUntil("the slices are thrown into the pot",
                         [&] { return board->CurrentState() != PapanPotong::SlicingMiniGameState::DoneSlicing; });
    }
    // A settled view alone could still be the view of the board, so the slicing camera must be
    // gone as well.
    driver.WaitUntil("the view is back on the table",
                     [] { return !Scenes::FindObject("Slicing Camera") && IsViewSettled(); });
    driver.Tap("Broth Cook");
    // The pot is used straight after this, so it must exist and have its collider on, and the
    // player must have left the table with free hands.
    driver.WaitUntil("the broth is cooked and the table left", [] {
        const Ref<SceneObject> pot = Scenes::FindObject("Cooked Broth");
        return pot && pot->Get<Collider>()->IsEnabled() && !Table().IsPlayerInteracting && HasTheHandsBack();
    });
    driver.Use("Cooked Broth");
    driver.WalkTo(Vec3(1.5f, 0, 16.8f), 0.3f);
    driver.LookAt("Broth Table Front");
    driver.Screenshot("broth-in-hand");
    driver.Use("Broth Pot");
    driver.WaitForText("Rich Beef Broth");
    driver.LookAt("Broth Card");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "broth-pot");
}

// By pad the hints name its buttons at their ends, and its focus shows on the table and on the board.
TEST_F(BrothPictures, TheTableAndTheBoardByPad) {
    StartGame({.money = 50000, .rank = 5, .seats = 1, .open = false});
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    player.StepUpToBrothTable();
    for (const char* tray : {"Spot of BeefMeat Tray", "Spot of Garlic Tray"}) driver.Tap(tray);
    WaitForPicture(driver);
    PictureBesideTheTable(driver, "Hint0", "broth-table-pad");

    driver.Tap("Spot of Cutting Board");
    const Ref<PapanPotong> board = Table().papanPotong;
    driver.WaitUntil("the board is ready to slice on", [&] {
        return board->CurrentState() == PapanPotong::SlicingMiniGameState::StartSlicing && IsViewSettled();
    });
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "broth-slicing-pad");
    while (!board->isNoSliceIngredient()) {
        // Chops until the state changes, so the test need not know how many chops an ingredient
        // takes.
        while (board->CurrentState() == PapanPotong::SlicingMiniGameState::StartSlicing)
            driver.PressControl(GamepadButton::South);
        WaitForPicture(driver);
        ScreenshotInEveryLanguage(driver, "broth-sliced-pad");
        driver.PressControl(GamepadButton::DpadLeft);
        driver.WaitUntil("the slices are thrown into the pot",
                         [&] { return board->CurrentState() != PapanPotong::SlicingMiniGameState::DoneSlicing; });
    }
    driver.WaitUntil("the view is back on the table",
                     [] { return !Scenes::FindObject("Slicing Camera") && IsViewSettled(); });
    WaitForPicture(driver);
    PictureBesideTheTable(driver, "Hint3", "broth-set-pad");
}

TEST_F(BrothPictures, TheFridgeAndTheCrackers) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    // The two stocked things are written to directly, which gives the pictures fixed contents
    // without any play beforehand.
    ItemPropertiesUtility::Write(Place("drink-refigerator", {3.3f, 0, 14.4f}, 180),
                                 "drink-qamua~0~10|drink-unta~1~7|drink-super-milk~2~10|drink-teh-susbro~3~8");
    Place("drink-colang-caling-stock-box", {2.5f, 0, 14.4f}, 170);
    Hold("drink-mirasj-stock-box");
    driver.WalkTo(Vec3(3.1f, 0, 12.7f), 0.2f);
    driver.LookAt(Vec3(3.2f, 0.95f, 14.4f));
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "kitchen-fridge");

    const Ref<SceneObject> can = Place("kaleng-kerupuk", Find("First Table Spot")->Position() + Vec3(0.2f, 0.76f, 0));
    ItemPropertiesUtility::Write(can, "KerupukRambak#13");
    // The drink box is still in hand from the fridge picture, so another slot is selected before
    // the crackers are held.
    driver.Press("Item 2 Select");
    Hold("kerupuk-putih");
    driver.WalkTo(Vec3(-0.6f, 0, 10.6f), 0.3f);
    driver.LookAt(can);
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "kitchen-crackers");
    // The 13 is the number written into the can above; it must come back in the text shown when
    // the player looks at the can.
    EXPECT_TRUE(driver.SeesText("13/20"));
}

}  // namespace
}  // namespace pundo
