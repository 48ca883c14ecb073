#include <fstream>
#include <map>
#include <random>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Json.h"
#include "engine/services/Services.h"
#include "engine/services/storage/Cipher.h"
#include "engine/services/storage/KeyValues.h"
#include "game/framework/input/InputManager.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/save/LocalSave.h"
#include "game/save/SaveTexts.h"
#include "game/save/cloud/CloudLoginSystem.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

// A place in a tree of JSON: the container, the index there, its key in a map, and the top-level key above it.
struct Place {
    Node* parent;
    size_t index;
    std::string key;
    std::string topKey;
};

void CollectPlaces(Node& node, const std::string& topKey, std::vector<Place>& places) {
    for (size_t index = 0; index < node.items.size(); ++index) {
        const std::string key = node.IsMap() ? node.keys.at(index) : "";
        const std::string top = topKey.empty() ? key : topKey;
        places.push_back({&node, index, key, top});
        CollectPlaces(node.items[index], top, places);
    }
}

Node Scalar(const Node& near, std::string text, bool quoted) {
    Node scalar = near.WithText(std::move(text));
    scalar.quoted = quoted;
    return scalar;
}

// What a damaged, hand-edited or foreign save may hold in place of a value.
Node Replacement(const Node& old, std::mt19937& random) {
    static const std::array<std::pair<const char*, bool>, 14> scalars{{
        {"1e30", false},
        {"-1e30", false},
        {"3000000000", false},
        {"-2147483649", false},
        {"9223372036854775807", false},
        {"-1", false},
        {"-7", false},
        {"999", false},
        {"0.5", false},
        {"no-such-id", true},
        {"", true},
        {"true", false},
        {"#|#|99999999999#-3#True", true},
        {"Story9-99", true},
    }};
    switch (random() % 4) {
        case 0: {
            Node map = old.Blank(Node::Kind::Map);
            map.Add("x", Scalar(old, "1", false));
            return map;
        }
        case 1: {
            Node list = old.Blank(Node::Kind::List);
            list.items = {Scalar(old, "-5", false), Scalar(old, "no-such-id", true)};
            return list;
        }
        default: {
            const auto& [text, quoted] = scalars[random() % scalars.size()];
            return Scalar(old, text, quoted);
        }
    }
}

// Property strings of a bowl, a broth pot, a stock box, a cracker can and the fridge, each broken in its own ways.
const std::map<std::string, std::vector<std::string>, std::less<>>& BrokenProperties() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> broken{
        {"pundo-kuah",
         {"pundo-kuah#99999999999#True#ingredient-pundo;1,2;3|ingredient-sohun;a,b,c;1,1,1|;;",
          "no-such-dish#-5#true#no-such;0,0,0;0,0,0", "pundo-mie#2147483647#false", "#", "True#True#True#True#True"}},
        {"broth-chicken", {"-2147483648|no-such-recipe", "2147483647|broth-chicken", "1e30|", "|||"}},
        {"drink-qamua-stock-box", {"true|true|2147483647", "false|false|-9", "false|true|99999999999", "|"}},
        {"kaleng-kerupuk",
         {"KerupukPutih#2147483647|KerupukRambak#-4|#|no-such#1", "KerupukKulit#99999999999", "KerupukPutih#"}},
        {"drink-refigerator",
         {"drink-qamua~999~5|drink-qamua~-1~-1|~~|drink-qamua~0~2147483647^x", "drink-qamua~0~-3|no-such~1~1", "^^^",
          "drink-qamua~2147483647~1"}},
    };
    return broken;
}

// Mostly a string broken in the item's own way, else in another item's.
std::string BrokenPropertiesFor(const Node& item, std::mt19937& random) {
    const Node* id = item.Find("itemID");
    auto own = id ? BrokenProperties().find(id->text) : BrokenProperties().end();
    if (own == BrokenProperties().end() || random() % 4 == 0) {
        own = std::next(BrokenProperties().begin(), static_cast<std::ptrdiff_t>(random() % BrokenProperties().size()));
    }
    return own->second[random() % own->second.size()];
}

