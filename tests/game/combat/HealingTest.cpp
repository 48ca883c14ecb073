#include "engine/ui/widgets/Slider.h"
#include "game/framework/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using Healing = GameTest;

TEST_F(Healing, FoodFillsTheBarAndAKnockOutEndsInTheHospital) {
    StartGame();
    Driver driver(*this);
    const auto player = PlayerScript::Instance();
    player->playerHealth->ReduceHealth(50);
    driver.Wait(0.5f);
    EXPECT_FLOAT_EQ(Find<Slider>("Player Health/Plate/Bar")->Value(), 0.5f);

    const auto snack = PlacedObjectStorage::Spawn(*DataManager::Instance()->GetBuildItemData("pisang-goreng"), kUp);
    player->pickupScript->AddObjectToHand(snack);
    driver.Wait(1);
    driver.Press("Main Interact Held Pickable");
    driver.WaitForText("70/100");
    driver.WaitUntil("the snack is gone", [&] { return !snack; });

    driver.Wait(1);
    player->playerHealth->ReduceHealth(500);
    driver.Wait(2);
    driver.Tap("Dead Screen/Window/Buttons/Yes");
    FinishLoading();
    EXPECT_LT(FlatDistance(PlayerScript::Instance()->Body()->Position(), Find("Ward Bed Spot")->Position()), 0.5f);
    driver.WaitForText("100/100");
}

}  // namespace
}  // namespace pundo
