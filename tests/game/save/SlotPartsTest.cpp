/*
 * Registers an extra struct as a part of the slot record and follows its fields through saving,
 * the stored JSON and a restart. The fixture adds the pigeon part when it is built and removes it
 * when it is torn down, because the set of parts is reached through static calls and would
 * otherwise carry over into later tests. The tests change the record through Save(), write it with
 * SaveAllData(), and then look at the stored text or call Restart() to load it again.
 */
#include "engine/core/Format.h"
#include "game/save/SaveFixture.h"

namespace pundo {
namespace {

// A feature's own saved values, as a new feature would declare them in its folder.
struct PigeonLoftSaved {
    static void Describe(Type<PigeonLoftSaved>& type) {
        type.Field("pigeonsFed", &PigeonLoftSaved::pigeonsFed);
        type.Field("loftName", &PigeonLoftSaved::loftName);
    }

    int pigeonsFed = 3;  // pigeons
    std::string loftName = "Merpati";
};

// A part that takes a key that the record already holds.
struct SecondMoneySaved {
    static void Describe(Type<SecondMoneySaved>& type) { type.Field("money", &SecondMoneySaved::money); }

    float money = 0;  // Lp
};

class SlotPart : public SaveFixture {
protected:
    SlotPart() { SlotParts::Add<PigeonLoftSaved>(); }
    ~SlotPart() override { SlotParts::Remove<PigeonLoftSaved>(); }
};

std::vector<std::string> KeysOf(const std::string& text) {
    return ParseJson(text).value().keys;
}

TEST_F(SlotPart, ANewPartIsWrittenAfterTheListedKeysAndSurvivesARestart) {
    Save().Part<PigeonLoftSaved>().pigeonsFed = 12;
    ASSERT_TRUE(Save().SaveAllData());
    std::vector<std::string> keys = KeysOf(LocalSlotText(0));
    // The 2 is the part's two fields. This has to stop the test on failure, since size() - 2 below
    // is unsigned and would wrap round on a shorter list.
    ASSERT_GE(keys.size(), SlotKeyOrder().size() + 2);
    EXPECT_EQ(keys.at(keys.size() - 2), "pigeonsFed");
    EXPECT_EQ(keys.back(), "loftName");
    keys.resize(SlotKeyOrder().size());
    EXPECT_TRUE(std::ranges::equal(keys, SlotKeyOrder())) << "the stored games' keys keep their places";

    Restart();
    EXPECT_EQ(Save().Part<PigeonLoftSaved>().pigeonsFed, 12);
    EXPECT_EQ(Save().Part<PigeonLoftSaved>().loftName, "Merpati");
    PlayerData_Storage_Per_Slot copy = Save();
    Save().Part<PigeonLoftSaved>().pigeonsFed = 1;
    EXPECT_EQ(copy.Part<PigeonLoftSaved>().pigeonsFed, 12) << "a copy of the record holds a copy of the part";
}

TEST_F(SlotPart, ASaveFromBeforeThePartLoadsWithItsInitialValues) {
    Save().playerName = "Ani";
    Save().Part<PigeonLoftSaved>().pigeonsFed = 12;
    ASSERT_TRUE(Save().SaveAllData());
    const std::string withPart = LocalSlotText(0);
    SlotParts::Remove<PigeonLoftSaved>();
    // Twice, so that the saves before the last write lack it too.
    ASSERT_TRUE(Save().SaveAllData());
    ASSERT_TRUE(Save().SaveAllData());
    const std::string before = LocalSlotText(0);
    EXPECT_EQ(KeysOf(before).size() + 2, KeysOf(withPart).size());
    // Cutting at the comma before the part's first key drops the closing brace too, so one is put
    // back. This works because the part's keys come last.
    EXPECT_EQ(withPart.substr(0, withPart.find(",\"pigeonsFed\"")) + "}", before) << "nothing else changes";

    // Added again before the restart, so that loading meets a known part whose keys the text
    // lacks: 3 comes from the initializer, not the 12 saved earlier.
    SlotParts::Add<PigeonLoftSaved>();
    Restart();
    EXPECT_EQ(Save().playerName, "Ani");
    EXPECT_EQ(Save().Part<PigeonLoftSaved>().pigeonsFed, 3);
    EXPECT_EQ(Save().Part<PigeonLoftSaved>().loftName, "Merpati");
}

TEST_F(SlotPart, AKeyThatTwoPartsHoldIsAnError) {
    ExpectError("Two parts of the slot record hold the key money");
    SlotParts::Add<SecondMoneySaved>();
    Save().money = 5;
    ASSERT_TRUE(Save().SaveAllData());
    SlotParts::Remove<SecondMoneySaved>();
    // The second part's money is 0, so reading 5 shows whose value was stored.
    EXPECT_EQ(StoredSlot(0).money, 5) << "the first keeps it";
}

}  // namespace
}  // namespace pundo
