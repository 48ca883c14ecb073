#include "support/game/KitchenTest.h"

#include "engine/physics/RigidBody.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/player/hands/HeldObject.h"
#include "support/driver/Driver.h"

namespace pundo {

void KitchenTest::StartKitchen(KitchenStart start) {
    const auto prepare = [start](OfflineDataManager& save) {
        const int units = start.stock;
        save.pundoAssemblingTableData = {units, units, units, units, units, units, units, units, units};
        save.gasSystemData = {0, 20, start.gas};
    };
    if (start.seats > 0) return StartStall(start.seats - 1, {.rank = start.rank, .prepare = prepare});
    StartGame({.rank = start.rank, .prepare = prepare});
    WaitForGroundItems();
}

void KitchenTest::StepUpToCart(Driver& driver) {
    driver.WalkTo(Kitchen().assemblingStaffPos->Position() + kForward * 0.4f, 0.4f);
    driver.LookAt("Cart Front");
    driver.Press("Interact");
    driver.Wait(0.9f);
}

void KitchenTest::TakeBowl(Driver& driver) {
    driver.Tap("Bowl Pile");
    driver.Wait(0.55f);
}

void KitchenTest::FillBowl(Driver& driver, Ref<BuildItem> dish) {
    for (const auto& [item, amount] : CraftingSystem::Existing()->FindRecipe(dish)->ingredient) {
        for (int unit = 0; unit < amount; ++unit) driver.Tap(Cart().GetIngredient(item)->interaction);
    }
    driver.Tap("Cart Pot");
    driver.WaitUntil("everything has landed", [] { return Cart().WorkingBowl()->CanBeServed(); });
}

Ref<SceneObject> KitchenTest::TakeFromTheFloor(Driver& driver, std::string_view id) {
    const Ref<SceneObject> item = Place(id, Kitchen().assemblingStaffPos->Position() + Vec3(0.5f, 0, 0.5f));
    item->Get<RigidBody>()->SetKinematic(false);
    driver.Use(item, "Pickup");
    driver.WaitUntil("it is in hand", [&] { return HeldObject() == item; });
    driver.Wait(0.5f);
    driver.LookAt("Cart Front");
    return item;
}

}  // namespace pundo
