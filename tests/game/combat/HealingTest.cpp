/*
 * Follows the player's health through one chain: a loss, a snack that gives part of it back, and a
 * knock-out that ends in the hospital at full health. Each step starts from the health the one
 * before left, so their order matters.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Slider.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Healing = GameTest;

TEST_F(Healing, FoodFillsTheBarAndAKnockOutEndsInTheHospital) {
    StartGame();
    Driver driver(*this);
    const auto player = PlayerScript::Instance();
    player->playerHealth->ReduceHealth(50);
    const Ref<Slider> bar = Find<Slider>("Player Health/Plate/Bar");
    driver.WaitAtMost(1, [&] { return bar->Value() == 0.5f; });
    EXPECT_FLOAT_EQ(Find<Slider>("Player Health/Plate/Bar")->Value(), 0.5f);

    const auto snack = PlacedObjectStorage::Spawn(*DataManager::Instance()->GetBuildItemData("pisang-goreng"), kUp);
    player->pickupScript->AddObjectToHand(snack);
    driver.WaitUntil("the snack is in hand and the hands free",
                     [&] { return HeldObject() == snack && player->CanHandsAct(); });
    driver.Press("Main Interact Held Pickable");
    // The snack adds 20 to the 50 that were left.
    driver.WaitForText("70/100");
    driver.WaitUntil("the snack is gone", [&] { return !snack; });

    driver.WaitUntil("the hands are free", [&] { return player->CanHandsAct(); });
    // Far more than the 70 he has, so it knocks him out.
    player->playerHealth->ReduceHealth(500);
    driver.WaitUntil("the way to the hospital is offered",
                     [] { return IsAtRest(Scenes::FindObject("Dead Screen/Window/Buttons/Yes")); });
    driver.Tap("Dead Screen/Window/Buttons/Yes");
    FinishLoading();
    // The instance is asked for again because player was fetched before the loading. The distance
    // is flat, so the height of the bed does not count.
    EXPECT_LT(FlatDistance(PlayerScript::Instance()->Body()->Position(), Find("Ward Bed Spot")->Position()), 0.5f);
    driver.WaitForText("100/100");
}

}  // namespace
}  // namespace pundo
