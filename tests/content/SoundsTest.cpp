#include <fstream>
#include <regex>
#include <set>

#include "content/ContentTest.h"
#include "engine/audio/Score.h"
#include "engine/data/ProjectFolder.h"
#include "engine/data/Resources.h"
#include "game/framework/audio/AudioManager.h"

namespace pundo {
namespace {

std::set<std::string> SoundIds() {
    std::set<std::string> ids;
    const Ref<AudioManager> audio = AudioManager::Instance();
    for (const AudioManager::Table* table : {&audio->ListSFXData(), &audio->ListBGMData()})
        for (const auto& row : *table) ids.insert(row->AudioName);
    return ids;
}

// The ids that a line of code plays, or gives as the default of a field or constant that is named as a sound.
std::optional<std::string> SoundIdIn(const std::string& line) {
    static const std::regex kUse(
        R"re((?:Play(?:SFX\w*|BGM|Audio)|Get(?:SFX|BGM)AudioData)\("([^"]+)"|string\w* \w*(?:[sS]fx|SFX|Sound|AudioI[dD])\w* = "([^"]+)")re");
    const auto mentions = [&](const char* word) { return line.find(word) != std::string::npos; };
    const bool mayMatch =
        mentions("\"") && std::ranges::any_of(std::array{"SFX", "fx", "BGM", "Audio", "Sound"}, mentions);
    std::smatch match;
    if (!mayMatch || !std::regex_search(line, match, kUse)) return std::nullopt;
    return match[1].matched ? match[1].str() : match[2].str();
}

TEST_F(ContentTest, EverySoundIdInTheDataAndTheCodeExists) {
    const std::set<std::string> ids = SoundIds();
    ExpectNamesExist("sound", [&](const std::string& id) { return ids.contains(id); });

    for (const auto& file : std::filesystem::recursive_directory_iterator(ProjectFolder() / "src" / "game")) {
        if (!file.is_regular_file()) continue;
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            const std::optional<std::string> id = SoundIdIn(line);
            EXPECT_TRUE(!id || ids.contains(*id)) << file.path() << ": unknown sound '" << *id << "'";
        }
    }
}

// A recipe is found by its bare name, and a note past the end of a loop would land on its start.
TEST_F(ContentTest, EveryLoopsLayersFitItAndNoTwoSoundsShareAName) {
    std::set<std::string> names;
    for (const Ref<Sound>& sound : Resources::LoadAll<Sound>("Sounds")) {
        EXPECT_TRUE(names.insert(sound->Name()).second) << sound->Path();
        const Score score = sound->Compose();
        EXPECT_GT(score.length, 0) << sound->Path();
        for (const Score::Line& line : score.lines)
            EXPECT_TRUE(!line.notes.empty() && line.notes.back().start < score.length) << sound->Path();
    }
}

}  // namespace
}  // namespace pundo
