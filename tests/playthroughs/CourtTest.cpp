#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/framework/GameInputManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Phase = MinigameBasketSystem::BasketBallState;

// The court as a player plays it: started at the stand, the balls picked up and thrown at the ring by hand, and the
// prize claimed; once by the keys and the mouse, once by the pad alone.
class CourtPlay : public GameTest, public testing::WithParamInterface<Scheme> {
protected:
    static MinigameBasketSystem& Court() { return *MinigameBasketSystem::Existing(); }

    void Picture(const Driver& driver, std::string_view step) const {
        driver.Screenshot(fmt::format("court-{}-{}", step, testing::PrintToString(GetParam())));
    }
};

TEST_P(CourtPlay, BallsThrownThroughTheRingWinAPrizeAndNoneIsLeftInTheHands) {
    StartGame({.tipsRead = {OneTimePopUpTypeEnum::BasketMinigame}});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    player.onSight = [&](std::string_view what) {
        if (what.starts_with("court-")) Picture(driver, what.substr(6));
    };
    EXPECT_GE(player.ShootHoops(2), 2);
    Picture(driver, "after");
    EXPECT_FALSE(GameInputManager::Instance()->isInClaimRewardPanel);
    EXPECT_EQ(InventoryManager::Instance()->GetItemStock("bola-basket", InventoryTypeEnum::Hand), 0);
    EXPECT_EQ(InventoryManager::Instance()->GetItemStock("bola-basket", InventoryTypeEnum::GlobalBag), 0);
    EXPECT_FALSE(Stallkeeper::NearestLooseBall()) << "no ball is left on the court";
    EXPECT_TRUE(Scenes::FindObject("Court Start")) << "the stand offers the next game";
}

// The keeper by the stand: a no leaves him to be asked again and the court idle, a yes starts the game.
TEST_P(CourtPlay, TheKeeperStartsAGameOnAYesAndCanBeAskedAgainAfterANo) {
    StartGame({.tipsRead = {OneTimePopUpTypeEnum::BasketMinigame}});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    // His offer, pictured in every language while it waits for an answer.
    int lines = 0;
    player.onSight = [&](std::string_view what) {
        if (what != "line" || ++lines != 1) return;
        const std::pair<Language, const char*> languages[] = {
            {Language::English, "english"}, {Language::Indonesia, "indonesian"}, {Language::Melayu, "malay"}};
        for (const auto& [language, name] : languages) {
            Save().SetLanguageUsed(language);
            driver.WaitForStillTexts();
            Picture(driver, fmt::format("keeper-{}", name));
        }
        Save().SetLanguageUsed(Language::English);
    };
    player.TalkTo("Court Keeper", 1);
    EXPECT_EQ(Court().CurrentState(), Phase::Idle);
    ASSERT_TRUE(Scenes::FindObject("Court Keeper/Talk")->IsActive()) << "the keeper can be asked again";

    EXPECT_GE(player.ShootHoops(1, true), 1);
    EXPECT_EQ(InventoryManager::Instance()->GetItemStock("bola-basket", InventoryTypeEnum::Hand), 0);
    EXPECT_TRUE(Scenes::FindObject("Court Keeper/Talk")->IsActive()) << "the keeper offers the next game";
}

INSTANTIATE_TEST_SUITE_P(, CourtPlay, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
