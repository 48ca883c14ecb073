#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/components/EventRelays.h"
#include "game/items/world/PickablesScript.h"
#include "game/minigames/basketball/BasketParts.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/outdoor/MinigameManager.h"
#include "game/minigames/spots/MinigameSpots.h"
#include "game/quests/core/QuestManager.h"
#include "game/rewards/carousel/UIMinigameRewardCanvas.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"

namespace pundo {
namespace {

using Phase = MinigameBasketSystem::BasketBallState;

class Basketball : public PlayerTest {
protected:
    static MinigameBasketSystem& Court() { return *MinigameBasketSystem::Existing(); }

    // The court's tip, read before, so that it does not open over the game.
    static void TipRead() {
        OfflineDataManager::Instance()->oneTimePopUpShown.push_back(
            static_cast<int>(OneTimePopUpTypeEnum::BasketMinigame));
    }

    // A ball that the player has thrown, dropped through the ring from above.
    void Basket(const Ref<SceneObject>& ball) {
        const Vec3 ring = Find("Basketball Court/Ring Volume")->Position();
        ball->Get<BolaBasketScript>()->OnThrow();
        ball->SetPosition(ring + Vec3(0, 0.6f, 0));
        ball->Get<RigidBody>()->SetVelocity({0, -3, 0});
        StepSeconds(0.6f);
    }
};

// Start at the stand by the keys, score within the time, and get a prize on the claim screen; no ball is left over.
TEST_F(Basketball, BasketsWithinTheTimeGiveAPrizeAndTakeTheBallsAway) {
    StartGame();
    TipRead();
    Driver driver(*this);
    const auto stand = Find("Court Start");
    Stand(stand->Position() + Vec3(0, 0, 1.6f), 180, 20);
    driver.LookAt(stand);
    StepSeconds(0.6f);
    driver.Press("Interact");
    ASSERT_TRUE(WaitUntil([] { return Court().CurrentState() == Phase::StartingGame; }, 5));
    EXPECT_LT(FlatDistance(Hub().Body()->Position(), Find("Basketball Court/Throw Line")->Position()), 0.3f);
    EXPECT_FALSE(Find("Court Start")->IsActive()) << "no second game from the stand";
    ASSERT_TRUE(WaitUntil([] { return Court().CurrentState() == Phase::InGame; }, 5));

    std::vector<Ref<SceneObject>> balls;
    for (const auto& pickable : PlacedObjectStorage::Existing()->GroundItems()) {
        if (pickable->itemToPlace->itemID == "bola-basket") balls.push_back(pickable->Object());
    }
    ASSERT_EQ(balls.size(), 5u);
    for (int i = 0; i < 4; ++i) Basket(balls[i]);
    EXPECT_EQ(Court().CurrentScore(), 4);
    balls[0]->SetPosition(Find("Basketball Court/Ring Volume")->Position() + Vec3(0, 0.6f, 0));
    StepSeconds(0.6f);
    EXPECT_EQ(Court().CurrentScore(), 4) << "a ball scores once a throw";
    ASSERT_TRUE(Held().AddObjectToHand(balls[4]));

    ASSERT_TRUE(WaitUntil([] { return Court().CurrentState() == Phase::GameOver; }, 60));
    ASSERT_TRUE(WaitUntil([] { return GameInputManager::Instance()->isInClaimRewardPanel; }, 15))
        << "the prize is shown";
    EXPECT_EQ(InventoryManager::Instance()->GetItemStock("bola-basket", InventoryTypeEnum::Hand), 0);
    EXPECT_EQ(InventoryManager::Instance()->GetItemStock("bola-basket", InventoryTypeEnum::GlobalBag), 0);
    EXPECT_TRUE(std::ranges::none_of(balls, [](const Ref<SceneObject>& ball) { return static_cast<bool>(ball); }));
    EXPECT_TRUE(Find("Court Start")->IsActive());
}

// The first step onto the court explains the game, once for each saved game, also after a restart.
TEST_F(Basketball, TheCourtExplainsTheGameOnceForEachSavedGame) {
    StartGame();
    // From the path south of the stand, straight onto the court past it.
    ExpectTipOncePerSave(OneTimePopUpTypeEnum::BasketMinigame, [&](Driver& driver) {
        const Vec3 court = Find("Basketball Court")->Position();
        driver.WalkTo(court + Vec3(-2, 0, -11), 0.5f);
        driver.LookAt(court);
        driver.Walk({0, 1}, 2.5f);
    });
}

TEST_F(Basketball, TheScoreChoosesThePrizeTierAndTheRegistrySwitchesTheStandAndOpensAfterTheFirstDay) {
    StartGame();
    const auto& court = Court();
    const int low = court.Low();
    const int medium = court.Medium();
    const std::pair<int, int> cases[] = {
        {0, 3}, {1, 0}, {low, 0}, {low + 1, 1}, {medium, 1}, {medium + 1, 2}, {court.High() + 5, 2}};
    for (const auto& [score, tier] : cases) EXPECT_EQ(court.PrizeTier(score), tier) << score;

    auto& registry = *MinigameManager::Existing();
    const auto stand = Find<Collider>("Court Start");
    registry.MinigamePlayed(MinigameID::MinigameBasket);
    registry.MinigamePlayed(MinigameID::MinigameBasket);
    EXPECT_FALSE(stand->IsEnabled());
    registry.MinigameStopPlayed(MinigameID::MinigameBasket);
    EXPECT_TRUE(stand->IsEnabled()) << "not counted";
    EXPECT_TRUE(registry.isMinigameAvailable(MinigameID::MinigameBasket)) << "past the first day";
    EXPECT_FALSE(registry.isMinigameAvailable(MinigameID::MinigameFishing)) << "no condition is no game";
}

// While a game runs nothing else can be started from the court: whatever the player could reach from inside its tape,
// the flag day's people at their spots too, is off, and all of it is back on when the game is over.
TEST_F(Basketball, AGameSwitchesOffWhatCouldBeStartedFromTheCourtAndBackOnAfter) {
    StartGame();
    for (const char* who : {"Hasan", "Somad", "Keriting"}) {
        Find(fmt::format("Flag Day/{}", who))->SetPosition(Find(fmt::format("Flag Day/{} Spot", who))->Position());
    }
    const Vec3 centre = Find("Basketball Court")->Position();
    const Vec2 reach = Vec2(9.6f, 6.6f) + 4.0f;  // the tape's half sizes, and as far as a look reaches beyond
    std::vector<Ref<Collider>> near;
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>(Search::WithInactive)) {
        const Ref<SceneObject> object = collider->Object();
        const Vec3 at = object->Position() - centre;
        const bool starts = object->Layer() == Layers::Index("Interactable") || object->Get<TriggerEnterRelay>();
        if (starts && std::abs(at.x) <= reach.x && std::abs(at.z) <= reach.y) near.push_back(collider);
    }
    ASSERT_GE(near.size(), 10u) << "the stand, the keeper, the tip, the flag day's six and the errand's spot";

