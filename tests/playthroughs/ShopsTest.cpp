#include "game/framework/GameInputManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/hands/HeldObject.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/HeardSounds.h"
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

namespace pundo {
namespace {

class CrateShop : public Shops {
protected:
    void OpenTheCounter(Driver& driver) {
        Use(driver, "Crate Counter");
        driver.WaitUntil("the crate shop", [] { return GameUIScreensManager::Instance()->IsCurrent("lootboxScreen"); });
        driver.Wait(0.4f);
    }

    static int BagCount() {
        int count = 0;
        for (const auto& slot : InventoryManager::Instance()->GetListInventory(InventoryTypeEnum::GlobalBag)) {
            if (!slot.IsEmpty()) ++count;
        }
        return count;
    }
};

TEST_F(CrateShop, ACrateTooDearIsRefusedAndOneThatIsPaidForDropsOpensAndStays) {
    StartGame({.money = 999});
    Driver driver(*this);
    OpenTheCounter(driver);
    driver.Screenshot("lootbox-shop");
    driver.Tap("Spin One");
    driver.Wait(0.4f);
    driver.Screenshot("lootbox-confirm");
    driver.Tap("Buy One/Window/Buttons/Yes");
    driver.Wait(0.3f);
    EXPECT_EQ(notices.back(), "popup-no-money");
    EXPECT_EQ(Money(), 999);

    Game().SetCurrency(MoneyType::Lp, 1500);
    const int before = BagCount();
    const HeardSounds heard;
    driver.Tap("Spin One");
    driver.Wait(0.4f);
    driver.Tap("Buy One/Window/Buttons/Yes");
    driver.Wait(1.5f);
    EXPECT_EQ(heard.Count("Buy Lootbox"), 1);
    EXPECT_TRUE(GameInputManager::Instance()->IsInTimelineCutscene());
    driver.Screenshot("lootbox-crate");
    driver.WaitForText("You won", 12);
    driver.Wait(1.8f);
    driver.Screenshot("lootbox-won-one");
    EXPECT_EQ(Money(), 500);
    EXPECT_FALSE(GameInputManager::Instance()->IsInTimelineCutscene());
    driver.Tap("Gained One/Window/Buttons/Yes");
    driver.Wait(0.3f);
    const int after = BagCount();

    SaveAndRestart();
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(BagCount(), after);
    EXPECT_GE(after, before);
}

}  // namespace
}  // namespace pundo
