#include "game/events/backroom/BackroomCreatureParent.h"
#include "game/events/backroom/EasterEggBackroom.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/save/OfflineDataManager.h"
#include "support/driver/Driver.h"
#include "support/game/ItemsTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class BackroomVisit : public ItemsTest, public testing::WithParamInterface<Scheme> {
protected:
    // The room lies far beyond the edge of the town.
    static bool InTheRoom() { return Length(PlayerScript::Existing()->Body()->Position()) > 150; }
    bool DoorStands() const { return Find("Old Garage/Backroom Door")->IsActiveSelf(); }
};

// On the third day a door stands in the back of the old garage. Behind it one thing may be bought; the second brings
// the grey man, who catches the player, says his piece, takes his fine and puts the player out. By keys, and by the
// pad alone.
TEST_P(BackroomVisit, TheDoorInTheOldGarageTheGoodsAndTheGreyMansFine) {
    StartGame({.money = 500000, .day = 2});
    EXPECT_FALSE(DoorStands());
    PassNight();
    ASSERT_TRUE(DoorStands()) << "on the third day, without a reload";
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    const std::string by = GetParam() == Scheme::Gamepad ? "-pad" : "";
    player.onSight = [&](std::string_view what) {
        if (what == "backroom-door") ScreenshotInEveryLanguage(driver, "backroom-door" + by);
        if (what == "backroom-good" && Inventory().GetItemStock("paper-lantern", InventoryTypeEnum::GlobalBag) > 0)
            ScreenshotInEveryLanguage(driver, "backroom-goods" + by);
    };
    player.EnterBackroom();
    EXPECT_TRUE(InTheRoom());
    driver.WaitUntil("the room is in view", [] { return IsFadeOver() && IsViewSettled(); });
    driver.Screenshot("backroom-inside" + by);

    player.BuyInBackroom("Lantern");
    EXPECT_EQ(Inventory().GetItemStock("paper-lantern", InventoryTypeEnum::GlobalBag), 1);
    EXPECT_EQ(Money(), 500000 - 40000);
    EXPECT_TRUE(DoorStands()) << "one thing a day is allowed";
    player.BuyInBackroom("Teapot");
    EXPECT_EQ(Money(), 500000 - 40000 - 150000);
    EXPECT_FALSE(DoorStands()) << "the door has shut";
    player.onSight = [](std::string_view) {};

    const Ref<QuestDialogScript> talk = Find("Backroom/Room/Grey Man/Creature")->Get<QuestDialogScript>();
    driver.WaitUntil(
        "the grey man has caught the player", [&] { return talk->IsRunning(); }, 40);
    driver.WaitUntil("he speaks", [] { return DialogueSceneInstance::Instance()->IsDialogueActive(); });
    // Each line in a language of its own, since a line keeps the language it was shown in.
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "english"}, {Language::Indonesia, "indonesian"}, {Language::Melayu, "malay"}};
    const auto box = DialogueSceneInstance::Instance();
    for (int line = 0; line < 3; ++line) {
        driver.WaitUntil("the line is typed and the view on him",
                         [] { return IsLineShown() && IsViewSettled() && IsFadeOver(); });
        driver.Screenshot(fmt::format("backroom-caught-{}-{}{}", line + 1, languages[line].second, by));
        if (line < 2) Save().SetLanguageUsed(languages[line + 1].first);
        driver.Press("Interact");
        if (line < 2) driver.WaitUntil("the next line begins", [&] { return box->IsTyping(); });
    }
    Save().SetLanguageUsed(Language::English);
    if (talk->IsRunning()) player.Listen();
    EXPECT_FALSE(talk->IsRunning());
    driver.WaitUntil(
        "the player is out of the room", [] { return !InTheRoom(); }, 5);
    EXPECT_EQ(Money(), 500000 - 40000 - 150000 - 100000);
    driver.WaitUntil("the player is free outside", [] { return HasTheHandsBack() && IsFadeOver(); });
    driver.Screenshot("backroom-thrown-out" + by);

    // The next day the wall is bare again.
    PassNight();
    EXPECT_FALSE(DoorStands());
    driver.WalkTo("Old Garage/Out Of The Backroom", 0.6f);
    driver.LookAt(Find("Old Garage/Backroom Door")->Position() + Vec3(0, 1.2f, 0));
    WaitForPicture(driver);
    driver.Screenshot("backroom-day-4" + by);
}

INSTANTIATE_TEST_SUITE_P(, BackroomVisit, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
}  // namespace pundo
