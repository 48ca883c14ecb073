/*
 * Builds scenes, templates and assets from YAML written in each test and checks the objects that
 * come out. `Define` registers a named resource, `Build` makes objects from a text of its own, and
 * the lookups then compare components, references and child order. The structs up front are
 * samples whose described fields and operations cover the kinds of value the loader can fill.
 * Definitions have to stand before the build or load that uses them, and expected errors before
 * the call that reports them.
 */
#include "engine/data/Asset.h"
#include "engine/data/Resources.h"
#include "engine/scene/Layers.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using testing::ElementsAre;

enum class Flavour { Plain, Spicy };

struct Portion {
    // The order of the fields counts: the short form [egg, 3] fills them in turn, and a bare egg
    // sets only the first.
    static void Describe(Type<Portion>& type) {
        type.Field("what", &Portion::what).Names("ingredient");
        type.Field("count", &Portion::count);
    }

    std::string what;
    int count = 1;
};

struct SampleDish : Asset {
    static void Describe(Type<SampleDish>& type) {
        type.Field("price", &SampleDish::price);
        type.Field("portions", &SampleDish::portions);
        type.Field("side", &SampleDish::side);
        type.Field("bowl", &SampleDish::bowl);
    }

    int price = 0;
    std::vector<Portion> portions;
    // A dish can refer to a dish, which lets the assets below form a circle.
    Ref<SampleDish> side;
    Ref<SceneObject> bowl;
};

struct Sample : Component {
    static void Describe(Type<Sample>& type) {
        // The first field takes a bare value, so `Sample: Open` sets the text.
        type.Field("text", &Sample::text);
        type.Field("numbers", &Sample::numbers);
        type.Field("flavour", &Sample::flavour);
        type.Field("color", &Sample::color);
        type.Field("curve", &Sample::curve);
        type.Field("portion", &Sample::portion);
        type.Field("target", &Sample::target);
        type.Field("peer", &Sample::peer);
        type.Field("peers", &Sample::peers);
        type.Field("dish", &Sample::dish);
        type.Field("onCount", &Sample::onCount);
        // Operations are what an event written in YAML can call by name, such as Sample.Push. The
        // parameter's type decides how the written argument is read: a number, an object path or
        // plain words.
        type.Operation("Push", [](Sample& sample, float number) { sample.numbers.push_back(number); });
        type.Operation("Aim", [](Sample& sample, Ref<SceneObject> at) { sample.target = at; });
        type.Operation("Say", [](Sample& sample, const std::string& words) { sample.text = words; });
    }

    std::string text = "unset";
    std::vector<float> numbers;
    Flavour flavour = Flavour::Plain;
    Color color;
    Curve curve;
    Portion portion;
    Ref<SceneObject> target;
    Ref<Sample> peer;
    std::vector<Ref<Sample>> peers;
    Ref<SampleDish> dish;
    Event<int> onCount;
};

struct Needy : Component {
    // Leaving the field out is an error, even when the component is written with no fields at all.
    static void Describe(Type<Needy>& type) { type.Field("need", &Needy::need).Required(); }

    Ref<SceneObject> need;
};

