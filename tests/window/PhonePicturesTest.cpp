#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Localize.h"
#include "game/progression/Ledger.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/ui/notices/Notices.h"
#include "support/game/PhoneTest.h"

namespace pundo {
namespace {

using PhonePicturesTest = PhoneTest;

TEST_F(PhonePicturesTest, EveryApp) {
    StartGame();
    Driver player(*this);
    const auto visit = [&](std::initializer_list<std::string> taps, const std::string& picture) {
        Tap(player, taps);
        player.Screenshot("phone-" + picture);
    };
    Notify("redeem_fail_reason_3", {.messageIcon = "🎒", .type = PopUpType::Warning});
    EarnNextRank();
    player.WalkTo(Vec3(-7, 0, 4), 0.5f);
    player.LookAt("Lucky Poster/Sheet");
    TakeOut(player);
    visit({}, "home");
    visit({"Weather Tile"}, "weather");
    visit({"Phone Back", "Chat Tile", "General Chat"}, "chat");
    visit({"Phone Back", "Phone Back", "Quest Tile"}, "quests");
    visit({"Tutorial Choice"}, "tutorials");

    visit({"Phone Back", "Phone Back", "Code Tile"}, "codes");
    Redeem(player, "BAKSOENAK");
    AwaitButton(player, "Next Reward");
    visit({}, "reward");
    Tap(player, {"Next Reward", "Reward OK"});
    Redeem(player, "BAKSOENAK");
    visit({}, "code-refused");

    Tap(player, {"Phone Back", "Phone Back", "Challenge Tile", "Rank Choice"});
    player.TapText(Localize("challenge-rank-header", {{"{value}", 1}}));
    visit({}, "rank");
    player.TapText(Localize("questlog-claim"));
    AwaitButton(player, "Rank Up OK");
    visit({}, "rank-up");

    Ledger::AddStat(BusinessStatTypeEnum::CurrentDay, 9);
    const auto dailies = DailyChallengeManager::Instance();
    dailies->ResetChallenges(false);
    dailies->AddChallengeProgress(dailies->ActiveChallenges().at(0).objective, 10000000);
    visit({"Rank Up OK", "Phone Back", "Phone Back", "Challenge Tile", "Daily Choice"}, "daily");

    visit({"Phone Back", "Phone Back", "Call Tile", "Contact 0"}, "keypad");
    visit({"Dial"}, "dialing");
    player.WaitForText("Hello");
    player.Wait(1.5f);
    visit({}, "call");
}

// Malay has the longest words: every app's first page in it, measured and pictured.
TEST_F(PhonePicturesTest, EveryAppFitsInMalay) {
    StartGame();
    Save().SetLanguageUsed(Language::Melayu);
    Driver player(*this);
    const auto visit = [&](std::initializer_list<std::string> taps, const std::string& picture) {
        Tap(player, taps);
        player.Wait(0.5f);
        for (const VisibleText& text : Ui::VisibleTexts()) EXPECT_FALSE(text.cutOff) << picture << ": " << text.text;
        player.Screenshot("phone-malay-" + picture);
    };
    TakeOut(player);
    visit({}, "home");
    visit({"Weather Tile"}, "weather");
    visit({"Phone Back", "Chat Tile", "General Chat"}, "chat");
    visit({"Phone Back", "Phone Back", "Quest Tile"}, "quests");
    visit({"Tutorial Choice"}, "tutorials");
    visit({"Phone Back", "Phone Back", "Code Tile"}, "codes");
    visit({"Phone Back", "Challenge Tile"}, "challenges");
    visit({"Phone Back", "Call Tile"}, "call");
}

}  // namespace
}  // namespace pundo
