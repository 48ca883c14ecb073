/*
 * Loads a table of texts from a JSON resource and answers lookups in it by id and language. Waking
 * reads the resource and passes it to Initialize, which empties the table and refills it row by
 * row. The static lookups go through the singleton and share that table. Each row keeps its texts
 * in the order of the Language entries, so a language's number is its index.
 */
#include "game/framework/localisation/LanguageLibraryManager.h"

#include "engine/data/Node.h"
#include "engine/data/Resources.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void LanguageLibraryManager::Describe(Type<LanguageLibraryManager>& type) {
    type.Register();
}

std::string LanguageLibraryManager::GetText(std::string_view key, std::optional<Language> lang) {
    if (key.empty()) return "KEY NULL!";
    std::string text;
    GetText(key, text, lang);
    return text;
}

bool LanguageLibraryManager::GetText(std::string_view key, std::string& value, std::optional<Language> lang) {
    LanguageLibraryManager& library = *Instance();
    const auto row = library.LanguageLibrary.find(key);
    if (row == library.LanguageLibrary.end()) {
        // An id that is looked up on every render is still listed once.
        if (!Contains(library.missingIds, key)) library.missingIds.emplace_back(key);
        value = fmt::format("KEY <{}> NOT FOUND!", key);
        return false;
    }
    const int column = static_cast<int>(lang ? *lang : OfflineDataManager::Instance()->languageUsed);
    // A column outside the row falls back to the first, English. A blank cell does not: it is
    // returned as an empty text and counts as found.
    value = row->second[HasIndex(row->second, column) ? column : 0];
    return true;
}

bool LanguageLibraryManager::ContainKey(std::string_view key) {
    return Instance()->LanguageLibrary.contains(key);
}

void LanguageLibraryManager::InitializeAwake() {
    const Node& sheets = Resources::Read(kTablePath);
    if (sheets.IsNull()) Log::Warning("Can't find Language Library file. Should be 'Resources/{}.json'", kTablePath);
    Initialize(sheets);
}

void LanguageLibraryManager::Initialize(const Node& sheets) {
    LanguageLibrary.clear();
    for (const Node& sheet : sheets.items) {
        for (const Node& row : sheet.items) AddRow(row);
    }
}

void LanguageLibraryManager::AddRow(const Node& row) {
    const std::string& id = row["StringID"].text;
    if (!row["StringID"].IsScalar() || id.empty()) return;
    // An id that is already there is left untouched, so the first row with it wins.
    const auto [entry, isNew] = LanguageLibrary.try_emplace(id);
    if (!isNew) {
        Log::Warning("There's a duplicate in LanguageLibrary with StringID '{}'", id);
        return;
    }
    for (const EnumInfo::Entry& language : EnumInfoOf<Language>().entries) {
        const Node& cell = row[language.name];
        // A missing cell still adds an empty text, or the later languages would move down one
        // column.
        entry->second.push_back(cell.IsScalar() ? cell.text : "");
    }
}

}  // namespace pundo
