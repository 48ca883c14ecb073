#include "support/game/KitchenTest.h"

#include "engine/physics/RigidBody.h"
#include "game/player/hands/HeldObject.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {

void KitchenTest::StartKitchen(KitchenStart start) {
    const auto prepare = [start](OfflineDataManager& save) {
        const int units = start.stock;
        save.pundoAssemblingTableData = {units, units, units, units, units, units, units, units, units};
        save.gasSystemData = {0, 20, start.gas};
        save.staffDataList = start.staff;
    };
    if (start.seats > 0) return StartStall(start.seats - 1, {.rank = start.rank, .prepare = prepare});
    StartGame({.rank = start.rank, .prepare = prepare});
    WaitForGroundItems();
}

Ref<SceneObject> KitchenTest::TakeFromTheFloor(Stallkeeper& player, std::string_view id) {
    const Ref<SceneObject> item = Place(id, Kitchen().assemblingStaffPos->Position() + Vec3(0.5f, 0, 0.5f));
    item->Get<RigidBody>()->SetKinematic(false);
    player.PickUp(item);
    if (HeldObject() != item) throw DriverError("something else was picked up");
    player.driver.LookAt("Cart Front");
    return item;
}

}  // namespace pundo
