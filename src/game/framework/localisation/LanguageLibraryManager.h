#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/framework/localisation/Language.h"

namespace pundo {

// The text table: every text that the player reads, by id and language, as it is written. For a text that is ready
// to show, use Localize or a LanguageText.
class LanguageLibraryManager : public Singleton<LanguageLibraryManager> {
public:
    static constexpr const char* kTablePath = "LanguageLibrary/Language JSON Pundrel2";

    static void Describe(Type<LanguageLibraryManager>& type);

    // In the player's language unless one is given. An unknown id gives a text that says so.
    static std::string GetText(std::string_view key, std::optional<Language> lang = {});
    static bool GetText(std::string_view key, std::string& value, std::optional<Language> lang = {});
    static bool ContainKey(std::string_view key);

    // Replaces the table by these sheets of rows.
    void Initialize(const Node& sheets);
    // The ids that were asked for in vain, each once.
    const std::vector<std::string>& MissingIds() const { return missingIds; }

private:
    void InitializeAwake() override;
    void AddRow(const Node& row);

    std::map<std::string, std::vector<std::string>, std::less<>> LanguageLibrary;
    std::vector<std::string> missingIds;
};

}  // namespace pundo
