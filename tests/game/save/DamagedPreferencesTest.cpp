#include <fstream>
#include <random>

#include "engine/services/Services.h"
#include "game/framework/input/InputManager.h"
#include "game/save/SaveFixture.h"

namespace pundo {
namespace {

namespace fs = std::filesystem;

enum class Damage { Cut, FlippedBit };

// Cuts the file at a seeded place, or flips one of its bits. Gives what it leaves.
std::string DamageFile(const fs::path& path, Damage damage, std::mt19937& random) {
    std::string content = ReadWholeFile(path).value();
    const size_t place = std::uniform_int_distribution<size_t>(0, content.size() - 1)(random);
    if (damage == Damage::Cut) {
        content.resize(place);
    } else {
        content[place] = static_cast<char>(content[place] ^ (1 << (random() % 8)));
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    return content;
}

class DamagedPreferences : public SaveFixture {
protected:
    static InputAction& Interact() { return *InputManager::Instance()->interactInputAction; }
    static void Bind(Key key) { InputManager::Instance()->InputActions()->Override(Interact(), 0, key); }
    static void StoreMoney(float money) {
        SlotRecord record;
        record.money = money;
        Store(GetPlayerPrefsKeySlot(0), SlotToJson(record));
    }

    bool IsKept(const std::string& content) const {
        return std::ranges::any_of(fs::directory_iterator(DataFolder()), [&](const fs::directory_entry& file) {
            return file.path().filename().string().find(".damaged-") != std::string::npos &&
                   ReadWholeFile(file.path()) == content;
        });
    }
};

// Both the plain preferences (the key bindings) and the encrypted ones (the saved game), cut or with a flipped bit at
// seeded places: the game reads the copy before it, says so, and keeps the damaged file beside it.
TEST_F(DamagedPreferences, ACutOrFlippedFileFallsBackOnThePreviousOneSaysSoAndIsKept) {
    std::mt19937 random(11);
    for (const auto& [name, plain] : {std::pair{"preferences", true}, {"saves", false}}) {
        for (const Damage damage : {Damage::Cut, Damage::FlippedBit}) {
            for (int round = 0; round < 4; ++round) {
                SCOPED_TRACE(fmt::format("{} {} {}", name, damage == Damage::Cut ? "cut" : "flipped", round));
                if (plain) {
                    Bind(Key::U);
                    Bind(Key::I);
                } else {
                    StoreMoney(111);
                    StoreMoney(222);
                }
                const std::string damaged = DamageFile(DataFolder() / name, damage, random);
                const auto warningsBefore = Logged().size();
                Restart();

                if (plain) {
                    EXPECT_EQ(Interact().Bindings().at(0).Effective(), Control(Key::U));
                } else {
                    EXPECT_EQ(Save().money, 111);
                }
                const std::vector<std::string> warnings(Logged().begin() + warningsBefore, Logged().end());
                EXPECT_THAT(warnings, testing::Contains(
                                          testing::AllOf(testing::HasSubstr(name), testing::HasSubstr("is damaged"))));
                EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("is read in its place")));
                EXPECT_TRUE(IsKept(damaged));
            }
        }
    }
}

// A file of the first form, without a checksum, still reads.
TEST_F(DamagedPreferences, AFileWithoutAChecksumStillReads) {
    std::ofstream(DataFolder() / "preferences", std::ios::binary) << "key-values 1\n11:SettingData\n1:1\nend\n";
    Restart();
    EXPECT_EQ(Services::PlainPreferences().Int("SettingData"), 1);
}

}  // namespace
}  // namespace pundo
