#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "game/framework/GameInputManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/tools/ToolsManager.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {

// The real player in the real town, with short ways to set a situation up.
class PlayerTest : public GameTest {
protected:
    static PlayerScript& Hub() { return *PlayerScript::Existing(); }
    static PickupPlaceScript& Held() { return *Hub().pickupScript; }
    static Ref<BuildItem> Item(std::string_view id) { return DataManager::Instance()->GetBuildItemData(id); }

    // A point on the line of sight.
    static Vec3 Ahead(float metres) { return Held().LookRay().At(metres); }

    void Stand(Vec3 feet, float yaw = 0, float pitch = 0) {
        Hub().TeleportPlayer(feet, {pitch, yaw, 0}, true, true);
        WaitForHands();
    }

    // An empty stretch of the main street.
    void StandInTheStreet() { Stand({16, 0, 0}, 90); }

    void WaitForHands() {
        Step(2);
        ASSERT_TRUE(WaitUntil([] { return Hub().CanHandsAct(); }, 3));
    }

    // Builds an object, written as the inside of a YAML map, that far along the line of sight.
    Ref<SceneObject> BuildAhead(const std::string& fields, float metres = 2) {
        const Vec3 at = Ahead(metres);
        const Ref<SceneObject> object = Build(fmt::format("{{at: [{}, {}, {}], {}}}", at.x, at.y, at.z, fields));
        Step(2);
        return object;
    }

    void Give(std::string_view itemID) {
        WaitForHands();
        ASSERT_TRUE(Held().AddObjectToHand(PlacedObjectStorage::Spawn(*Item(itemID), Ahead(1))));
        WaitForHands();
    }

    void TakeTool(ToolTypeEnum tool) {
        WaitForHands();
        Held().TrySwitchItem(ToolsManager::Instance()->GetToolContainer(tool)->slotIdx, true);
        WaitForHands();
    }

    // After a feature is bought on the PC: sees through what its purchase shows, pictured once the view has arrived,
    // back to the desk with the hands free and past any tip.
    void WatchWhatThePurchaseShows(Stallkeeper& player, std::string_view picture) {
        player.driver.WaitUntil(
            "the purchase shows what it built", [] { return GameInputManager::Instance()->IsInCutscene(); }, 5);
        player.driver.WaitUntil(
            "the view has arrived", [] { return IsViewSettled() && IsFadeOver(); }, 5);
        player.driver.Screenshot(picture);
        player.LeaveTheCutscene();
        WaitForHands();
        player.ReadTips();
    }
};

}  // namespace pundo
