/*
 * Uses the wardrobe, the clothes shop's mannequins and the name plate as a player would, and
 * checks what is only tried on, what is really worn and what outlasts a restart. Taps on the
 * wardrobe's cells dress a preview figure; the Change button carries that outfit over to the skin
 * managers, which the tests read again after RestartGame. The shop feeds the same managers by
 * unlocking skins, and a staff costume needs its staff member hired first. The tests on WardrobeBy
 * run once for each control scheme, through ByHand where the two differ.
 */
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Widget.h"
#include "game/customers/presentation/NPCSkinManager.h"
#include "game/customisation/mannequin/MannequinWardrobeItem.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/customisation/wardrobe/UiWardrobeGrid.h"
#include "game/customisation/wardrobe/UiWardrobeScreen.h"
#include "game/customisation/wardrobe/WardrobeModelRendererManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/DataManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/UIUtilityManager.h"
#include "support/HeardSounds.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using testing::ElementsAre;
using Kind = SkinModelTypeEnum;
using Slot = PlayerSkinItemType;

// The wardrobe in the back room, used as a player does.
class Wardrobe : public ShoppingTest {
protected:
    // These helpers look their objects up on each call and keep nothing, so they serve before and
    // after a restart alike.
    Ref<UiWardrobeScreen> Screen() const {
        return GameUIScreensManager::Instance()->Screen<UiWardrobeScreen>("uiWardrobe");
    }
    // The cells are named by the id of their item, and the search stays within the wardrobe
    // screen.
    Ref<SceneObject> Cell(std::string_view id) const { return Find("Wardrobe Screen")->FindDescendant(id); }
    Ref<SceneObject> ChangeButton() const { return Find("Wardrobe Change"); }
    // The figure on the wardrobe's stage for that kind of wearer, not the model in the world: what
    // it wears says nothing about what is equipped.
    static Ref<PlayerSkinApplier> Preview(Kind kind) {
        return WardrobeModelRendererManager::Instance()->GetModelSkinApplier(kind);
    }
    static Ref<PlayerSkinManager> PlayerSkins() { return PlayerSkinManager::Instance(); }
};

// By the keys and the mouse, and again by the pad alone.
class WardrobeBy : public Wardrobe, public testing::WithParamInterface<Scheme> {};
INSTANTIATE_TEST_SUITE_P(, WardrobeBy, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

// The locked cap is tried on twice: first it blocks the change for the whole outfit, then it is
// left on the figure when the wardrobe is saved.
TEST_F(Wardrobe, ALockedItemIsTriedOnTheFigureButNeverPutOnNorSaved) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Use("Wardrobe");
    ASSERT_TRUE(Screen()->IsPanelOpen());
    // Opening the screen must have logged nothing that mentions the wardrobe.
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(testing::HasSubstr("Wardrobe"))))
        << "every kind of wearer has its place on the stage, the robot cleaner its empty one";
    EXPECT_TRUE(Find("Wardrobe Stage/Set")->IsActive());
    EXPECT_FALSE(Find("Wardrobe Locked")->IsActive());
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::Torso).skinItemData->itemId, "tee-teal");

    driver.Tap(Cell("cap-red"));
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::Head).skinItemData->itemId, "cap-red") << "tried on";
    EXPECT_TRUE(Find("Wardrobe Locked")->IsActive());
    EXPECT_FALSE(ChangeButton()->IsActive());

    driver.Tap(Cell("tunic-lilac"));
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::Torso).skinItemData->itemId, "tunic-lilac");
    EXPECT_FALSE(ChangeButton()->IsActive()) << "the locked cap is still in the outfit";
    EXPECT_TRUE(Find("Wardrobe Locked")->IsActive());

    // The ponytail takes the cap's place, so the last locked item leaves the outfit and the change
    // is offered again.
    driver.Tap(Cell("hair-ponytail"));
    ASSERT_TRUE(ChangeButton()->IsActive()) << "everything in the outfit is owned";
    driver.Tap(ChangeButton());
    // The change takes effect at once, in the equipped ids and on the player's own model, while
    // the wardrobe is still open.
    EXPECT_THAT(PlayerSkins()->GetEquippedSkinIds(), ElementsAre("hair-ponytail", "tunic-lilac", "trousers-navy"));
    EXPECT_EQ(Find("Player Model/Clothes")->Get<PlayerSkinApplier>()->Holder(Slot::Torso).skinItemData->itemId,
              "tunic-lilac");

    // On the figure only. Saving closes the screen without a change, so the restart must bring
    // back the ponytail and not the cap.
    driver.Tap(Cell("cap-red"));
    driver.Tap("Wardrobe Save");
    EXPECT_FALSE(Screen()->IsPanelOpen());
    EXPECT_FALSE(Find("Wardrobe Stage/Set")->IsActive());
    RestartGame();
    EXPECT_THAT(PlayerSkins()->GetEquippedSkinIds(), ElementsAre("hair-ponytail", "tunic-lilac", "trousers-navy"));
}

