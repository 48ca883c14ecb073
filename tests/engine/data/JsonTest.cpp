/*
 * Takes described structs through YAML, JSON and direct copies, and checks what survives. A type's
 * `Describe` lists its fields, and the readers and writers work from that list. Bad input falls
 * into two kinds: a value that does not fit costs only itself, while a text that is no complete
 * record is refused and leaves the target as it was.
 */
#include "engine/data/CopyValue.h"
#include "engine/data/Json.h"
#include "engine/data/ReadValue.h"
#include "engine/data/Yaml.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

// Night is 5 rather than 1, so that writing the position instead of the value would show in the
// JSON.
enum class Shift { Morning, Night = 5 };

struct Chore {
    static void Describe(Type<Chore>& type) { type.Field("minutes", &Chore::minutes); }
    // Makes the type polymorphic, so that a pointer to Chore can own a Sweeping and its real type
    // can be found at run time.
    virtual ~Chore() = default;

    int minutes = 1;
};

struct Sweeping : Chore {
    static void Describe(Type<Sweeping>& type) {
        // The base comes first, which puts "minutes" before "room" in the JSON.
        type.Base<Chore>();
        type.Field("room", &Sweeping::room);
    }

    std::string room;
};

struct Ledger {
    static void Describe(Type<Ledger>& type) {
        type.Field("name", &Ledger::name);
        type.Field("money", &Ledger::money);
        type.Field("stamp", &Ledger::stamp);
        type.Field("shift", &Ledger::shift);
        type.Field("spot", &Ledger::spot);
        type.Field("paid", &Ledger::paid);
        type.Field("stock", &Ledger::stock);
        type.Field("tip", &Ledger::tip);
        type.Field("chores", &Ledger::chores);
        // References to scene objects are left out of the JSON: the expected text below ends after
        // "chores".
        type.Field("owner", &Ledger::owner);
    }

    std::string name = "new";
    float money = 7;
    std::int64_t stamp = 0;
    Shift shift = Shift::Morning;
    Vec3 spot{0};
    // Unlike a vector of bool, a deque holds real bool objects that can be pointed to one by one.
    std::deque<bool> paid;
    // Keeps the order of insertion, so tofu stays before egg, where a sorted map would swap them.
    OrderedMap<std::string, int> stock;
    std::optional<int> tip;
    std::vector<std::shared_ptr<Chore>> chores;
    Ref<SceneObject> owner;
};

TEST(Json, WritesKeysInDeclaredOrderAndReadsThemBack) {
    // The stamp is 2^53 + 1, which a double cannot hold, so a detour through double would change
    // its last digit. The tip is left out, to be written as null.
    const auto ledger = ReadValue<Ledger>(ParseYaml(R"(
        chores: [{kind: Sweeping, room: hall}, {minutes: 3}]
        name: "Bu \"Sri\" é\n"
        money: 0.1
        stamp: 9007199254740993
        shift: Night
        spot: [1, -2.5, 3]
        paid: [true, false]
        stock: {tofu: 2, egg: 1})",
                                                    "ledger"));
    const std::string json = ToJson(ledger);
    // Only an element whose type differs from the declared Chore carries a "kind"; without it the
    // reader could not make a Sweeping again.
    EXPECT_EQ(json, R"({"name":"Bu \"Sri\" é\n","money":0.1,"stamp":9007199254740993,"shift":5,)"
                    R"("spot":{"x":1,"y":-2.5,"z":3},"paid":[true,false],"stock":{"tofu":2,"egg":1},"tip":null,)"
                    R"("chores":[{"kind":"Sweeping","minutes":1,"room":"hall"},{"minutes":3}]})");

    Ledger read;
    ASSERT_TRUE(FromJson(json, read));
    EXPECT_EQ(ToJson(read), json);

    Ledger copy;
    CopyValue(ValueTypeOf<Ledger>(), &ledger, &copy);
    EXPECT_EQ(ToJson(copy), json);
    // The copy owns chores of its own, so a change to one ledger's chore does not reach the other.
    EXPECT_NE(copy.chores[0], ledger.chores[0]);
}

