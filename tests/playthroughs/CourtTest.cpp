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

    static Ref<SceneObject> NearestLooseBall() {
        const Vec3 feet = PlayerScript::Existing()->Body()->Position();
        Ref<SceneObject> nearest;
        for (const auto& pickable : PlacedObjectStorage::Existing()->GroundItems()) {
            if (!pickable->itemToPlace || pickable->itemToPlace->itemID != "bola-basket") continue;
            const Ref<SceneObject> ball = pickable->Object();
            if (!ball->IsActive() || ball == HeldObject()) continue;
            if (!nearest || Distance(ball->Position(), feet) < Distance(nearest->Position(), feet)) nearest = ball;
        }
        return nearest;
    }

    // Aims over the ring by as much as the ball drops on its way there, throws, and follows the ball past the ring:
    // the height by which it missed, as a player sees it, corrects the next aim.
    void ThrowAtTheRing(Driver& driver, const Ref<SceneObject>& ball, float& correction) {
        constexpr float kSpeed = 12;  // metres a second, about as fast as the hands send a ball across
        const Vec3 ring = Scenes::FindObject("Basketball Court/Ring Volume")->Position();
        const Vec3 eyes = PlayerScript::Existing()->pickupScript->LookRay().origin;
        const float seconds = FlatDistance(ring, eyes) / kSpeed;
        driver.LookAt(ring + Vec3(0, 4.9f * seconds * seconds + correction, 0));
        driver.Press("Drop");
        float nearest = 1e9f;
        float missedBy = 0;
        for (int frame = 0; frame < 40 && ball; ++frame) {
            const Vec3 centre = ball->Position() + Vec3(0, 0.12f, 0);
            if (FlatDistance(centre, ring) < nearest) {
                nearest = FlatDistance(centre, ring);
                missedBy = centre.y - ring.y;
            }
            Step();
        }
        correction -= missedBy;
    }
};

TEST_P(CourtPlay, BallsThrownThroughTheRingWinAPrizeAndNoneIsLeftInTheHands) {
    StartGame();
    OfflineDataManager::Instance()->oneTimePopUpShown.push_back(static_cast<int>(OneTimePopUpTypeEnum::BasketMinigame));
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    driver.WalkTo("Court Start", 1.6f);
    driver.LookAt("Court Start");
    driver.Wait(0.6f);
    Picture(driver, "stand");
    driver.Press("Interact");
    driver.WaitUntil(
        "the game begins", [] { return Court().CurrentState() == Phase::InGame; }, 8);

    int throws = 0;
    float correction = 0;
    while (Court().CurrentState() == Phase::InGame && Court().CurrentScore() < 2 && throws < 8) {
        const Ref<SceneObject> ball = NearestLooseBall();
        if (!ball) {
            driver.Wait(0.3f);
            continue;
        }
        player.PickUp(ball);
        driver.WalkTo("Basketball Court/Throw Line", 0.8f);
        ThrowAtTheRing(driver, ball, correction);
        ++throws;
        driver.Wait(0.4f);
        if (throws == 1) Picture(driver, "throw");
    }
    EXPECT_GE(Court().CurrentScore(), 2) << "in " << throws << " throws";
    driver.WaitUntil(
        "the time is up", [] { return Court().CurrentState() == Phase::GameOver; }, 60);
    driver.WaitUntil(
        "the prize is shown", [] { return GameInputManager::Instance()->isInClaimRewardPanel; }, 15);
    driver.Wait(1);
    Picture(driver, "prize");
    player.ClaimRewards();
    driver.Wait(0.5f);
    Picture(driver, "after");
    EXPECT_FALSE(GameInputManager::Instance()->isInClaimRewardPanel);
    EXPECT_EQ(InventoryManager::Instance()->GetItemStock("bola-basket", InventoryTypeEnum::Hand), 0);
    EXPECT_EQ(InventoryManager::Instance()->GetItemStock("bola-basket", InventoryTypeEnum::GlobalBag), 0);
    EXPECT_FALSE(NearestLooseBall()) << "no ball is left on the court";
    EXPECT_TRUE(Scenes::FindObject("Court Start")) << "the stand offers the next game";
}

INSTANTIATE_TEST_SUITE_P(, CourtPlay, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