TEST_F(Wardrobe, RevertAndClosingWithoutChangeLeaveTheRealOutfitAndTheTabsFollowTheStaff) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Use("Wardrobe");
    driver.Tap(Cell("costume-festive"));
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::CostumeSet).skinItemData->itemId, "costume-festive");
    driver.Tap("Wardrobe Revert");
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::Torso).skinItemData->itemId, "tee-teal");
    // Reverting has to empty the costume slot as well as refill the torso, since the two are
    // separate holders.
    EXPECT_FALSE(Preview(Kind::Player)->Holder(Slot::CostumeSet).skinItemData);
    EXPECT_FALSE(Find("Wardrobe Locked")->IsActive());
    // The button has two ways of being unavailable: here it is there but cannot be pressed, while
    // a locked item hides it altogether.
    EXPECT_FALSE(Find("Wardrobe Change")->Get<Button>()->IsInteractable()) << "nothing differs from what is worn";

    const auto cookTab = Find("Wardrobe Cook Tab");
    EXPECT_TRUE(cookTab->Get<UIWardrobeModelTypeTabButton>()->IsLocked()) << "no cook is hired";
    // Leaves by the menu key instead of the save button; the equipped ids are still those the game
    // started with.
    driver.Press("CloseMenu");
    EXPECT_FALSE(Screen()->IsPanelOpen());
    EXPECT_THAT(PlayerSkins()->GetEquippedSkinIds(), ElementsAre("hair-short", "tee-teal", "trousers-navy"));
}