TEST(Json, FloatsAndOddTextsSurviveTheRoundTrip) {
    // Among these are 1e-38, below the smallest normal float, and the largest finite float.
    for (const float number : {0.1f, 1e-38f, 3.4028235e38f, 16777216.f, 7.038531e-26f}) {
        float read = 0;
        EXPECT_TRUE(FromJson(ToJson(number), read));
        EXPECT_EQ(read, number);
    }
    // A stored infinity, or a number beyond any float, is not read: the value keeps what it had.
    for (const std::string text : {ToJson(-kInfinity), std::string("\"inf\""), std::string("1e999")}) {
        float read = 2;
        EXPECT_FALSE(FromJson(text, read)) << text;
        EXPECT_EQ(read, 2);
    }
    std::string text;
    EXPECT_TRUE(FromJson(ToJson(std::string("true")), text));
    EXPECT_EQ(text, "true");
    EXPECT_TRUE(FromJson(ToJson(std::string("cut \xC3")), text)) << "half a letter must not spoil a whole save";
}

TEST(Json, KeepsWhatItCannotReadAndRefusesWhatIsNoRecord) {
    Ledger ledger;
    // An unknown key, a value of the wrong kind and a null are skipped one by one; a partial spot
    // fills only y.
    ASSERT_TRUE(FromJson(R"({"gone":1,"money":"lots","paid":4,"tip":2,"spot":{"y":1},"name":null})", ledger));
    EXPECT_EQ(ledger.money, 7);
    EXPECT_EQ(ledger.name, "new");
    EXPECT_EQ(ledger.tip, 2);
    EXPECT_EQ(ledger.spot, Vec3(0, 1, 0));

    const std::string before = ToJson(ledger);
    // The last text would exhaust the stack of a parser that recurses without a depth limit.
    for (const std::string& text :
         std::vector<std::string>{"", "null", "[1]", "5", R"({"money":1)", std::string(100000, '[')}) {
        EXPECT_FALSE(FromJson(text, ledger)) << text.substr(0, 20);
    }
    // The cut-off text held a readable money of 1, so this also proves that nothing is stored
    // before the whole text has parsed.
    EXPECT_EQ(ToJson(ledger), before);
}

// What other writers put for a number that is not finite costs only that value, and so does a byte that is not UTF-8,
// which costs only its own letter. A text cut short still does not read.
TEST(Json, WordsForNonFiniteNumbersAndBytesThatAreNotUtf8CostOnlyTheirValue) {
    // A money of 7 is the default and so means "not read". Each stray byte becomes one replacement
    // character, EF BF BD: the unfinished pair E2 82 gives two, while the bracket after C3 stays.
    const struct {
        std::string text;
        float money;
        std::string name;
    } cases[] = {
        {R"({"money":NaN,"name":"Sri"})", 7, "Sri"},
        {R"({"money":-NaN,"name":"Sri"})", 7, "Sri"},
        {R"({"name":"Sri","money":Infinity})", 7, "Sri"},
        {R"({"money":-Infinity,"spot":{"x":+Infinity,"y":2},"name":"Sri"})", 7, "Sri"},
        {R"({"money":inf,"name":"Sri","stock":{"a":nan}})", 7, "Sri"},
        {"{\"money\":3,\"name\":\"Sri\xff\"}", 3, "Sri\xEF\xBF\xBD"},
        {"{\"name\":\"\xc3(\xe2\x82\",\"money\":4}", 4, "\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [text, money, name] : cases) {
        Ledger ledger;
        ASSERT_TRUE(FromJson(text, ledger)) << text;
        EXPECT_EQ(ledger.money, money) << text;
        EXPECT_EQ(ledger.name, name) << text;
    }
    Ledger ledger;
    EXPECT_FALSE(FromJson(R"({"money":NaN,"name":"Sr)", ledger));
    // Only the known words are forgiven; another bare word makes the whole text unreadable.
    EXPECT_FALSE(FromJson(R"({"money":Nonsense})", ledger));
}

}  // namespace
}  // namespace pundo
