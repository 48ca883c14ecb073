/*
 * Goes through the phone's apps by tapping and takes a screenshot of each page. Both tests hand a
 * visit function of their own to VisitTheFirstApps, which knows just the taps and the names; the
 * one shoots at once, the other first lets the picture settle and looks for text that is cut off.
 * The taps carry on from the page that the last visit left open, so a visit cannot be moved or
 * dropped without mending the taps of the next.
 */
#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Localize.h"
#include "game/progression/Ledger.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/ui/notices/Notices.h"
#include "support/game/PhoneTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using PhonePicturesTest = PhoneTest;

using Visit = std::function<void(std::initializer_list<std::string_view>, const std::string&)>;

// From the home screen through the apps that every sitting pictures, to the codes app.
void VisitTheFirstApps(const Visit& visit) {
    visit({}, "home");
    visit({"Weather Tile"}, "weather");
    visit({"Phone Back", "Chat Tile", "General Chat"}, "chat");
    // The chat was entered two pages deep, the app and then General Chat, so it takes two steps
    // back to reach the tiles.
    visit({"Phone Back", "Phone Back", "Quest Tile"}, "quests");
    visit({"Tutorial Choice"}, "tutorials");
    visit({"Phone Back", "Phone Back", "Code Tile"}, "codes");
}

TEST_F(PhonePicturesTest, EveryApp) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto visit = [&](std::initializer_list<std::string_view> taps, const std::string& picture) {
        player.TapOnPhone(taps);
        driver.Screenshot("phone-" + picture);
    };
    Notify("redeem_fail_reason_3", {.messageIcon = "🎒", .type = PopUpType::Warning});
    EarnNextRank();
    driver.WalkTo(Vec3(-7, 0, 4), 0.5f);
    driver.LookAt("Lucky Poster/Sheet");
    player.TakeOutPhone();
    VisitTheFirstApps(visit);
    player.Redeem("BAKSOENAK");
    player.AwaitOnPhone("Next Reward");
    visit({}, "reward");
    player.TapOnPhone({"Next Reward", "Reward OK"});
    // The same code a second time, for the picture of a refusal.
    player.Redeem("BAKSOENAK");
    visit({}, "code-refused");

    player.TapOnPhone({"Phone Back", "Phone Back", "Challenge Tile", "Rank Choice"});
    driver.TapText(Localize("challenge-rank-header", {{"{value}", 1}}));
    visit({}, "rank");
    driver.TapText(Localize("questlog-claim"));
    player.AwaitOnPhone("Rank Up OK");
    visit({}, "rank-up");

    Ledger::AddStat(BusinessStatTypeEnum::CurrentDay, 9);
    const auto dailies = DailyChallengeManager::Instance();
    dailies->ResetChallenges(false);
    // The objective is read after the reset, so that the progress goes to a challenge on the new
    // list.
    dailies->AddChallengeProgress(dailies->ActiveChallenges().at(0).objective, 10000000);
    // The rank-up panel is still open from the last picture and is answered before the steps back.
    visit({"Rank Up OK", "Phone Back", "Phone Back", "Challenge Tile", "Daily Choice"}, "daily");

    visit({"Phone Back", "Phone Back", "Call Tile", "Contact 0"}, "keypad");
    visit({"Dial"}, "dialing");
    driver.WaitForText("Hello");
    // The text is whole from the first frame while its letters are still being typed out, so
    // seeing it does not mean that the line is finished.
    driver.WaitUntil("the line is typed", IsLineShown);
    WaitForPicture(driver);
    visit({}, "call");
}

// Every app's first page in Indonesian and in Malay (the longest words), measured and pictured.
TEST_F(PhonePicturesTest, EveryAppFitsInIndonesianAndMalay) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    // Held by reference in visit, so that each round's language gets into the names of its
    // pictures.
    std::string prefix;
    const auto visit = [&](std::initializer_list<std::string_view> taps, const std::string& picture) {
        player.TapOnPhone(taps);
        WaitForPicture(driver);
        driver.ExpectNoTextCutOff(picture);
        driver.Screenshot(prefix + picture);
    };
    player.TakeOutPhone();
    for (const auto& [language, name] : {std::pair(Language::Indonesia, "indonesian"), {Language::Melayu, "malay"}}) {
        Save().SetLanguageUsed(language);
        prefix = fmt::format("phone-{}-", name);
        VisitTheFirstApps(visit);
        visit({"Phone Back", "Challenge Tile"}, "challenges");
        visit({"Phone Back", "Call Tile"}, "call");
        // Back to the home screen, which the next round pictures first, without a tap.
        player.TapOnPhone({"Phone Back"});
    }
}

}  // namespace
}  // namespace pundo