// Removes, or gives another value to, that many seeded places of the record: a quarter of them item properties, the
// rest spread over its keys. Gives the top-level keys it touched.
std::set<std::string> Damage(Node& record, int count, std::mt19937& random) {
    std::set<std::string> touched;
    for (int done = 0; done < count; ++done) {
        std::vector<Place> places;
        CollectPlaces(record, "", places);
        std::vector<Place> properties;
        std::ranges::copy_if(places, std::back_inserter(properties),
                             [](const Place& place) { return place.key == "itemProperties"; });
        if (!properties.empty() && random() % 4 == 0) {
            const Place& place = properties[random() % properties.size()];
            place.parent->items[place.index] = Scalar(*place.parent, BrokenPropertiesFor(*place.parent, random), true);
            touched.insert(place.topKey);
            continue;
        }

        const std::string& topKey = record.keys[random() % record.keys.size()];
        std::vector<Place> within;
        std::ranges::copy_if(places, std::back_inserter(within),
                             [&](const Place& place) { return place.topKey == topKey; });
        const Place place = within[random() % within.size()];
        touched.insert(topKey);
        Node& parent = *place.parent;
        if (random() % 3 == 0) {
            parent.items.erase(parent.items.begin() + static_cast<std::ptrdiff_t>(place.index));
            if (parent.IsMap()) parent.keys.erase(parent.keys.begin() + static_cast<std::ptrdiff_t>(place.index));
        } else {
            parent.items[place.index] = Replacement(parent.items[place.index], random);
        }
    }
    return touched;
}

class MalformedSave : public DayTest {
protected:
    // A sixth day with diners fed, a stool placed and items in the hands and the bag.
    std::string PreparedRecord() {
        StartGame({.money = 20000, .day = 6, .seats = 2});
        StartShift();
        FeedDiners(1);
        Place("stool-blue", {-2, 0, 12}, 90);
        const std::array<std::pair<const char*, const char*>, 5> propertied{{
            {"pundo-kuah", "pundo-kuah#3#False#no-visual-data"},
            {"broth-chicken", "2|broth-chicken"},
            {"drink-qamua-stock-box", "false|true|6"},
            {"kaleng-kerupuk", "KerupukPutih#5"},
            {"drink-refigerator", "drink-qamua~0~4"},
        }};
        for (size_t index = 0; index < propertied.size(); ++index) {
            const auto& [id, properties] = propertied[index];
            ItemPropertiesUtility::Write(Place(id, {-3.5f + static_cast<float>(index), 0, 15}), properties);
            InventoryManager::Existing()->AddItem(Item(id), InventoryTypeEnum::GlobalBag, 1, properties);
        }
        StepSeconds(2);
        EXPECT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
        return LocalSlotText(0);
    }

    // Walks about the town with the stall open for a while. Throws when the player cannot.
    void PlayAWhile() {
        BusinessManager::Existing()->SetIsBusinessOpen(true);
        Driver driver(*this);
        const Vec3 start = PlayerScript::Existing()->Object()->Position();
        driver.Walk({0, 1}, 1.5f);
        driver.Walk({1, 0}, 1);
        EXPECT_GT(Distance(start, PlayerScript::Existing()->Object()->Position()), 1);
        StepSeconds(15);
    }
};

// Keys that a load works out again from others: the rank's achievements from the rank, new daily challenges when
// the old ones do not read, and a delivery for an item that lies outside the places where items are kept.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kDerived{{
    {"achievementDataList", "businessCurrTierIdx"},
    {"dailyChallengeMobileLastResetTimestamp", "dailyChallengeData"},
    {"deliveryOrderDataList", "groundItemsList"},
}};

// The keys of a record that were not damaged, and that a load keeps as they are.
std::vector<std::string> KeptKeys(const Node& record, const std::set<std::string>& touched) {
    std::vector<std::string> kept;
    for (const std::string& key : record.keys) {
        const bool derived = std::ranges::any_of(kDerived, [&](const auto& rule) {
            return rule.first == key && touched.contains(std::string(rule.second));
        });
        if (!derived && !touched.contains(key) && key != "timePlayed" && key != "currTime" && key != "timeStamp") {
            kept.push_back(key);
        }
    }
    return kept;
}

// The keys in which two records differ, of those given.
std::vector<std::string> Differing(const Node& first, const Node& second, const std::vector<std::string>& keys) {
    std::vector<std::string> differing;
    std::ranges::copy_if(keys, std::back_inserter(differing),
                         [&](const std::string& key) { return WriteJson(first[key]) != WriteJson(second[key]); });
    return differing;
}

