#pragma once

#include "engine/scene/SceneObject.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/devices/pc/PcOpScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {

// The real game, with short ways to the PC's buttons and to the crates in the yard.
class ShoppingTest : public GameTest {
protected:
    // Past the lesson on buying a chair, so that the PC opens at once and all of it can be pressed.
    void Complete(GameStart& start) override {
        start.claimed.insert(start.claimed.begin(), {"tutor-beli-kursi-1", "tutor-beli-kursi-2"});
    }

    static DeliverySystem& Deliveries() { return *DeliverySystem::Existing(); }

    static std::vector<Ref<DeliveryCrate>> Crates() {
        std::vector<Ref<DeliveryCrate>> crates;
        for (const DeliveryOrderPtr& order : Deliveries().Orders()) {
            if (order->spawnedCrate) crates.push_back(order->spawnedCrate);
        }
        return crates;
    }

    // Follows names downwards, each at any depth: Part({"DIY App", "stool-red", "Add"}).
    Ref<SceneObject> Part(std::initializer_list<std::string_view> names) const {
        Ref<SceneObject> object = Find("PC Desktop");
        for (const std::string_view name : names) object = object->FindDescendant(name);
        return object;
    }

    // Without the walk there.
    void SitAtPc() {
        Find<PcOpScript>("PC")->Interacted();
        Step(2);
    }

    // An app of the desktop opened as its icon opens it, once it has come in: OpenPcApp<StaffUIScreen>("pc-app-staff").
    template <class App>
    Ref<App> OpenPcApp(std::string_view id) {
        SitAtPc();
        EXPECT_TRUE(GameUIScreensManager::Instance()->Open(id)) << id;
        EXPECT_TRUE(WaitUntil(IsScreenSettled, 3)) << id << " comes in";
        return GameUIScreensManager::Instance()->Screen<App>(id);
    }

    // From the cards of an open shop to its confirmation or its refusal.
    void CheckOut(Driver& driver, std::string_view app) {
        driver.Tap(Part({app, "Cart Button"}));
        driver.Tap(Part({app, "Checkout"}));
        const auto isOpen = [&](std::string_view panel) {
            const Ref<SceneObject> object = Part({app, panel});
            return object && object->IsActive();
        };
        driver.WaitUntil(
            "the order is to be confirmed, or is refused",
            [&] { return isOpen("Confirm Order") || isOpen("No Money"); }, 2);
    }

    void Buy(Driver& driver, std::string_view app) {
        CheckOut(driver, app);
        const Ref<SceneObject> confirm = Part({app, "Confirm Order"});
        driver.Tap(Part({app, "Confirm Order", "Yes"}));
        driver.WaitUntil(
            "the order is placed", [&] { return !confirm->IsActive(); }, 2);
    }
};

}  // namespace pundo
