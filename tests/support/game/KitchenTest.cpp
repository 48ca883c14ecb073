/*
 * Fills in stock and gas for a start that leaves them unset, and lets the player take an item off
 * the floor and face the cart again.
 */
#include "support/game/KitchenTest.h"

#include "engine/physics/RigidBody.h"
#include "game/player/hands/HeldObject.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {

void KitchenTest::Complete(GameStart& start) {
    if (!start.stock) start.stock = 10;
    if (!start.gas) start.gas = 20;
}

Ref<SceneObject> KitchenTest::TakeFromTheFloor(Stallkeeper& player, std::string_view id) {
    const Ref<SceneObject> item = Place(id, Kitchen().assemblingStaffPos->Position() + Vec3(0.5f, 0, 0.5f));
    // From here on physics moves the item.
    item->Get<RigidBody>()->SetKinematic(false);
    player.PickUp(item);
    if (HeldObject() != item) throw DriverError("something else was picked up");
    player.driver.LookAt("Cart Front");
    return item;
}

}  // namespace pundo