    auto& registry = *MinigameManager::Existing();
    registry.MinigamePlayed(MinigameID::MinigameBasket);
    for (const Ref<Collider>& collider : near) EXPECT_FALSE(collider->IsEnabled()) << collider->Object()->Path();
    registry.MinigameStopPlayed(MinigameID::MinigameBasket);
    for (const Ref<Collider>& collider : near) EXPECT_TRUE(collider->IsEnabled()) << collider->Object()->Path();
}

// The stand lists what the court's tables may give, each once and in order, while the player looks at it.
TEST_F(Basketball, TheStandShowsThePrizesWhileLookedAt) {
    StartGame();
    TipRead();
    const auto lister = Find<MinigameRewardLister>("Court Start");
    std::vector<std::string> ids;
    for (const auto& item : lister->Rewards()) ids.push_back(item->itemID);
    EXPECT_EQ(ids, (std::vector<std::string>{"pisang-goreng", "nasi-bungkus", "tomat", "fish-bowl", "potted-palm",
                                             "banana-leaf"}));
    EXPECT_EQ(lister->GetMinigameRewardList().size(), ids.size());

    Driver driver(*this);
    const auto stand = Find("Court Start");
    const auto prizes = Find<UIMinigameRewardCanvas>("Court Start/Prizes");
    EXPECT_FALSE(prizes->IsUIShowed());
    Stand(stand->Position() + Vec3(0, 0, 1.6f), 180, 20);
    driver.LookAt(stand);
    driver.WaitAtMost(1, [&] { return prizes->IsUIShowed(); });
    EXPECT_TRUE(prizes->IsUIShowed()) << "open while looked at";
    EXPECT_EQ(prizes->PlacedCount(), 6);
    const auto window = Find<Rect>("Court Start/Prizes/Window");
    const auto row = Find<Rect>("Court Start/Prizes/Window/Row");
    for (const Ref<SceneObject>& icon : row->Object()->Children()) {
        const float x = icon->LocalPosition().x + row->Offset().x;
        EXPECT_LE(std::abs(x) + icon->Get<Rect>()->Width() / 2, window->Width() / 2) << "each prize shows whole";
    }
    Stand(stand->Position() + Vec3(0, 0, 1.6f), 0, 0);
    driver.WaitAtMost(1.5f, [&] { return !prizes->IsUIShowed(); });
    EXPECT_FALSE(prizes->IsUIShowed()) << "closed once the look has left it";
}

// A fishing spot lists each fish of its tables once, in order, and a row of its own list by its picture; it wins over a
// court on the same object.
TEST_F(Basketball, AFishingSpotListsEachFishOnceAndARowsOwnPicture) {
    StartGame();
    const auto ids = [](const MinigameRewardLister& lister) {
        std::vector<std::string> found;
        for (const auto& item : lister.Rewards()) found.push_back(item->itemID);
        return found;
    };
    const auto jetty = Find<MinigameRewardLister>("Jetty Fishing");
    EXPECT_EQ(ids(*jetty), (std::vector<std::string>{"ikan-mujair", "ikan-sepat", "ikan-nila", "ikan-lele",
                                                     "ikan-gurame", "ikan-arwana"}));

    // The same fish again in a second table, and a row that stands for a list of its own.
    auto& tables = Find<FishingSpot>("Jetty Fishing")->fishChances;
    tables.push_back(tables.at(0));
    tables.back().itemChances.push_back({.useSpecificItemList = true, .specificRewardSprite = "🎣"});
    tables.at(0).itemChances.push_back({.useSpecificItemList = true, .specificRewardSprite = "🎣"});
    const auto lister = jetty;
    lister->ListMinigameRewards();
    EXPECT_EQ(ids(*lister), (std::vector<std::string>{"ikan-mujair", "ikan-sepat", "ikan-nila", "ikan-lele",
                                                      "ikan-gurame", "ikan-arwana"}));
    const std::vector<Sprite> shown = lister->GetMinigameRewardList();
    ASSERT_EQ(shown.size(), 7u) << "six fish and the picture once";
    EXPECT_EQ(shown.back(), Sprite("🎣"));
}

TEST_F(Basketball, ASpotTriggerSwitchesItsPromptMarkerAndCollider) {
    StartGame();
    const auto spot = Build<MinigameSpotTrigger>(
        "{name: Spot, BoxCollider: {size: 1, trigger: true}, MinigameSpotTrigger: {interactPlay: ./Play, spotPointer: "
        "./Marker},"
        " children: [{name: Play}, {name: Marker}]}");
    Step(2);
    const auto play = Find("Spot/Play");
    const auto marker = Find("Spot/Marker");
    EXPECT_FALSE(play->IsActiveSelf());
    EXPECT_TRUE(marker->IsActiveSelf()) << "at first the marker, without the prompt";
    spot->EnableInteractPlay(false);
    EXPECT_TRUE(play->IsActiveSelf());
    EXPECT_FALSE(marker->IsActiveSelf());
    spot->DisableInteractPlay(true);
    EXPECT_FALSE(play->IsActiveSelf());
    EXPECT_FALSE(marker->IsActiveSelf()) << "the prompt only";
    spot->EnableTrigger(false);
    EXPECT_FALSE(Find<Collider>("Spot")->IsEnabled());
}

}  // namespace
}  // namespace pundo
