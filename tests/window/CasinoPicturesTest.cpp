/*
 * Plays three casino tables through their own screens and photographs their stages, most of them
 * in three languages. Chance is kept out where the test depends on it: the deck is stacked, the
 * police are made to come, and the matching pairs are looked up in the cards themselves. Each tap
 * waits until the table is ready, since cards are still moving or turning for a while after the
 * last one. The tables are played in order within a test, and the player leaves one before sitting
 * at the next.
 */
#include "engine/scene/Scenes.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/utility/ProductItemGrid.h"
#include "game/minigames/casino/BlackJack.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/casino/Casiyes.h"
#include "game/minigames/casino/MatchingCards.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

struct CasinoPictures : GameTest {
    // Waits for the picture to settle and takes it, with no text cut off.
    void Shoot(Driver& driver, const std::string& name) {
        WaitForPicture(driver);
        // Taken before the text check, so that the picture is there to look at when the check
        // fails.
        driver.Screenshot("casino-" + name);
        driver.ExpectNoTextCutOff(name);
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
    const auto table = Find<BlackJackMiniGame>("Blackjack Screen");
    WaitForStillPicture(driver, table->Deal()->Object());
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "english"}, {Language::Indonesia, "indonesian"}, {Language::Melayu, "malay"}};
    for (const auto& [language, name] : languages) {
        Save().SetLanguageUsed(language);
        shoot(std::string("blackjack-deal-") + name);
    }
    Save().SetLanguageUsed(Language::English);
    // The deck is fixed because the test counts on losing by standing: it waits for the Lose
    // verdict and taps the button on it.
    table->StackDeck({14, 19, 23, 26});
    driver.Tap("Blackjack Screen/Deal/Buttons/Start");
    // The cards are dealt one by one, and the player's turn begins once the last has come to rest.
    const auto cardsLie = [&] {
        // Reads the slots anew on each call, so cards dealt later are counted too. With no card on
        // the table it is true, which is why the wait for the deal also asks for a table that is
        // not busy and buttons at rest.
        for (const auto& slot : {table->PlayerSlot(), table->BankerSlot()}) {
            for (const auto& card : slot->Cards()) {
                if (!NothingMovesWithin(card->Object())) return false;
            }
        }
        return true;
    };
    driver.WaitUntil("the hand is dealt",
                     [&] { return !table->Busy() && IsAtRest(table->ButtonPanel()) && cardsLie(); });
    WaitForStillPicture(driver, "Blackjack Screen");
    shoot("blackjack-hand");
    driver.Tap("Blackjack Screen/Play/Buttons/Stand");
    WaitForStillPicture(driver, "Blackjack Screen/Verdicts/Lose");
    // The verdict can be still while cards are on their way, so they are waited for apart from it.
    driver.WaitUntil("the banker's cards lie", cardsLie);
    for (const auto& [language, name] : languages) {
        Save().SetLanguageUsed(language);
        shoot(std::string("blackjack-verdict-") + name);
    }

    // The police come after this hand, and the player stands outside under their notice.
    Save().SetLanguageUsed(Language::English);
    // Raised only now, after the verdict pictures, and before the tap on OK. The wait below needs
    // the raid, for it ends only when the player stands at the raid's exit.
    CasinoManager::Existing()->chancePolice = {{100}};
    driver.Tap("Blackjack Screen/Verdicts/Lose/OK");
    driver.WaitUntil("outside",
                     [&] { return FlatDistance(FindPlayerBody()->Position(), Find("Raid Exit")->Position()) < 0.6f; });
    for (const auto& [language, name] : languages) {
        Save().SetLanguageUsed(language);
        shoot(std::string("raid-") + name);
    }
}

// The card pick and the matching cards, each from its menu to its payout, in each language.
TEST_F(CasinoPictures, TheCardPickAndTheMatchingCardsInEveryLanguage) {
    StartGame({.money = 100000});
    DayNightManager::Instance()->timeOfDay = 20;
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto shoot = [&](const std::string& name) { Shoot(driver, name); };
    const auto inEveryLanguage = [&](const std::string& name) {
        InEveryLanguage([&](Language, const std::string& suffix) { shoot(name + "-" + suffix); });
    };
    player.SitAtCasinoTable("Card Pick");
    WaitForStillPicture(driver, "Card Pick Screen/Menu/Window");
    inEveryLanguage("pick-menu");
    // Start is held back until a rewarded advert can be shown, so the round does not begin while
    // the service is still getting one ready.
    driver.WaitUntil("an advert is ready", [] { return Services::Adverts().CanShow(AdvertKind::Rewarded); });
    driver.Tap("Card Pick Screen/Menu/Window/Start");
    const auto pick = Find<CasiyesMiniGame>("Card Pick Screen");
    driver.WaitUntil(
        "the cards are laid", [&] { return pick->CanClick(); }, 45);
    shoot("pick-cards");
    // Any card would do here, as the test waits for the payout window and does not check the
    // amount.
    driver.Tap(pick->Cards()[0]->Object());
    WaitForStillPicture(driver, "Card Pick Screen/Paid/Window");
    inEveryLanguage("pick-paid");
    driver.Tap("Card Pick Screen/Paid/Window/OK");
    // The menu has to be back and at rest before the player gets up from the table.
    driver.WaitUntil("the table's menu is back", [&] { return IsAtRest(Find("Card Pick Screen/Menu/Window/Start")); });
    player.LeaveCasinoTable("Card Pick");

    player.SitAtCasinoTable("Matching");
    WaitForStillPicture(driver, "Matching Screen/Menu/Window");
    inEveryLanguage("matching-menu");
    driver.Tap("Matching Screen/Menu/Window/Levels/Medium");
    driver.Tap("Matching Screen/Menu/Window/Start");
    const auto matching = Find<MatchingCardMiniGame>("Matching Screen");
    // Each turned card holds the next click back a moment.
    const auto takesAClick = [&] {
        driver.WaitUntil(
            "the table takes a click", [&] { return matching->CanClick(); }, 3);
    };
    takesAClick();
    // Card 0 is turned by a real tap and stays face up for the picture of the board; the loop
    // below starts from that state.
    driver.Tap(matching->Cards()[0]->Object());
    WaitForStillPicture(driver, matching->Board()->Object());
    shoot("matching-board");
    // Goes through the twelve cards and turns each with its partner. If cards 0 and 7 share an
    // index, the round for 0 matches both, and the round for 7 is skipped.
    for (int i = 0; i < 12; ++i) {
        const auto card = matching->Cards()[i];
        if (card->IsMatched()) continue;
        // Looking ahead is enough, since the cards before i have been matched by the time it is
        // reached.
        for (int j = i + 1; j < 12; ++j) {
            if (matching->Cards()[j]->Index() != card->Index()) continue;
            // Card 0 is already face up from the tap above, so it is not pressed again and only
            // its partner is.
            if (card->state == MatchCardObject::CardState::Back) matching->Cards()[i]->Press();
            // Pressing the partner too soon would be lost, as a turned card holds back the next
            // click.
            takesAClick();
            matching->Cards()[j]->Press();
            takesAClick();
            break;
        }
    }
    WaitForStillPicture(driver, matching->WinPanel());
    inEveryLanguage("matching-won");
}

}  // namespace
}  // namespace pundo
