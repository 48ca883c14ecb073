#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/data/ProjectFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/minigames/market/MarketMenus.h"
#include "game/rewards/claim/ClaimRewardScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/ScreenOpening.h"
#include "support/driver/Driver.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// The pieces of English of at least two words that a language writes otherwise, nowhere using the same words: a text
// on the screen that holds one, or is one of the table's English texts whole, was left in English.
class EnglishLeft {
public:
    explicit EnglishLeft(Language language) {
        std::ifstream file(ProjectFolder() / "Resources" / (std::string(LanguageLibraryManager::kTablePath) + ".json"));
        const nlohmann::json sheets = nlohmann::json::parse(file);
        const char* column = language == Language::Indonesia ? "Indonesia" : "Melayu";
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& [sheet, entries] : sheets.items()) {
            if (!entries.is_array()) continue;
            for (const auto& row : entries) {
                if (!row.contains("English") || !row.contains(column)) continue;
                rows.emplace_back(row["English"], row[column]);
                written += rows.back().second + "\n";
            }
        }
        for (const std::string& word : Words(written)) writtenWords.insert(word);
        for (const auto& [english, other] : rows) {
            if (english == other) continue;
            if (english.find_first_of("{<[") == std::string::npos && english.size() >= 3) whole.push_back(english);
            // A text of one word, such as a month's name, may stand within another.
            const std::vector<std::string> words = Words(english);
            if (words.size() == 1 && words.front().size() >= 4 && !writtenWords.contains(words.front()))
                singleWords.insert(words.front());
            std::string piece;
            int depth = 0;
            const auto cut = [&] {
                while (!piece.empty() && piece.back() == ' ') piece.pop_back();
                while (!piece.empty() && piece.front() == ' ') piece.erase(0, 1);
                if (piece.size() >= 7 && piece.find(' ') != std::string::npos &&
                    written.find(piece) == std::string::npos)
                    pieces.push_back(piece);
                piece.clear();
            };
            for (const char c : english) {
                if (c == '{' || c == '<' || c == '[') {
                    cut();
                    ++depth;
                } else if (c == '}' || c == '>' || c == ']') {
                    depth = std::max(0, depth - 1);
                } else if (std::string_view("\n.,!?:;\"()").find(c) != std::string_view::npos) {
                    cut();
                } else if (!depth) {
                    piece += c;
                }
            }
            cut();
        }
    }

    // Each text on the screen that is still in English, with where it stands.
    std::vector<std::string> OnScreen() const {
        std::vector<std::string> left;
        for (const VisibleText& text : Ui::VisibleTexts()) {
            const bool isWhole =
                written.find(text.text) == std::string::npos && std::ranges::find(whole, text.text) != whole.end();
            const bool holdsPiece = std::ranges::any_of(
                pieces, [&](const std::string& piece) { return text.text.find(piece) != std::string::npos; });
            const bool holdsWord = std::ranges::any_of(Words(text.text), [&](const std::string& word) {
                return singleWords.contains(word) && !writtenWords.contains(word);
            });
            if (isWhole || holdsPiece || holdsWord)
                left.push_back(fmt::format("{}: '{}'", text.component->Object()->Path(), text.text));
        }
        return left;
    }

private:
    // Runs of letters.
    static std::vector<std::string> Words(std::string_view text) {
        std::vector<std::string> words;
        std::string word;
        for (const char c : text) {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                word += c;
            } else if (!word.empty()) {
                words.push_back(std::exchange(word, {}));
            }
        }
        if (!word.empty()) words.push_back(word);
        return words;
    }

    std::string written;  // every text of the language, one a line
    std::set<std::string> writtenWords;
    std::set<std::string> singleWords;
    std::vector<std::string> whole;
    std::vector<std::string> pieces;
};

class LanguageChange : public ShoppingTest {
protected:
    // Its words are written, and stand still.
    void AwaitTexts() { Driver(*this).WaitForStillTexts(); }
    static void CloseEverything() {
        const auto screens = GameUIScreensManager::Instance();
        for (int open = 0; open < 3 && screens->IsScreenOpen(); ++open) screens->CloseCurrOpenedScreen();
    }
};