// Follows one costume all the way: locked on its mannequin, put on sale by the hiring, bought, put
// on the cook and still worn after a restart. The first six steps of the favour start out claimed,
// so a single talk is left before the cook is hired.
TEST_P(WardrobeBy, AStaffCostumeIsSoldOnceItsMemberIsHiredAndWornByThatKindAfterARestart) {
    StartGame({.money = 2'000'000, .rank = 3, .claimed = {"sari-1", "sari-2", "sari-3", "sari-4", "sari-5", "sari-6"}});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    ByHand hand(driver, GetParam());
    // Builds the path of one part of a mannequin's card: "cook-costume" with "Locked" gives
    // "cook-costume Mannequin/Label/Card/Locked".
    const auto label = [&](std::string_view mannequin, std::string_view part) {
        return Find(std::string(mannequin) + " Mannequin/Label/Card/" + std::string(part));
    };
    EXPECT_TRUE(label("cook-costume", "Locked")->IsActive());
    EXPECT_EQ(label("cook-costume", "Locked/Words")->Get<LanguageText>()->StringID(), "mannequin-unlock-npc-first");
    EXPECT_EQ(label("cook-costume", "Locked/Words")->Get<Text>()->GetText(), "Hire Cook first");
    // Both the sentence and the staff member's name inside it must change, with no step of the
    // game between the switch and the check.
    Save().SetLanguageUsed(Language::Melayu);
    EXPECT_EQ(label("cook-costume", "Locked/Words")->Get<Text>()->GetText(), "Upah Tukang Masak dahulu")
        << "the staff member is named in the new language too";
    Save().SetLanguageUsed(Language::English);
    EXPECT_FALSE(Find("cook-costume Mannequin/Buy")->IsActive()) << "not for sale while no cook is hired";
    EXPECT_TRUE(Find("cap-red Mannequin/Buy")->IsActive()) << "the player's own clothes need nobody";
    driver.WalkTo(Vec3(-11.6f, 0, -5.2f), 0.4f);  // the clothes shop's aisle
    driver.LookAt("cook-costume Mannequin/Label");
    hand.ShootInEveryLanguage("mannequin-locked");

    // The cook comes with the last step of Bu Sari's favour.
    driver.Use("Sari Favour/Sari/Talk");
    player.Listen();
    driver.WaitUntil(
        "the favour ends with the cook hired", [] { return StaffManager::Existing()->IsStaffUnlocked("cook-staff"); },
        40);
    player.ClaimRewards();
    // The card and the buy point follow the hiring in the running game, without a reload.
    EXPECT_FALSE(label("cook-costume", "Locked")->IsActive());
    EXPECT_TRUE(Find("cook-costume Mannequin/Buy")->IsActive());

    // Brings the balance to exactly 210000 whatever the favour paid. The costume takes 200000 of
    // it, and the 10000 left is too little for the hat tried next.
    Game().ReduceCurrency(MoneyType::Lp, Money() - 210000);
    HeardSounds heard;
    driver.Use("cook-costume Mannequin/Buy");
    EXPECT_EQ(Money(), 10000);
    // The count starts just before the purchase, so one sound means one sale.
    EXPECT_EQ(heard.Count("Buy"), 1);
    EXPECT_TRUE(NPCSkinManager::Instance()->IsSkinUnlocked("cook-costume"));
    EXPECT_TRUE(label("cook-costume", "Bought")->IsActive());
    EXPECT_FALSE(label("cook-costume", "Price")->IsActive());
    EXPECT_FALSE(Find("cook-costume Mannequin/Buy")->IsActive()) << "bought once, for good";
    hand.Shoot("mannequin-bought");

    // A refused purchase must leave three things as they were: the money, the lock on the hat and,
    // through the notice, no doubt about why.
    driver.Use("farmers-hat Mannequin/Buy");
    EXPECT_EQ(notices.back(), "popup-no-money");
    driver.WaitUntil("the notice has slid in", HaveNoticesFadedIn);
    hand.ShootInEveryLanguage("mannequin-no-money");
    EXPECT_EQ(Money(), 10000);
    EXPECT_FALSE(PlayerSkins()->IsSkinUnlocked("farmers-hat"));

    driver.WalkTo(Vec3(-4.3f, 0, 16.4f), 0.4f);  // into the bedroom, past the door's leaf
    driver.Use("Wardrobe");
    ASSERT_TRUE(Screen()->IsPanelOpen());
    // The pad's focus shows at once; the arrow keys bring it out with their first press.
    driver.WaitUntil("the wardrobe has opened", IsScreenSettled);
    if (!hand.Pad()) driver.PressControl(Key::Right);
    const Ref<SceneObject> clothes = Find("Wardrobe Player Page/Content");
    // Asserted, not merely expected, because the following lines go through the focused widget and
    // could not do so if there were none.
    ASSERT_TRUE(Ui::Focused());
    EXPECT_EQ(Ui::Focused()->Object(), clothes->Child(0))
        << "it starts on the clothes, not on " << Ui::Focused()->Object()->Path();
    // The two choices are different types, so each is wrapped in a Control to give the conditional
    // one common type.
    driver.PressControl(hand.Pad() ? Control(GamepadButton::DpadRight) : Control(Key::Right));
    ASSERT_TRUE(Ui::Focused());
    EXPECT_EQ(Ui::Focused()->Object(), clothes->Child(1)) << "and steps along them";
    hand.Press("Wardrobe Cook Tab");
    hand.Press(Cell("cook-costume"));
    // The cook has a figure of his own, so this reads his costume and not the player's.
    EXPECT_EQ(Preview(Kind::Cook)->Holder(Slot::CostumeSet).skinItemData->itemId, "cook-costume");
    hand.ShootInEveryLanguage("wardrobe-cook");
    hand.Press(ChangeButton());
    EXPECT_THAT(NPCSkinManager::Instance()->GetEquippedSkinIds(Kind::Cook), ElementsAre("cook-costume"));
    hand.Press(Find("Wardrobe Player Tab"));
    // The hat could not be paid for, so it is still locked: it may be tried on, but the change is
    // withheld.
    hand.Press(Cell("farmers-hat"));
    EXPECT_TRUE(Find("Wardrobe Locked")->IsActive());
    EXPECT_FALSE(ChangeButton()->IsActive());
    hand.ShootInEveryLanguage("wardrobe-locked");
    // Taken before the press, while the screen is still open, and waited on only after the panel
    // reports itself closed.
    const auto closed = ScreenClosed();
    hand.Press("Wardrobe Save");
    driver.WaitUntil("the wardrobe is closed", [&] { return !Screen()->IsPanelOpen(); });
    driver.WaitUntil("the wardrobe has faded out", closed);
    WaitForPicture(driver);
    hand.Shoot("wardrobe-closed");
    RestartGame();
    // The two wearers are kept apart: the cook comes back in his costume, and the player in the
    // clothes he began with.
    EXPECT_THAT(NPCSkinManager::Instance()->GetEquippedSkinIds(Kind::Cook), ElementsAre("cook-costume"));
    EXPECT_THAT(PlayerSkins()->GetEquippedSkinIds(), ElementsAre("hair-short", "tee-teal", "trousers-navy"))
        << "the hat that was only tried on";
}

