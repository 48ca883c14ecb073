#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Language.h"
#include "game/staff/StaffManager.h"
#include "support/game/ShoppingTest.h"

namespace pundo {
namespace {

using StaffPictures = ShoppingTest;

// A locked, a hired and an upgraded member, in each language, hired and upgraded by the app's own buttons.
TEST_F(StaffPictures, TheStaffAppHiresAndUpgradesInEveryLanguageWithNoTextCutOff) {
    StartGame({.money = 2'000'000, .rank = 3});
    Driver driver(*this);
    const auto shoot = [&](const std::string& name) {
        driver.Wait(0.6f);
        driver.Screenshot("staff-app-" + name);
        for (const VisibleText& text : Ui::VisibleTexts()) EXPECT_FALSE(text.cutOff) << name << ": " << text.text;
    };
    driver.WalkTo("PC");
    driver.LookAt("PC");
    driver.Press("Interact");
    driver.Wait(0.6f);
    driver.Tap("Staff Icon");
    if (driver.SeesText("Tutorial")) driver.TapText("OK");
    // The cook comes with Bu Sari's favour, and is not for sale.
    driver.Tap(Part({"Staff App", "cook-staff"}));
    shoot("locked");
    EXPECT_FALSE(driver.SeesText("Hire Lp"));
    driver.Tap(Part({"Staff App", "restocker-staff"}));
    driver.Tap(Part({"Staff Hire", "Hire"}));
    shoot("hire-confirm");
    driver.Tap(Part({"Staff Confirm", "Yes"}));
    EXPECT_TRUE(StaffManager::Existing()->IsStaffUnlocked("restocker-staff"));
    shoot("hired");
    driver.Tap(Part({"Staff Basic", "Upgrade"}));
    driver.Tap(Part({"Staff Confirm", "Yes"}));
    for (const auto& [language, name] :
         {std::pair(Language::English, "english"), {Language::Indonesia, "indonesian"}, {Language::Melayu, "malay"}}) {
        Save().SetLanguageUsed(language);
        shoot("upgraded-" + std::string(name));
    }
    Save().SetLanguageUsed(Language::English);
    driver.Tap(Part({"Staff App", "server-staff"}));
    shoot("server");
}

}  // namespace
}  // namespace pundo
