#include <fstream>
#include <regex>

#include "content/ContentTest.h"
#include "engine/data/Node.h"
#include "engine/data/ProjectFolder.h"
#include "engine/data/Resources.h"
#include "game/framework/localisation/LanguageLibraryManager.h"

namespace pundo {
namespace {

// The calls and named arguments that take a text id.
constexpr std::string_view kTextIdTakers[] = {"Refuse(",       "Notify(",   "Localize(",  "GetText(",  "StringID(",
                                              "StringIDText(", "Question(", "StringID =", "stringID ="};

// The {keys} and +++markers+++ that the game fills in.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[^{}]*\}|\+\+\+[^+]*\+\+\+)");
    if (text.find_first_of("{+") == text.npos) return {};
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

// The literal that is the whole argument at that place; empty when the id is worked out.
std::string_view LiteralArgumentAt(std::string_view source, std::size_t place) {
    const std::size_t open = source.find_first_not_of(" \n", place);
    if (source[open] != '"') return {};
    const std::size_t close = source.find('"', open + 1);
    const char next = source[source.find_first_not_of(" \n", close + 1)];
    return next == '+' ? std::string_view() : source.substr(open + 1, close - open - 1);
}

using TextTable = AppTest;

}  // namespace

TEST_F(TextTable, EveryIdHasOneRowWithThreeLanguagesThatAgreeOnTheirPlaceholders) {
    std::set<std::string> ids;
    for (const Node& sheet : Resources::Read(LanguageLibraryManager::kTablePath).items) {
        for (const Node& row : sheet.items) {
            if (row.Find("endOf")) continue;
            const std::string& id = row["StringID"].text;
            EXPECT_TRUE(!id.empty() && ids.insert(id).second) << "the id '" << id << "' is empty or used twice";
            for (const Language language : EnumValues<Language>()) {
                const std::string& text = row[EnumName(language)].text;
                EXPECT_FALSE(text.empty()) << id << " lacks " << EnumName(language);
                EXPECT_EQ(Placeholders(text), Placeholders(row["English"].text)) << id;
            }
        }
    }
    EXPECT_FALSE(ids.empty()) << "the table is not valid JSON";
    // A wording for one device stands in for a text that the other devices read.
    for (const std::string& id : ids) {
        for (const std::string_view suffix : {"-touch", "-gamepad"}) {
            if (id.ends_with(suffix)) {
                EXPECT_TRUE(ids.contains(id.substr(0, id.size() - suffix.size()))) << id;
            }
        }
    }
}

// "Bibi" is what Indonesian calls Auntie Ratna; the other languages give her their own word for an aunt, as her name
// over her lines does.
TEST_F(TextTable, OnlyIndonesianCallsAuntieRatnaBibi) {
    for (const Node& sheet : Resources::Read(LanguageLibraryManager::kTablePath).items) {
        for (const Node& row : sheet.items) {
            if (row.Find("endOf")) continue;
            for (const Language language : {Language::English, Language::Melayu}) {
                EXPECT_EQ(row[EnumName(language)].text.find("Bibi"), std::string::npos)
                    << row["StringID"].text << " in " << EnumName(language);
            }
        }
    }
}

TEST_F(TextTable, EveryIdWrittenInTheCodeExists) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(ProjectFolder() / "src/game")) {
        if (file.path().extension() != ".cpp") continue;
        std::string source;
        std::ifstream stream(file.path());
        for (std::string line; std::getline(stream, line);) source += line.substr(0, line.find("//")) + '\n';

        for (const std::string_view taker : kTextIdTakers) {
            for (auto at = source.find(taker); at != source.npos; at = source.find(taker, at + 1)) {
                const std::string_view id = LiteralArgumentAt(source, at + taker.size());
                EXPECT_TRUE(id.empty() || LanguageLibraryManager::ContainKey(id))
                    << file.path() << ": unknown text " << id;
            }
        }
    }
}

TEST_F(ContentTest, EveryTextIdInTheDataExists) {
    ExpectNamesExist("text", [](const std::string& id) { return LanguageLibraryManager::ContainKey(id); });
}

}  // namespace pundo
