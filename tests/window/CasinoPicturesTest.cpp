#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/minigames/casino/BlackJack.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/casino/Casiyes.h"
#include "game/minigames/casino/MatchingCards.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

struct CasinoPictures : GameTest {
    // Waits for the screen to settle and takes it, with no text cut off.
    void Shoot(Driver& driver, const std::string& name) {
        driver.Wait(0.6f);
        driver.Screenshot("casino-" + name);
        for (const VisibleText& text : Ui::VisibleTexts()) EXPECT_FALSE(text.cutOff) << name << ": " << text.text;
    }
};

// The casino at night, and a hand of blackjack played by its buttons, in each language.
TEST_F(CasinoPictures, TheBlackjackTableDealsAndSettlesInEveryLanguage) {
    StartGame({.money = 50000});
    DayNightManager::Instance()->timeOfDay = 20;
    Driver driver(*this);
    const auto shoot = [&](const std::string& name) { Shoot(driver, name); };
    driver.WalkTo("Casino Plot", 3);
    driver.LookAt("Casino Door");
    shoot("door");
    driver.WalkTo("Blackjack Table/Seat", 1);
    driver.Use("Blackjack Table/Seat");
    driver.Wait(1.5f);
    const auto table = Find<BlackJackMiniGame>("Blackjack Screen");
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "english"}, {Language::Indonesia, "indonesian"}, {Language::Melayu, "malay"}};
    for (const auto& [language, name] : languages) {
        Save().SetLanguageUsed(language);
        shoot(std::string("blackjack-deal-") + name);
    }
    Save().SetLanguageUsed(Language::English);
    table->StackDeck({14, 19, 23, 26});
    driver.Tap("Blackjack Screen/Deal/Buttons/Start");
    driver.Wait(3.5f);
    shoot("blackjack-hand");
    driver.Tap("Blackjack Screen/Play/Buttons/Stand");
    driver.Wait(2.5f);
    for (const auto& [language, name] : languages) {
        Save().SetLanguageUsed(language);
        shoot(std::string("blackjack-verdict-") + name);
    }

    // The police come after this hand, and the player stands outside under their notice.
    Save().SetLanguageUsed(Language::English);
    CasinoManager::Existing()->chancePolice = {{100}};
    driver.Tap("Blackjack Screen/Verdicts/Lose/OK");
    driver.WaitUntil("outside",
                     [&] { return FlatDistance(FindPlayerBody()->Position(), Find("Raid Exit")->Position()) < 0.6f; });
    driver.Wait(0.6f);
    for (const auto& [language, name] : languages) {
        Save().SetLanguageUsed(language);
        shoot(std::string("raid-") + name);
    }
}

// The card pick and the matching cards, each from its menu to its payout, in each language.
TEST_F(CasinoPictures, TheCardPickAndTheMatchingCardsInEveryLanguage) {
    StartGame({.money = 100000});
    DayNightManager::Instance()->timeOfDay = 20;
    Driver driver(*this);
    const auto shoot = [&](const std::string& name) { Shoot(driver, name); };
    const auto inEveryLanguage = [&](const std::string& name) {
        for (const auto& [language, suffix] : {std::pair(Language::English, "english"),
                                               {Language::Indonesia, "indonesian"},
                                               {Language::Melayu, "malay"}}) {
            Save().SetLanguageUsed(language);
            shoot(name + "-" + suffix);
        }
        Save().SetLanguageUsed(Language::English);
    };
    driver.Wait(1);
    driver.WalkTo("Card Pick Table/Seat", 1);
    driver.Use("Card Pick Table/Seat");
    driver.Wait(1.5f);
    inEveryLanguage("pick-menu");
    driver.WaitUntil("an advert is ready", [] { return Services::Adverts().CanShow(AdvertKind::Rewarded); });
    driver.Tap("Card Pick Screen/Menu/Window/Start");
    const auto pick = Find<CasiyesMiniGame>("Card Pick Screen");
    driver.WaitUntil(
        "the cards are laid", [&] { return pick->CanClick(); }, 45);
    shoot("pick-cards");
    driver.Tap(pick->Cards()[0]->Object());
    driver.Wait(1);
    inEveryLanguage("pick-paid");
    driver.Tap("Card Pick Screen/Paid/Window/OK");
    driver.Wait(1.5f);
    driver.Tap("Leave Card Pick");
    driver.Wait(1.5f);

    driver.WalkTo("Matching Table/Seat", 1);
    driver.Use("Matching Table/Seat");
    driver.Wait(1.5f);
    inEveryLanguage("matching-menu");
    driver.Tap("Matching Screen/Menu/Window/Levels/Medium");
    driver.Tap("Matching Screen/Menu/Window/Start");
    driver.Wait(0.5f);
    const auto matching = Find<MatchingCardMiniGame>("Matching Screen");
    driver.Tap(matching->Cards()[0]->Object());
    driver.Wait(0.3f);
    shoot("matching-board");
    for (int i = 0; i < 12; ++i) {
        const auto card = matching->Cards()[i];
        if (card->IsMatched()) continue;
        for (int j = i + 1; j < 12; ++j) {
            if (matching->Cards()[j]->Index() != card->Index()) continue;
            if (card->state == MatchCardObject::CardState::Back) matching->Cards()[i]->Press();
            driver.Wait(0.15f);
            matching->Cards()[j]->Press();
            driver.Wait(0.3f);
            break;
        }
    }
    driver.Wait(0.5f);
    inEveryLanguage("matching-won");
}

}  // namespace
}  // namespace pundo