class Loading : public AppTest {
protected:
    // Gives the names in sibling order, so the tests check placement as well as presence. The
    // parent must exist, as the result of Find is used at once.
    std::vector<std::string> ChildNames(std::string_view parent) const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : Find(parent)->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(Loading, ReadsObjectsAndValuesInLongAndShortForms) {
    // Floor is the second name, hence layer 1 below.
    Define("Settings/Layers", "names: [Default, Floor]");
    // sampleDark is worked out from another entry: 0.5 * 0.5 gives 0.25 in each colour channel.
    Define("Palette/Sample", "colors: {sampleGrey: [0.5, 0.5, 0.5], sampleDark: sampleGrey*0.5}");
    // A single number stands for a turn about y, for the scale on all three axes, or for a list of
    // one. `#second` tells two components of the same type on one object apart.
    const Ref<SceneObject> stall = Build(R"(
        name: Stall
        at: [1, 2, 3]
        rotate: 90
        scale: 2
        tag: Shop
        layer: Floor
        Sample: {flavour: Spicy, color: sampleDark/0.5, numbers: 4, curve: [0, 10, 0], portion: [egg, 3]}
        Sample#second: {enabled: false, color: "#FF0000", text: null}
        children: [{name: Sign, active: false, Sample: Open}])");

    EXPECT_EQ(stall->Position(), Vec3(1, 2, 3));
    EXPECT_NEAR(stall->Euler().y, 90, 0.01f);
    EXPECT_EQ(stall->LocalScale(), Vec3(2));
    EXPECT_EQ(stall->Tag(), "Shop");
    const std::vector<Ref<Sample>> samples = stall->GetAll<Sample>();
    EXPECT_EQ(samples.at(0)->flavour, Flavour::Spicy);
    // The factor in the palette leaves the alpha alone, and /0.5 then sets it.
    EXPECT_EQ(samples[0]->color, (Color{0.25f, 0.25f, 0.25f, 0.5f}));
    EXPECT_THAT(samples[0]->numbers, ElementsAre(4));
    // The three values are spread evenly over 0 to 1, so 0.25 lies halfway between 0 and 10.
    EXPECT_FLOAT_EQ(samples[0]->curve.Evaluate(0.25f), 5);
    EXPECT_EQ(samples[0]->portion.count, 3);
    EXPECT_FALSE(samples.at(1)->IsEnabled());
    EXPECT_EQ(samples[1]->color, (Color{1, 0, 0, 1}));
    // A null leaves the field's default in place.
    EXPECT_EQ(samples[1]->text, "unset");
    EXPECT_FALSE(Find("Sign")->IsActive());
    EXPECT_EQ(Find("Sign")->Layer(), 1);
    EXPECT_EQ(Find<Sample>("Sign")->text, "Open");
}

TEST_F(Loading, FollowsEveryFormOfReference) {
    // A names objects of B, which comes later in the text, so references can only be followed once
    // the whole tree stands.
    Build(R"(
        - name: A
          Sample: {target: /B/Lamp, peer: ~Lamp, peers: [./Seat*, ../B/Lamp:Sample#spare]}
          children: [{name: Seat1, Sample: }, {name: Seat2}, {name: Seat3, Sample: {target: ~Far}}, {name: Lamp, Sample: }]
        - name: B
          Sample: {peer: ~Lamp, peers: /A/**}
          children: [{name: Lamp, Sample: , Sample#spare: spare}, {name: Far}])");

    const Ref<Sample> a = Find<Sample>("A");
    EXPECT_EQ(a->target, Find("/B/Lamp"));
    // Both A and B have a Lamp; `~` takes the one nearest to where the search starts.
    EXPECT_EQ(a->peer, Find<Sample>("/A/Lamp"));
    // Seat2 matches the pattern but has no Sample, so it is passed over without an error. `#spare`
    // picks the second Sample on B's Lamp.
    EXPECT_THAT(a->peers,
                ElementsAre(Find<Sample>("Seat1"), Find<Sample>("Seat3"), Find("/B/Lamp")->GetAll<Sample>().at(1)));
    // Nothing near Seat3 is called Far, so the search widens until it reaches B.
    EXPECT_EQ(Find<Sample>("Seat3")->target, Find("Far"));
    EXPECT_EQ(Find<Sample>("B")->peer, Find<Sample>("/B/Lamp"));
    // `**` takes every depth below A but not A itself: Seat1, Seat3 and Lamp.
    EXPECT_EQ(Find<Sample>("B")->peers.size(), 3u);
}

TEST_F(Loading, NestedTemplatesTakeParametersOverridesAndChildren) {
    // A parameter's default may be computed from another parameter, as top is from height. `slot`
    // names the child that receives the children given by whoever uses the template, and
    // `numbers+` adds to the list instead of replacing it.
    Define("Templates/Samples", R"(
        templates:
          Stool:
            params: {owner: required, height: 1, top: $(height * 2), watch: null}
            slot: ./Seat
            Sample: {text: Stool of $owner, numbers: [$top], portion: {what: wood, count: 4}}
            children:
              - {name: Seat, Sample: {target: $watch}, Needy: .}
              - {name: Rest, if: $(height > 1)}
              - {name: Leg}
          TallStool: {template: Stool, height: 3, Sample: {numbers+: 7}})");
    // The first stool overrides a field, an object and a component from outside; Low passes a
    // height of its own, which wins over the 3 in TallStool.
    Build(R"(
        - name: Door
        - template: Samples/TallStool
          owner: Budi
          watch: ../Door
          Sample: {portion: {count: 3}}
          ./Leg: remove
          ~Seat: {scale: 2, Needy: remove}
          children: [{name: Cushion}]
        - {name: Low, template: Samples/TallStool, owner: Sri, height: 1})");

    const Ref<Sample> stool = Find<Sample>("TallStool");
    EXPECT_EQ(stool->text, "Stool of Budi");
    // Height 3 makes top 6, and TallStool then appends its 7.
    EXPECT_THAT(stool->numbers, ElementsAre(6, 7));
    EXPECT_EQ(stool->portion.what, "wood");
    // Only count was overridden: a nested value is merged field by field, so "wood" survives.
    EXPECT_EQ(stool->portion.count, 3);
    // Rest stays because 3 > 1, Leg was removed, and Cushion is missing here because it went into
    // the slot.
    EXPECT_THAT(ChildNames("TallStool"), ElementsAre("Seat", "Rest"));
    EXPECT_THAT(ChildNames("TallStool/Seat"), ElementsAre("Cushion"));
    // `../Door` is followed from the stool, where it was written; from Seat, where it is used, it
    // would lead to a child of the stool.
    EXPECT_EQ(Find<Sample>("TallStool/Seat")->target, Find("Door"));
    EXPECT_FALSE(Find<Needy>("TallStool/Seat"));
    // With height 1 the condition 1 > 1 drops Rest, and the removal of Leg on the other stool has
    // not touched the template.
    EXPECT_THAT(ChildNames("Low"), ElementsAre("Seat", "Leg"));
}

TEST_F(Loading, ComputesExpressions) {
    // Some rules in these pairs are easy to miss: angles are in degrees, indices start at 0, and
    // pick wraps around, so index 4 of three values is index 1. `||` yields the operand itself and
    // not just true, null prints as nothing, a double dollar gives one dollar, and a value as tiny
    // as 1e-13 counts as false.
    const std::pair<std::string, std::string> cases[] = {
        {"$(1 + 2 * 3 - -1)", "8"},
        {"$((1 + 2) / 4)m", "0.75m"},
        {"$(7 % 4) $(sin(30)) $(cos(90))", "3 0.5 0"},
        {"$(size.y) $(size.2) $(stall.owner)", "2 3 Budi"},
        {"box $size", "box 1 2 3"},
        {"$(if(word == 'soto' && !nothing; 'yes'; 'no'))", "yes"},
        {"$(nothing || word)s", "sotos"},
        {"$(pick(size; 4)) $(max(1; min(5; 3)))", "2 3"},
        {"$$word costs 5$", "$word costs 5$"},
        {"$word", "soto"},
        {"$(word)-$(under_score + 1)-$under_score-$(true)$(null)", "soto-6-5-true"},
        {"$(if(0.0000000000001; 'yes'; 'no')) $(if(2 - 2; 'yes'; 'no')) $(!0) $(!0.5)", "no no true false"},
    };
    for (const auto& [written, expected] : cases) {
        // The stall is a map and size a list, so the cases can reach into both with a dot.
        const std::string params =
            "params: {word: soto, size: [1, 2, 3], stall: {owner: Budi}, nothing: null, under_score: 5}";
        EXPECT_EQ(Build<Sample>(params + "\nobjects:\n- Sample: " + written)->text, expected) << written;
    }
}

TEST_F(Loading, UnrollsRepeats) {
    // The label has a default, which shows when a repeat leaves it out.
    Define("Templates/SampleFlag", "{params: {label: none}, Sample: $label}");
    // A repeat can count, walk a grid, combine named lists, run over values, or read a table whose
    // key names the columns. `$i` is the round and `$it` the value.
    Build(R"(
        - {name: Row, children: [{for: 3, name: P$i, at: [1, 0, 0], step: [2, 0, 0], if: $(i != 1)}]}
        - {name: Grid, children: [{grid: [2, 1, 2], name: G$ix$iz, step: [1, 0, 5]}]}
        - {name: Cross, children: [{for: {side: [L, R], n: 1..2}, name: $side$n}]}
        - {name: Pairs, children: [{for: [a, b], do: [{name: $(it)1}, {name: $(it)2}]}]}
        - {template: SampleFlag, for: [{name: Red, label: red, at: [4, 0, 0]}, {name: Bare, Sample: {flavour: Spicy}}]}
        - {template: SampleFlag, for: {name label: [[Blue, blue], [Short]]}}
        - {name: Values, Sample: {numbers: [9, {for: 3, do: $(i * i)}]}})");

    EXPECT_THAT(ChildNames("Row"), ElementsAre("P0", "P2"));
    // The skipped round still counts for the position: 1 + 2 * 2 = 5.
    EXPECT_EQ(Find("P2")->Position(), Vec3(5, 0, 0));
    // x runs fastest, then z.
    EXPECT_THAT(ChildNames("Grid"), ElementsAre("G00", "G10", "G01", "G11"));
    EXPECT_EQ(Find("G11")->Position(), Vec3(1, 0, 5));
    // The first list is the outer loop, and 1..2 includes both ends.
    EXPECT_THAT(ChildNames("Cross"), ElementsAre("L1", "L2", "R1", "R2"));
    EXPECT_THAT(ChildNames("Pairs"), ElementsAre("a1", "a2", "b1", "b2"));
    EXPECT_EQ(Find("Red")->Position().x, 4);
    EXPECT_EQ(Find<Sample>("Red")->text, "red");
    // An entry of the list may carry components too, which are laid over the template's.
    EXPECT_EQ(Find<Sample>("Bare")->flavour, Flavour::Spicy);
    EXPECT_EQ(Find<Sample>("Blue")->text, "blue");
    // The row has no second column, so the parameter keeps its default.
    EXPECT_EQ(Find<Sample>("Short")->text, "none");
    // Inside a list the repeat adds its results in place: 9, then 0, 1 and 4.
    EXPECT_THAT(Find<Sample>("Values")->numbers, ElementsAre(9, 0, 1, 4));
}

TEST_F(Loading, AssemblesASceneFromFilesThatDoNotListOneAnother) {
    // The pattern also reaches the file in the deeper folder, without which there would be no
    // Screens.
    Define("Scenes/Sample", "- include: Scenes/Sample/*");
    // Both parents come from the other files, so an object can name a parent that has not been
    // read yet.
    Define("Scenes/Sample/A", "[{name: Late, parent: ~Added}, {name: Top, parent: /Screens, order: 1, Sample: }]");
    Define("Scenes/Sample/B", "- {extend: ~Screens, Sample: {peers+: ~Top}, children: [{name: Added}]}");
    Define("Scenes/Sample/Deep/C", "- {name: Screens, Sample: {peers: .}, children: [{name: Own}]}");
    ASSERT_TRUE(Scenes::Load("Sample"));

    // Own was there first and Added came with the extension; Top goes last through its order of 1.
    EXPECT_THAT(ChildNames("Screens"), ElementsAre("Own", "Added", "Top"));
    EXPECT_THAT(ChildNames("Added"), ElementsAre("Late"));
    // The `+` adds to the list from the other file, although the extension is read before the
    // object it extends.
    EXPECT_THAT(Find<Sample>("Screens")->peers, ElementsAre(Find<Sample>("Screens"), Find<Sample>("Top")));
}

// A `~` path waiting for the whole tree finds an object by the name that an extension gave it, and no longer by the
// name that it had before.
TEST_F(Loading, APostponedPathFindsAnObjectByTheNameThatAnExtensionGaveIt) {
    Define("Scenes/Sample", R"(
        - {name: Box, children: [{name: Inner}]}
        - {extend: ~Box, name: Crate}
        - {name: Lid, parent: ~Crate}
        - {name: Label, parent: ~Box})");
    ExpectError("Resources/Scenes/Sample.yaml:5: /Label: no object '~Box'");
    ASSERT_TRUE(Scenes::Load("Sample"));

    EXPECT_THAT(ChildNames("Crate"), ElementsAre("Inner", "Lid"));
    // The failure costs Label only its parent: it is still built, at the root.
    EXPECT_FALSE(Find("Label")->Parent());
}

TEST_F(Loading, AssetsInheritShareAndReferInCircles) {
    // The bowl refers to the dish that refers to the bowl, a second circle next to the one between
    // the two dishes.
    Define("Templates/SampleBowl", "Sample: {dish: SampleSoto}");
    // Pattern has parameters and serves only to be copied from, which is why three dishes are
    // counted and not four.
    Define("Samples/Dishes", R"(
        assets: SampleDish
        defaults: {price: 5}
        Pattern: {params: {filling: required}, portions: [[$filling, 2]]}
        SampleSoto: {like: Pattern, filling: chicken, side: Rice, bowl: SampleBowl}
        Rice: {side: SampleSoto}
        Feast: {like: SampleSoto, price: 9, portions+: egg})");

    const auto dishes = Resources::LoadAll<SampleDish>("Samples");
    ASSERT_EQ(dishes.size(), 3u);
    const Ref<SampleDish> soto = Resources::Load<SampleDish>("Samples/Dishes/SampleSoto");
    EXPECT_EQ(soto, dishes[0]);
    EXPECT_EQ(soto->price, 5);
    // Loading has to hand out a dish before its own references are filled, or this circle would
    // never end.
    EXPECT_EQ(soto->side->side, soto);
    EXPECT_EQ(soto->bowl->Get<Sample>()->dish, soto);
    // The bowl is a template and not part of the scene, so its components must not wake.
    EXPECT_FALSE(soto->bowl->Get<Sample>()->HasWoken());
    EXPECT_EQ(dishes[2]->price, 9);
    EXPECT_EQ(dishes[2]->portions.at(0).what, "chicken");
    EXPECT_EQ(dishes[2]->portions.at(1).what, "egg");
    // The path exists but holds another type, which gives an empty reference and not a wrong cast.
    EXPECT_FALSE(Resources::Load<SceneObject>("Samples/Dishes/Rice"));
    EXPECT_FALSE(Resources::Load<SampleDish>("../Samples/Nothing"));

    // `$i` makes the names differ while `$it` sets the price. The first two rounds write the same
    // dish, and equal inline assets are shared.
    Build("- {for: [1, 1, 2], name: Inline$i, Sample: {dish: {like: Samples/Dishes/Rice, price: $it}}}");
    EXPECT_EQ(Find<Sample>("Inline0")->dish, Find<Sample>("Inline1")->dish);
    EXPECT_EQ(Find<Sample>("Inline2")->dish->price, 2);
    // A value that the inline dish does not set comes from Rice.
    EXPECT_EQ(Find<Sample>("Inline2")->dish->side, soto);

    Ref<SampleDish> answer;
    Resources::LoadAsync<SampleDish>(soto->Path(), Unowned([&](Ref<SampleDish> dish) { answer = dish; }));
    // The callback must not run inside the call itself, even though the dish is already loaded.
    EXPECT_FALSE(answer);
    Step();
    EXPECT_EQ(answer, soto);
}

TEST_F(Loading, CopiesLeadInnerReferencesAndWiringIntoTheCopy) {
    // The wiring covers each way to give an argument: none, so the raised value is passed on; the
    // words after the operation; and `with` in the long form. The last entry points outside the
    // copied tree.
    const Ref<Sample> original = Build<Sample>(R"(
        - name: Original
          Sample:
            target: /Outside
            peers: ./*
            onCount:
              - ./Part Sample.Push
              - ./Part Sample.Say two words
              - {target: ./Part, call: Sample.Aim, with: .}
              - {target: /Outside, call: SceneObject.SetActive, with: false}
          children: [{name: Part, Sample: }]
        - name: Outside)");
    // Raising the copy's event would run this if listeners added in code were copied along with
    // the written ones.
    original->onCount.Add(Unowned([] { ADD_FAILURE() << "a listener from code was copied"; }));

    const Ref<Sample> copy = Instantiate(original);
    copy->onCount.Raise(4);

    const Ref<Sample> part = copy->peers.at(0);
    // A reference to something inside the original must lead to its counterpart in the copy.
    EXPECT_EQ(part->Object()->Parent(), copy->Object());
    EXPECT_THAT(part->numbers, ElementsAre(4));
    EXPECT_EQ(part->text, "two words");
    // The argument `.` meant the original; in the copy it means the copy.
    EXPECT_EQ(part->target, copy->Object());
    // Raising the copy's event must leave the original's part alone.
    EXPECT_TRUE(original->peers[0]->numbers.empty());
    // What lies outside the copied tree is not copied, so the reference stays as it was.
    EXPECT_EQ(copy->target, Find("Outside"));
    EXPECT_FALSE(Find("Outside")->IsActive());
}

TEST_F(Loading, ReportsEveryMistakeWithItsPlaceAndBuildsTheRest) {
    // Expanding this without a check would never end.
    Define("Templates/SampleLoop", "children: [{template: SampleLoop}]");
    Define("Templates/SampleAsking", "params: {size: required}");
    Define("Samples/Bad", "{assets: SampleDish, Echo: {like: Samples/Bad/Echo2}, Echo2: {like: Echo}}");
    // Each pair is what stands in the object Bad and the problem it must cause. Good's two Twins
    // make `~Twin` ambiguous from afar, but once Bad has Twins of its own, the nearer ones are
    // named.
    const std::pair<std::string, std::string> mistakes[] = {
        {"Smaple: {}", "unknown component type 'Smaple'"},
        {"Sample: {txet: a}", "Sample has no field 'txet'"},
        {"Sample: {flavour: Sweet}", "'Sweet' is no Flavour"},
        {"Sample: {color: mauvish}", "unknown colour 'mauvish'"},
        {"Sample: {portion: [egg, 1.5]}", "expected a whole number"},
        {"Sample: {target: ./Gone}", "'./Gone' leads to nothing"},
        {"Sample: {peers: ./Gone/*}", "'./Gone/*' leads to nothing"},
        {"Sample: {peer: /Good/Twin}", "'/Good/Twin' has no Sample"},
        {"Sample: {target: ~Twin}", "'~Twin' could be"},
        {"Sample: {target: ~Twin}, children: [{name: Twin}, {name: Twin}]", "'~Twin' could be /Bad/Twin or"},
        {"Sample: {dish: Gone}", "no resource 'Gone'"},
        {"Sample: {onCount: Sample.Jump}", "Bad has no operation 'Sample.Jump'"},
        {"Sample: {onCount: Sample.Say}", "Sample.Say needs an argument"},
        {"Sample: $gone", "unknown parameter 'gone'"},
        {"Sample: $(1 / 0)", "the result is not a number"},
        {"Needy: {}", "Needy needs its field 'need'"},
        {"Needy: ", "Needy needs its field 'need'"},
        {"Needy: [./A, ./B]", "expected the fields of Needy, found a list of 2"},
        {"at: [1, 2]", "expected 3 numbers"},
        {"colour: red", "unknown key or parameter 'colour'"},
        {"template: Gone", "no template 'Gone'"},
        {"template: SampleAsking", "the parameter 'size' is required"},
        {"./Gone: {scale: 2}", "no object './Gone' to override"},
        {"parent: ./Child, children: [{name: Child}]", "no object './Child'"},
    };
    std::string yaml = "- {name: Good, Sample: fine, children: [{name: Twin}, {name: Twin}]}\n";
    for (const auto& [written, problem] : mistakes) {
        const int line = std::ranges::count(yaml, '\n') + 1;
        // Problems that begin with the object's name are expected without the file, line and path
        // in front.
        const bool namesObject = problem.starts_with("Bad ");
        ExpectError(namesObject ? problem : fmt::format("Resources/Fixture1.yaml:{}: /Bad: {}", line, problem));
        yaml += "- {name: Bad, " + written + "}\n";
    }
    // The first object comes through whole although every object after it has a mistake.
    EXPECT_EQ(Build<Sample>(yaml)->text, "fine");

    // The numbers in the fixture names below follow the calls to Build in this test, so a new call
    // above them shifts them all.
    ExpectError("SampleLoop.yaml:1: /SampleLoop/(unnamed): 'Templates/SampleLoop' contains itself");
    // The template itself still loads, unlike the circular asset below, which gives nothing.
    EXPECT_TRUE(Resources::Load<SceneObject>("SampleLoop"));
    ExpectError("the asset is like itself");
    EXPECT_FALSE(Resources::Load<SampleDish>("Samples/Bad/Echo"));
    ExpectError("Fixture2.yaml:2: ");
    EXPECT_FALSE(Build("- name: A\n- {name: [B}"));
    ExpectError("Fixture3.yaml:2: 'name' is written twice");
    EXPECT_FALSE(Build("name: A\nname: B"));
    ExpectError("'Fixture4' contains itself");
    EXPECT_FALSE(Build("- include: Fixture4"));
}

}  // namespace
}  // namespace pundo
