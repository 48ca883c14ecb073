#include "game/items/inventory/InventoryManager.h"
#include "game/player/hands/HeldObject.h"
#include "game/save/OfflineDataManager.h"
#include "support/driver/Driver.h"
#include "support/game/ItemsTest.h"

namespace pundo {
namespace {

class Shops : public ItemsTest {
protected:
    static void Use(Driver& driver, const Target& target) {
        driver.WalkTo(target, 1.3f);
        driver.LookAt(target);
        driver.Wait(0.3f);
        driver.Press("Interact");
        driver.Wait(0.5f);
    }
};

TEST_F(Shops, AtTheFleaStandTheDecorIsBoughtTheLampsUnlockedAndWhatIsHeldSold) {
    StartGame({.money = 60000});
    Driver driver(*this);
    Use(driver, "Flea Stand/Palm");
    EXPECT_EQ(Inventory().GetItemStock("potted-palm", InventoryTypeEnum::GlobalBag), 1);
    EXPECT_EQ(Money(), 30000);
    driver.Screenshot("flea-stand");

    Use(driver, "Festoon Box");
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(Find("Stall Festoon")->IsActive());
    EXPECT_FALSE(Find("Festoon Box")->IsActiveSelf());

    Hold("empty-bottle");
    Use(driver, "Junk Basket");
    EXPECT_FALSE(HeldObject());
    EXPECT_EQ(Money(), 5500);
    EXPECT_EQ(notices.back(), "popup-sold-item");

    Use(driver, "Flea Stand/Teapot");
    EXPECT_EQ(notices.back(), "popup-no-money");
    EXPECT_EQ(Money(), 5500);

    SaveAndRestart();
    EXPECT_TRUE(Find("Stall Festoon")->IsActive()) << "the lamps stay bought";
    EXPECT_EQ(Money(), 5500);
}

}  // namespace
}  // namespace pundo