// Goes through the three ways out of the naming window in turn: cancelled, accepted as offered,
// and accepted after the name is rewritten.
TEST_P(WardrobeBy, ThePlateOverTheBackRoomDoorRenamesThePlayerAndNamesTheRoomAfterALoad) {
    // The name is written into the save before the game starts, so the plate must read it from
    // there.
    StartGame({.prepare = [](OfflineDataManager& save) { save.playerName = "Budi"; }});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    ByHand hand(driver, GetParam());
    EXPECT_EQ(Find("Name Plate/Words/Label")->Get<Text>()->GetText(), "Budi's room");
    driver.WalkTo(Vec3(-3.5f, 0, 13.4f), 0.4f);  // out of the back room, before its door
    driver.Use("Name Plate");
    driver.WaitForText("What is your name?");
    driver.TapText("Cancel");
    EXPECT_EQ(Save().playerName, "Budi");

    driver.Use("Name Plate");
    driver.WaitForText("What is your name?");
    driver.TapText("OK");
    EXPECT_EQ(Save().playerName, "Budi") << "the name it offers is written back";

    driver.Use("Name Plate");
    driver.WaitForText("What is your name?");
    hand.Press("Text Window/Window/Body/Input");
    // One press for each letter of "Budi". A starting name of another length would need another
    // count, or part of it would stay in front of "Sari".
    for (int letter = 0; letter < 4; ++letter) {
        driver.PressControl(hand.Pad() ? Control(GamepadButton::DpadLeft) : Control(Key::Backspace));
    }
    hand.Write("Sari");
    EXPECT_EQ(Find("Spelling Hint/Line")->IsActive(), hand.Pad()) << "how to spell is told to the pad alone";
    // The pad has to finish spelling before it can move on to the OK button.
    if (hand.Pad()) driver.PressControl(GamepadButton::South);  // done spelling
    hand.ShootInEveryLanguage("player-name");
    driver.TapText("OK");
    if (hand.Pad()) {
        EXPECT_FALSE(World<Input>().IsGamepadPointerShown()) << "OK is reached by the d-pad";
    }
    EXPECT_EQ(Save().playerName, "Sari");
    // Shows that the new name was saved, and that the plate is built from it afresh: "Sari" gives
    // "Sari's room".
    SaveAndRestart();
    EXPECT_EQ(Save().playerName, "Sari");
    EXPECT_EQ(Find("Name Plate/Words/Label")->Get<Text>()->GetText(), "Sari's room");
}

// As in the main menu, a blank name is refused and the old one stays, on the plate and on the slot's card.
TEST_F(Wardrobe, ThePlateRefusesABlankName) {
    StartGame({.prepare = [](OfflineDataManager& save) { save.playerName = "Budi"; }});
    Stallkeeper player(*this, Scheme::KeyboardAndMouse);
    Driver& driver = player.driver;
    driver.WalkTo(Vec3(-3.5f, 0, 13.4f), 0.4f);
    for (const char* blank : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + blank + "'");
        driver.Use("Name Plate");
        driver.WaitForText("What is your name?");
        // Sets the field's text directly, replacing the offered name whole, so no letters need
        // deleting first.
        Find("Text Window/Window/Body/Input")->Get<TextField>()->SetText(blank);
        driver.TapText("OK");
        driver.WaitForText("Write a name first");
        EXPECT_EQ(Save().playerName, "Budi");
        // Gives the refusal time to leave the screen; otherwise the next round could take this
        // round's message for its own.
        driver.Wait(4);
    }
    SaveAndRestart();
    // Reads the name from the data of slot 0, after a restart, so a blank that had reached the
    // save would show here.
    EXPECT_EQ(Save().GetPlayerData(0).playerName, "Budi");
}

// The name goes onto the plate with its angle brackets as ordinary characters, followed by the
// usual ending: "<b>Sri" gives "<b>Sri's room".
TEST_F(Wardrobe, ATagTypedIntoTheNameIsShownOnThePlateAsTyped) {
    StartGame({.prepare = [](OfflineDataManager& save) { save.playerName = "<b>Sri"; }});
    EXPECT_EQ(Find("Name Plate/Words/Label")->Get<Text>()->PlainText(), "<b>Sri's room");
}

}  // namespace
}  // namespace pundo