// Each round stores the played game with 40 values of its slot record and 8 of its settings removed, of the wrong
// kind, huge, negative, unknown or out of range, and starts the game on it. Reading keeps every key that was not
// damaged, the town loads and takes them all, and it plays.
TEST_F(MalformedSave, SlotRecordsOfAnyShapeReachTheTownPlayAndKeepWhatWasReadable) {
    const Node original = ParseJson(PreparedRecord()).value();
    const Node originalGlobal = ParseJson(LocalGlobalText()).value();
    std::mt19937 random(29);
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        Node damaged = original;
        const std::vector<std::string> kept = KeptKeys(original, Damage(damaged, 40, random));
        Node damagedGlobal = originalGlobal;
        const std::vector<std::string> keptGlobal = KeptKeys(originalGlobal, Damage(damagedGlobal, 8, random));

        const auto read = ParseOfflineJsonData(WriteJson(damaged));
        ASSERT_TRUE(read);
        EXPECT_THAT(Differing(original, ParseJson(SlotToJson(*read)).value(), kept), testing::IsEmpty());

        ASSERT_TRUE(Services::EncryptedPreferences().Commit(
            {{GetPlayerPrefsKeySlot(0), WriteJson(damaged)}, {GetPlayerPrefsKeyGlobal(), WriteJson(damagedGlobal)}}));
        RestartGame();
        if (Quests::InTutorial()) {
            // The damage took back a step of the first day, during which nothing is saved.
            EXPECT_FALSE(Save().SaveAllData({.evenWhileOpen = true}));
            continue;
        }
        ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
        EXPECT_THAT(Differing(original, ParseJson(LocalSlotText(0)).value(), kept), testing::IsEmpty());
        EXPECT_THAT(Differing(originalGlobal, ParseJson(LocalGlobalText()).value(), keptGlobal), testing::IsEmpty());
        PlayAWhile();
    }
}

// A number too large for any float, an infinity, or nesting far deeper than any record goes, in one field of the
// played game's record: that field takes its default, or for a number with a range the value of the save before it,
// and the rest of the record loads, and nothing infinite reaches the game. Before, each of these hid the whole slot,
// or put an infinite amount of money in the wallet.
TEST_F(MalformedSave, AWildNumberOrDeepNestingCostsOnlyItsOwnField) {
    const Node original = ParseJson(PreparedRecord()).value();
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::string deepMap = R"({"a":)" + std::string(300, '[') + "1" + std::string(300, ']') + "}";
    const struct {
        std::string key;
        std::string value;
    } cases[] = {
        {"money", "1e999"},
        {"money", "-1e999"},
        {"money", R"("inf")"},
        {"totalLevelXP", R"("-inf")"},
        {"playerMarkerPos", R"({"x":"inf","y":1e999,"z":0})"},
        {"questDataList", deep},
        {"customizeSystemData", deepMap},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key + " = " + value.substr(0, 40));
        Node damaged = original;
        const int index = IndexOf(damaged.keys, key);
        ASSERT_GE(index, 0);
        damaged.items[static_cast<size_t>(index)] = Scalar(damaged, "@wild@", true);
        const std::string text = ReplaceAll(WriteJson(damaged), R"("@wild@")", value);

        const auto read = ParseOfflineJsonData(text);
        ASSERT_TRUE(read);
        const Node back = ParseJson(SlotToJson(*read)).value();
        std::vector<std::string> others;
        std::ranges::copy_if(original.keys, std::back_inserter(others),
                             [&](const std::string& other) { return other != key && other != "timeStamp"; });
        EXPECT_THAT(Differing(original, back, others), testing::IsEmpty());
        EXPECT_TRUE(std::isfinite(read->money) && std::isfinite(read->totalLevelXP));
        EXPECT_TRUE(std::isfinite(read->playerMarkerPos.x) && std::isfinite(read->playerMarkerPos.y));
        EXPECT_EQ(Save().GetPlayerData(0).day, 6);

        // Over the played game, which the saves keep as the one before.
        ASSERT_TRUE(Services::EncryptedPreferences().Commit({{GetPlayerPrefsKeySlot(0), WriteJson(original)}}));
        ASSERT_TRUE(Services::EncryptedPreferences().Commit({{GetPlayerPrefsKeySlot(0), text}}));
        EXPECT_EQ(Save().GetPlayerData(0).day, 6) << "the save-slot screen shows the slot";
        RestartGame();
        EXPECT_TRUE(std::isfinite(Money()));
        // The money that does not read is taken from the save before it.
        EXPECT_EQ(Money(), key == "money" ? original["money"].AsFloat() : read->money);
    }
}

