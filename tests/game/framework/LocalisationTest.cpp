/*
 * Tests how a text id becomes the words on screen. The fixture defines a small table;
 * LanguageLibraryManager looks up the raw row, Localize fills in names, line breaks and keys, and
 * LanguageText keeps a label in step with the language and the input device. Input sent to the
 * world changes the device in use after a step. The last two tests need no app and check how
 * amounts are written.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/save/OfflineDataManager.h"
#include "support/TestApp.h"

namespace pundo {

class Localisation : public AppTest {
protected:
    void SetUp() override {
        // The odd rows serve the tests: hello comes twice, buy has no Indonesian, Fly is no known
        // action, and one row has no id. The endings -touch and -gamepad give a text its wording
        // for that device. In buy, the raw string hands the JSON reader a double backslash, so the
        // table holds a backslash and an n, which Localize turns into a line break.
        Define(LanguageLibraryManager::kTablePath, R"({
            "first": [
                {"StringID": "hello", "English": "Hi {player-name}", "Indonesia": "Halo {player-name}"},
                {"StringID": "buy", "English": "Buy {0}\\nfor {1}"},
                {"StringID": "caught", "English": "You caught a {fish}!", "Indonesia": "Kamu dapat {fish}!"},
                {"StringID": "fish", "English": "Tilapia", "Indonesia": "Ikan Mujair"},
                {"StringID": "press", "English": "Press +++INPUT|Interact+++"},
                {"StringID": "press-unknown", "English": "Press +++INPUT|Fly+++"},
                {"StringID": "choose", "English": "Click it"},
                {"StringID": "choose-touch", "English": "Tap it"},
                {"StringID": "choose-gamepad", "English": "Press +++INPUT|Interact+++ on it"},
                {"English": "a row without an id"}],
            "second": [{"StringID": "hello", "English": "Later"}]})");
        save = OfflineDataManager::Instance();
        save->localSaveOnly = true;
        Step();
        save->playerName = "Chef";
    }

    Ref<OfflineDataManager> save;
};

TEST_F(Localisation, TheFirstRowOfAnIdWinsAndNothingFallsBackToEnglish) {
    EXPECT_EQ(LanguageLibraryManager::GetText("hello"), "Hi {player-name}");
    // A missing wording is an empty string, while an unknown id gives a message that names it, and
    // an empty id one of its own.
    EXPECT_EQ(LanguageLibraryManager::GetText("hello", Language::Melayu), "");
    EXPECT_EQ(LanguageLibraryManager::GetText("popup-x"), "KEY <popup-x> NOT FOUND!");
    EXPECT_EQ(LanguageLibraryManager::GetText(""), "KEY NULL!");
    EXPECT_THAT(Logged(), testing::Contains("There's a duplicate in LanguageLibrary with StringID 'hello'"));
}

TEST_F(Localisation, FillsInLineBreaksSubstitutionsAndTheKeyOfTheDeviceInUse) {
    // What is put in for {1} is itself a placeholder and is filled too.
    EXPECT_EQ(Localize("buy", {{"{0}", 5}, {"{1}", "{player-name}"}}), "Buy 5\nfor Chef");
    EXPECT_EQ(Localize("press"), R"(Press <sprite="key:E">)");
    EXPECT_EQ(Localize("press-unknown"), "Press +++INPUT|Fly+++");

    World<Input>().Send(device::Button{GamepadButton::South, true});
    Step();
    EXPECT_THAT(Localize("press"), testing::StartsWith(R"(Press <sprite="Gamepad Icons")"));
}

TEST_F(Localisation, ALabelThatNamesAKeyShowsItAgainWhenTheDeviceChanges) {
    const auto label = Build<LanguageText>("{Canvas: {}, LanguageText: {id: press}}");
    EXPECT_EQ(label->GetText(), R"(Press <sprite="key:E">)");

    World<Input>().Send(device::Button{GamepadButton::South, true});
    Step();
    EXPECT_THAT(label->GetText(), testing::StartsWith(R"(Press <sprite="Gamepad Icons")"));

    World<Input>().Send(device::Button{Key::E, true});
    Step();
    EXPECT_EQ(label->GetText(), R"(Press <sprite="key:E">)");
}

TEST_F(Localisation, ATextReadsTheWordingOfTheDeviceInUse) {
    const auto label = Build<LanguageText>("{Canvas: {}, LanguageText: {id: choose}}");
    // Label and direct lookup must agree, or a label would lag behind after a change of device.
    const auto expectReads = [&](const std::string& text) {
        EXPECT_EQ(label->GetText(), text);
        EXPECT_EQ(Localize("choose"), text);
    };
    expectReads("Click it");
    World<Input>().Send(device::Finger{0, {600, 300}, true});
    // The finger is up again by the step, yet touch stays the device in use.
    World<Input>().Send(device::Finger{0, {600, 300}, false});
    Step();
    expectReads("Tap it");
    World<Input>().Send(device::Button{GamepadButton::South, true});
    Step();
    EXPECT_THAT(label->GetText(), testing::MatchesRegex(R"(Press <sprite="Gamepad Icons.*"> on it)"));
    World<Input>().Send(device::Button{Key::E, true});
    Step();
    expectReads("Click it");
    EXPECT_EQ(Localize("press"), R"(Press <sprite="key:E">)") << "a text without wordings reads the same";
}

TEST_F(Localisation, ALabelFollowsTheLanguageOnlyWhileItIsEnabled) {
    const auto label = Build<LanguageText>("{Canvas: {}, LanguageText: {id: hello, prefix: '> ', postfix: '!'}}");
    EXPECT_EQ(label->GetText(), "> Hi Chef!");
    // A disabled label keeps its old text through the change and reads it again when it is
    // enabled.
    label->SetActive(false);
    save->SetLanguageUsed(Language::Indonesia);
    EXPECT_EQ(label->GetText(), "> Hi Chef!");
    label->SetActive(true);
    EXPECT_EQ(label->GetText(), "> Halo Chef!");

    // An empty id leaves the text as it stands. An unknown one shows its message without prefix
    // and postfix, and a raw text cuts the label off from its id, so a change of language no
    // longer touches it.
    EXPECT_EQ(label->SetStringID("").GetText(), "> Halo Chef!");
    EXPECT_EQ(label->SetStringID("nothing").GetText(), "KEY <nothing> NOT FOUND!");
    label->SetRawText("42");
    save->SetLanguageUsed(Language::English);
    EXPECT_EQ(label->GetText(), "42");
}

// A name put into a label by its text id is read again with the label when the language changes.
TEST_F(Localisation, ANameFilledInByItsIdFollowsTheLabelsLanguage) {
    const auto label = Build<LanguageText>("{Canvas: {}, LanguageText: {}}");
    label->SetStringIDText("caught", {SubstituteText::OfText("{fish}", "fish")});
    EXPECT_EQ(label->GetText(), "You caught a Tilapia!");
    save->SetLanguageUsed(Language::Indonesia);
    EXPECT_EQ(label->GetText(), "Kamu dapat Ikan Mujair!");
    EXPECT_EQ(Localize("caught", {SubstituteText::OfText("{fish}", "fish")}), "Kamu dapat Ikan Mujair!");
    save->SetLanguageUsed(Language::English);
}

TEST_F(Localisation, TagsInATypedNameAreShownAsTheyAre) {
    save->playerName = "<#FF0000><lt>Al<br>";
    const auto label = Build<LanguageText>("{Canvas: {}, LanguageText: {id: hello}}");
    EXPECT_EQ(label->PlainText(), "Hi <#FF0000><lt>Al<br>");
}

TEST_F(Localisation, ALanguageWithoutObjectsOfItsOwnShowsTheEnglishOnes) {
    Build(R"(
GameObjectLanguageActivator:
  languageGameobjectList:
    - {language: English, objectsToActivate: ./Open}
    - {language: Indonesia, objectsToActivate: ./Buka}
children: [{name: Open}, {name: Buka}])");
    // Indonesian has an object of its own; Melayu isn't in the list and gets the English one. Both
    // objects are checked in each round, so the one not wanted must be switched off.
    for (const Language language : {Language::Indonesia, Language::Melayu}) {
        save->SetLanguageUsed(language);
        EXPECT_EQ(Find("Buka")->IsActive(), language == Language::Indonesia);
        EXPECT_EQ(Find("Open")->IsActive(), language == Language::Melayu);
    }
}

TEST(TextFormat, WritesMoneyTheIndonesianWayAndShortensOnlyLargeAmounts) {
    EXPECT_EQ(TextFormat::NumberFormatInfo().culture, "id-ID");
    EXPECT_EQ(TextFormat::CurrencyDigit(1234567, false), "1.234.567,00");
    EXPECT_EQ(TextFormat::CurrencyMoney(15000), "Lp15.000");
    EXPECT_EQ(TextFormat::CurrencyMoney(15000, MoneyType::Lp, true), "Lp15K");
    // 1125 and 1375 lie exactly halfway, at 1.125 and 1.375, and go to the even digit: 1.12 and
    // 1.38. Amounts under 1000 aren't shortened, which leaves -5000 whole.
    const std::pair<float, const char*> cases[] = {{1234567, "1.23M"}, {1500, "1.5K"},    {1125, "1.12K"},
                                                   {1375, "1.38K"},    {999.5f, "999.5"}, {-5000, "-5000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(TextFormat::ConvertNumber(number), text);
}

TEST(TextFormat, GroupsTheWholePartOfAnAmountAsItIsKeyedIn) {
    // The digits before the point are grouped and the rest is added as typed, so 1234.5 becomes
    // 1.234.5. A point with nothing after it is dropped, and no input at all leaves the bare
    // prefix.
    const std::pair<const char*, const char*> cases[] = {
        {"23500", "Lp23.500"}, {"1234.5", "Lp1.234.5"}, {"0.", "Lp0"}, {"", "Lp"}, {"12500.25", "Lp12.500.25"}};
    for (const auto& [typed, shown] : cases) EXPECT_EQ(TextFormat::CurrencyTyped(typed), shown) << typed;
}

}  // namespace pundo
