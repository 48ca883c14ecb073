#include "engine/ui/UiQueries.h"
#include "game/framework/GameManager.h"
#include "support/game/ShoppingTest.h"

namespace pundo {
namespace {

class GrowthPictures : public ShoppingTest {
protected:
    static void Shoot(Driver& driver, const std::string& name) {
        driver.Wait(0.6f);
        driver.Screenshot("growth-" + name);
        for (const VisibleText& text : Ui::VisibleTexts()) EXPECT_FALSE(text.cutOff) << name << ": " << text.text;
    }
};

TEST_F(GrowthPictures, EveryAppOpensFromItsIconWithNoTextCutOff) {
    StartShopping(500000, [](OfflineDataManager& save) { save.businessCurrTierIdx = 2; });
    Driver driver(*this);
    driver.WalkTo("PC");
    driver.LookAt("PC");
    driver.Press("Interact");
    Shoot(driver, "desktop");
    for (const std::string app : {"Blueprint", "Upgrade", "Skill", "Marketing"}) {
        driver.Tap(app + " Icon");
        driver.Wait(0.6f);
        if (driver.SeesText("Tutorial")) driver.TapText("OK");
        Shoot(driver, app);
        driver.Tap("PC Back");
    }
}

TEST_F(GrowthPictures, TheAtmChargesForWholeUnitsOnly) {
    StartShopping(500000, [](OfflineDataManager&) {});
    Driver driver(*this);
    driver.Use("ATM Plot/ATM");
    Shoot(driver, "atm");
    driver.Tap("Buy Material");
    for (const char digit : std::string("250000"))
        driver.Tap(Find("Atm Screen")->FindDescendant(std::string("Key") + digit));
    Shoot(driver, "atm-amount");
    driver.Tap("Trade");
    Shoot(driver, "atm-confirm");
    driver.Tap(Find("Atm Screen/Confirm")->FindDescendant("Yes"));
    driver.Wait(0.5f);
    EXPECT_EQ(GameManager::Instance()->GetCurrency(MoneyType::BuildingMaterial), 2);
    EXPECT_EQ(GameManager::Instance()->GetCurrency(MoneyType::Lp), 300000);
}

}  // namespace
}  // namespace pundo