// Key bindings of the wrong shape, for unknown actions, bindings and controls, beside one good override: the good
// one is taken, the rest passed over, and the player walks with the keys.
TEST_F(MalformedSave, BindingOverridesOfAnyShapeKeepTheGoodOneAndThePlayerWalks) {
    PreparedRecord();
    const auto input = InputManager::Instance();
    input->InputActions()->Override(*input->interactInputAction, 0, Key::U);
    const Node good = ParseJson(input->InputActions()->OverridesAsJson()).value()["bindings"].items.at(0);
    const std::string goodEntry = WriteJson(good);
    const std::string id = good["id"].text;
    const std::vector<std::string> broken{
        R"({"action":"Interact","id":"no-such-binding","path":"<Keyboard>/i"})",
        R"({"action":"no-such-action","id":"x","path":"<Keyboard>/i"})",
        R"({"action":5,"id":[1],"path":{"a":1}})",
        fmt::format(R"({{"action":"Interact","id":"{}","path":"<Keyboard>/no-such-key"}})", id),
        fmt::format(R"({{"action":"Interact","id":"{}","path":"<Mouse>/999999"}})", id),
        fmt::format(R"({{"action":"Interact","id":"{}","path":""}})", id),
        R"(null)",
        R"(-2147483649)",
        R"({"action":"Interact"})",
    };
    const std::vector<std::pair<std::string, bool>> texts{
        {fmt::format(R"({{"bindings":[{}]}})", Join(broken, ",")), false},
        {fmt::format(R"({{"bindings":[{},{}]}})", Join(broken, ","), goodEntry), true},
        {fmt::format(R"({{"bindings":[{},{}]}})", goodEntry, Join(broken, ",")), true},
        {R"({"bindings":"oops"})", false},
        {R"({"bindings":{"action":"Interact"}})", false},
        {"[1,2,3]", false},
        {"not json", false},
        {"1e30", false},
        {"", false},
    };
    for (const auto& [text, keepsGood] : texts) {
        SCOPED_TRACE(text);
        Services::PlainPreferences().Set("rebinds", text);
        ASSERT_TRUE(Services::PlainPreferences().Flush());
        RestartGame();
        const InputAction& interact = *InputManager::Instance()->interactInputAction;
        EXPECT_EQ(interact.Bindings().at(0).Effective() == Control(Key::U), keepsGood);
        PlayAWhile();
    }
}

// Cloud values that do not split in four, or whose parts are damaged records and settings, later than the local
// game so that they win: the menu finishes loading, and the game reaches the town and plays.
TEST_F(MalformedSave, CloudValuesOfAnyShapeReachTheTownAndPlay) {
    const Node record = ParseJson(PreparedRecord()).value();
    const Node global = ParseJson(LocalGlobalText()).value();
    const auto cloudFolder = DataFolder() / "cloud";
    std::filesystem::create_directory(cloudFolder);
    std::ofstream(cloudFolder / "account") << "ani";
    NextOptions().cloudFolder = cloudFolder;

    std::mt19937 random(31);
    const auto damagedLater = [&](const Node& original, int count) {
        Node damaged = original;
        Damage(damaged, count, random);
        if (const int stamp = IndexOf(damaged.keys, std::string("timeStamp")); stamp >= 0) {
            damaged.items[static_cast<size_t>(stamp)] = Scalar(damaged, "01/01/2031 10:00:00 AM", true);
        }
        return WriteJson(damaged);
    };
    std::vector<std::string> values{
        "", "garbage", "a/===/b/===/c", "a/===/b/===/c/===/d/===/e", "/===//===//===/", "[1]/===/2/===/\"x\"/===/null"};
    for (int round = 0; round < 4; ++round) {
        values.push_back(Join(std::vector{damagedLater(global, 8), damagedLater(record, 40), damagedLater(record, 40),
                                          damagedLater(record, 40)},
                              "/===/"));
    }
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 200));
        const DurableFile file(cloudFolder / (Fingerprint("ani") + ".values"));
        ASSERT_TRUE(file.Write(EncodeKeyValues({{"VelmarindoPundo2", value}})));
        Restart();
        Scenes::Load("Main Menu");
        StepSeconds(1.5f);
        CloudLoginSystem::Instance()->OnClickLogin();
        ASSERT_TRUE(WaitUntil([] { return Save().hasFinishedLoadSaveFile; }));
        StepSeconds(2);
        RestartGame();
        PlayAWhile();
    }
}

}  // namespace
}  // namespace pundo
