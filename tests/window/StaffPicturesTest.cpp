#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Language.h"
#include "game/staff/StaffManager.h"
#include "game/staff/app/StaffUIScreen.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using StaffPictures = ShoppingTest;

// A locked, a hired and an upgraded member, in each language, hired and upgraded by the app's own buttons.
TEST_F(StaffPictures, TheStaffAppHiresAndUpgradesInEveryLanguageWithNoTextCutOff) {
    StartGame({.money = 2'000'000, .rank = 3});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto shoot = [&](const std::string& name) {
        WaitForPicture(driver);
        driver.Screenshot("staff-app-" + name);
        driver.ExpectNoTextCutOff(name);
    };
    // The list's names keep one size whatever the length of the description under them.
    const auto expectWholeNames = [](const std::string& suffix) {
        for (const Ref<StaffUIGrid>& row : Scenes::FindAll<StaffUIGrid>()) {
            const auto name = row->Object()->FindChild("Words/Label")->Get<Text>();
            EXPECT_EQ(name->ShownFontSize(), name->FontSize()) << row->StaffID() << " in " << suffix;
        }
    };
    const auto shootEach = [&](const std::string& name) {
        InEveryLanguage([&](Language, const std::string& suffix) {
            shoot(name + "-" + suffix);
            expectWholeNames(suffix);
        });
    };
    player.UsePc();
    WaitForPicture(driver);
    driver.Tap("Staff Icon");
    player.ReadTips();
    // The cook comes with Bu Sari's favour, and is not for sale.
    driver.Tap(Part({"Staff App", "cook-staff"}));
    shootEach("locked");
    EXPECT_FALSE(driver.SeesText("Hire Lp"));
    driver.Tap(Part({"Staff App", "restocker-staff"}));
    // The question names the member in the language it is asked in: it is asked again in each, and refused but last.
    InEveryLanguage([&](Language language, const std::string& suffix) {
        driver.WaitForStillTexts();
        driver.Tap(Part({"Staff Hire", "Hire"}));
        shoot("hire-confirm-" + suffix);
        if (language != Language::Melayu) {
            driver.Tap(Part({"Staff Confirm", "No"}));
            driver.WaitUntil("the question has closed", IsPictureSettled);
        }
    });
    driver.Tap(Part({"Staff Confirm", "Yes"}));
    EXPECT_TRUE(StaffManager::Existing()->IsStaffUnlocked("restocker-staff"));
    shoot("hired");
    driver.Tap(Part({"Staff Basic", "Upgrade"}));
    driver.Tap(Part({"Staff Confirm", "Yes"}));
    shootEach("upgraded");
    driver.Tap(Part({"Staff App", "server-staff"}));
    shoot("server");
}

}  // namespace
}  // namespace pundo