// Every screen of the town, opened in English: the language changed while it stands open, or while it is shut and
// then it is opened again, leaves no English on the screen.
TEST_F(LanguageChange, EveryScreenFollowsIt) {
    StartGame({.money = 5000000, .rank = 7});
    const EnglishLeft indonesian(Language::Indonesia);
    const EnglishLeft malay(Language::Melayu);
    const auto screens = GameUIScreensManager::Instance();
    int opened = 0;
    for (const Ref<ScreenOpening>& opening : Scenes::FindAll<ScreenOpening>(Search::WithInactive)) {
        if (opening->host == ScreenHost::Phone) continue;  // only with the phone out
        for (const bool reopened : {false, true}) {
            Save().SetLanguageUsed(Language::English);
            if (opening->host == ScreenHost::Pc) SitAtPc();
            ASSERT_TRUE(screens->Open(opening->id)) << opening->id;
            AwaitTexts();
            const Language language = reopened ? Language::Melayu : Language::Indonesia;
            if (reopened) {
                opening->Screen()->CloseUI();
                CloseEverything();
                ASSERT_TRUE(WaitUntil([&] { return !screens->IsScreenOpen(); }, 5)) << opening->id;
                Save().SetLanguageUsed(language);
                if (opening->host == ScreenHost::Pc) SitAtPc();
                ASSERT_TRUE(screens->Open(opening->id)) << opening->id;
                AwaitTexts();
            } else {
                Save().SetLanguageUsed(language);
                Step(3);
            }
            EXPECT_THAT((reopened ? malay : indonesian).OnScreen(), testing::IsEmpty())
                << opening->id << (reopened ? " opened again" : " kept open");
            opening->Screen()->CloseUI();
            CloseEverything();
            ASSERT_TRUE(WaitUntil([&] { return !screens->IsScreenOpen(); }, 5)) << opening->id;
        }
        ++opened;
    }
    EXPECT_GE(opened, 40);

    // And the HUD, with the prompt of the door that the player faces.
    Save().SetLanguageUsed(Language::English);
    Step(3);
    Save().SetLanguageUsed(Language::Indonesia);
    Step(3);
    EXPECT_THAT(indonesian.OnScreen(), testing::IsEmpty()) << "the HUD";
    Save().SetLanguageUsed(Language::English);
}

// The same for the phone's apps, each opened with the phone out.
TEST_F(LanguageChange, EveryPhoneAppFollowsIt) {
    StartGame({.money = 5000000, .rank = 7});
    const EnglishLeft indonesian(Language::Indonesia);
    const auto screens = GameUIScreensManager::Instance();
    Stallkeeper(*this).TakeOutPhone();
    int opened = 0;
    for (const Ref<ScreenOpening>& opening : Scenes::FindAll<ScreenOpening>(Search::WithInactive)) {
        if (opening->host != ScreenHost::Phone) continue;
        Save().SetLanguageUsed(Language::English);
        ASSERT_TRUE(screens->Open(opening->id)) << opening->id;
        AwaitTexts();
        Save().SetLanguageUsed(Language::Indonesia);
        Step(3);
        EXPECT_THAT(indonesian.OnScreen(), testing::IsEmpty()) << opening->id;
        opening->Screen()->CloseUI();
        AwaitTexts();
        ++opened;
    }
    EXPECT_GE(opened, 5);
    Save().SetLanguageUsed(Language::English);
}

// What a window fills in as it opens, a prize's name, a rarity or a score, follows a language picked while it shows.
TEST_F(LanguageChange, PrizesAndScoresFollowIt) {
    StartGame();
    Driver driver(*this);
    const RewardData bananas{.RewardType = RewardTypeEnum::Item, .RewardAmount = 1, .RewardID = "pisang-goreng"};
    // In each language the text shows as the table has it, nothing is left in English, and the picture is taken.
    const auto expectShown = [&](const std::string& text, const Substitutions& substitutions, const std::string& name) {
        InEveryLanguage([&](Language language, const std::string& suffix) {
            driver.WaitForStillTexts();
            EXPECT_TRUE(driver.SeesText(Localize(text, substitutions))) << suffix;
            if (language != Language::English) {
                EXPECT_THAT(EnglishLeft(language).OnScreen(), testing::IsEmpty()) << suffix;
            }
            driver.Screenshot(fmt::format("language-{}-{}", name, suffix));
        });
    };

    GameUIScreensManager::Instance()->Screen<ClaimRewardScript>("claimRewardScreen")->Present({bananas});
    driver.WaitUntil("the card has come in", [&] { return driver.SeesText("Claim") && IsPictureSettled(); });
    expectShown("item-pisang-goreng", {}, "prize");
    driver.TapText("Claim");
    ASSERT_TRUE(WaitUntil([] { return !GameUIScreensManager::Instance()->IsScreenOpen(); }, 5));

    const auto result = Find<MinigamePasarMalamRewardUI>("Market Result/Panel");
    result->ShowFortuneWheelReward(bananas, "wheel-rarity-SuperRare");
    WaitForPicture(driver, result->Object());
    expectShown("wheel-rarity-SuperRare", {}, "wheel-prize");
    result->ClaimedPrize();
    result->ShowFailedPanel(12);
    WaitForPicture(driver, result->Object());
    expectShown("minigame-market-points", {{"{points}", "12"}}, "market-score");
}

}  // namespace
}  // namespace pundo
