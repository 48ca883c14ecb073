#include "engine/ui/UiQueries.h"
#include "game/framework/GameManager.h"
#include "game/progression/rating/BusinessRatingSystem.h"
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

TEST_F(GrowthPictures, AStarredStallHiresAdvertisingForASpotAndATime) {
    StartShopping(500000, [](OfflineDataManager& save) { save.businessCurrTierIdx = 2; });
    const auto rating = BusinessRatingSystem::Instance();
    rating->IncreaseRating(rating->StarMilestoneList().at(2));
    Driver driver(*this);
    driver.Use("PC");
    driver.Tap("Marketing Icon");
    driver.Wait(0.6f);
    if (driver.SeesText("Tutorial")) driver.TapText("OK");
    Shoot(driver, "marketing-offers");
    driver.Tap(Find("Marketing App")->FindDescendant("Hire"));
    Shoot(driver, "marketing-spots");
    driver.Tap("Spot A");
    Shoot(driver, "marketing-how-long");
    driver.Tap(Find("Spot Details")->FindDescendant("ThreeDays")->FindChild("Hire"));
    Shoot(driver, "marketing-confirm");
    driver.Tap(Find("Marketing App/Confirm")->FindDescendant("Yes"));
    driver.Wait(2);
    Shoot(driver, "marketing-cutscene");
    driver.Wait(15);
    Shoot(driver, "marketing-done");
    EXPECT_LT(GameManager::Instance()->GetCurrency(MoneyType::Lp), 500000);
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
