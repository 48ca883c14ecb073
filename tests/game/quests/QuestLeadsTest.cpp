/*
 * Checks that each step in the quest data leads the player to the right place in the town. A table
 * written by hand pairs the steps with their places; one test holds it against the data so that
 * neither has a step the other lacks, and the other plays the steps chain by chain. For each step
 * it starts a game saved just short of it, tracks the step through the map screen, compares
 * pointer, trail, pin and distance with the place, and then wipes the saved data so that the next
 * step starts clean.
 */
#include <filesystem>
#include <map>

#include "engine/data/Resources.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerScript.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/core/QuestNPCHolder.h"
#include "game/quests/map/MapMarkerPathAgentScript.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/quests/map/MapStuffSceneInstance.h"
#include "game/quests/map/OnScreenIndicator.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

// Where each step of the town's quests and lessons leads: whom or what it is about, which the marker on the screen and
// the minimap points at once the step is tracked. Empty for a step that has no place to go to, such as a cutscene that
// plays by itself or an app on the phone: the HUD alone shows it.
struct Lead {
    // The id as it stands in the quest data: the chain, a dash and the number of the step within
    // it.
    const char* step;
    // A path for Find(), looked up once the game has started. It is an empty string and not null
    // when there is no place, since the test makes a string_view of it.
    const char* place;
};

// A step added to the quest data needs a row here, and a row without its step has to go, or the
// test of the whole table fails. The order of the rows is free as far as that test goes, but it
// sets the order in which chains and their steps are played. Rows are picked out by the chain in
// their id, so those of one chain would be found even if they stood apart. When an object is
// renamed or moved in the scene, the paths here have to follow.
constexpr Lead kLeads[] = {
    {"bendera-1", "Flag Day/Hasan"},
    {"bendera-2", "Flag Day/Somad"},
    {"bendera-3", "Flag Day/Hasan"},
    {"bendera-4", "Flag Day/Somad"},
    {"bendera-5", "Flag Day/Hasan"},
    {"bendera-6", "Flag Day/Flag Chest"},
    {"bendera-7", "Flag Day/Hasan"},
    {"bendera-8", "Flag Day/Flagpole/Rope"},
    {"bendera-9", "Flag Day/Keriting"},
    {"bendera-10", "Flag Day/Keriting"},
    {"bendera-11", "Flag Day/Keriting"},
    {"bendera-12", "Flag Day/Hasan"},
    {"teruk-1", "Teruk Favour/Teruk"},
    {"teruk-2", "Teruk Favour/Teruk"},
    {"teruk-3", "Teruk Favour/Scrap Heap"},
    {"teruk-4", "Teruk Favour/Scrap Heap"},
    {"teruk-5", "Teruk Favour/Teruk"},
    {"teruk-6", "Teruk Favour/Ice Box"},
    {"teruk-7", "Teruk Favour/Ice Box"},
    {"teruk-8", "Teruk Favour/Teruk"},
    {"teruk-9", "Teruk Favour/Teruk"},
    {"ucok-1", "Ucok Favour/Ucok"},
    {"ucok-2", "Ucok Favour/Ucok"},
    {"ucok-3", "Ucok Favour/Pawnshop"},
    {"ucok-4", "Ucok Favour/Ucok"},
    {"ucok-5", "Ucok Favour/Ucok"},
    {"ucok-6", "Ucok Favour/Ucok"},
    {"wusta-1", "Wusta Favour/Wusta"},
    {"wusta-2", "Wusta Favour/Wusta"},
    {"wusta-3", "Wusta Favour/Box"},
    {"wusta-4", "Wusta Favour/Motor"},
    {"wusta-5", "Wusta Favour/Treadmill"},
    {"wusta-6", "Wusta Favour/Court Zone"},
    {"wusta-7", "Wusta Favour/Wusta"},
    {"wusta-8", "Wusta Favour/Wusta"},
    {"vanek-1", "Vanek Favour/Vanek"},
    {"vanek-2", "Vanek Favour/Poles Ring"},
    {"vanek-3", "Vanek Favour/Farm Ring"},
    {"vanek-4", "Vanek Favour/Finish Ring"},
    {"vanek-5", "Vanek Favour/Vanek"},
    {"vanek-6", "Vanek Favour/Vanek"},
    {"sari-1", "Sari Favour/Sari"},
    {"sari-2", "Sari Favour/Darto"},
    {"sari-3", "Sari Favour/Darto"},
    {"sari-4", "Sari Favour/Sari"},
    {"sari-5", "Sari Favour/Sari"},
    {"sari-6", "Sari Favour/Darto"},
    {"sari-7", "Sari Favour/Sari"},
    {"zoke-1", "Zoke Favour/Zoke"},
    {"zoke-2", "Zoke Favour/Bench"},
    {"zoke-3", "Zoke Favour/Zoke"},
    {"zoke-4", "Zoke Favour/Zoke"},
    {"zoke-5", "Zoke Favour/Zoke"},
    {"zoke-6", "Zoke Favour/Zoke"},
    {"Story0-1", "Back Room Door Spot"},
    {"Story0-2", "First Day/Bibi"},
    {"Story0-3", "First Day/Spare Stool"},
    {"Story0-4", "First Table Spot"},
    {"Story0-5", "First Day/First Cylinder"},
    {"Story0-6", "Gas Spot"},
    {"Story0-7", "PC Spot"},
    {"Story0-8", "Delivery Spot"},
    {"Story0-9", "Delivery Spot"},
    {"Story0-10", "Menu Board Spot"},
    {"Story0-11", "Menu Board Spot"},
    {"Story0-12", "Open Sign Spot"},
    {"Story0-13", "First Table Spot"},
    {"Story0-14", "Cart Spot"},
    {"Story0-15", "First Day/Bowl Point"},
    {"Story0-16", "First Table Spot"},
    {"Story0-17", "Cashier Spot"},
    {"Story0-18", "Cashier Spot"},
    {"Story0-19", "Cashier Spot"},
    {"Story0-20", "First Day/Bibi"},
    {"Story0-21", "Cart Spot"},
    {"Story0-22", "Report Table Spot"},
    {"Story1-1", "Chapter 1/Darto Corner"},
    {"Story1-2", ""},
    {"Story1-3", "Chapter 1/Bibi"},
    {"Story1-4", "Chapter 1/Darto"},
    {"Story1-5", "Chapter 1/Hasan"},
    {"Story1-6", "Chapter 1/Ucok"},
    {"Story1-7", "Chapter 1/Somad"},
    {"Story1-8", "Chapter 1/Bibi"},
    {"Story1-9", "Chapter 1/Shop Point"},
    {"Story1-10", "Chapter 1/Teruk"},
    {"Story1-11", ""},
    {"Story1-12", "Chapter 1/Bibi"},
    {"Story1-13", "Chapter 1/Darto"},
    {"Story1-14", "Chapter 1/Somad"},
    {"Story1-15", "Bed Spot"},
    {"Story1-16", "Chapter 1 Part 2/Stall Front"},
    {"Story1-17", "Chapter 1 Part 2/Bibi"},
    {"Story1-18", "Chapter 1 Part 2/Darto"},
    {"Story1-19", "Chapter 1 Part 2/Notebook"},
    {"Story1-20", "Chapter 1 Part 2/Bibi"},
    {"Story1-21", "Chapter 1 Part 2/Somad"},
    {"Story1-22", "Chapter 1 Part 2/Hasan"},
    {"Story1-23", "Chapter 1 Part 2/Ucok"},
    {"Story1-24", "Chapter 1/Pond Point"},
    {"Story1-25", ""},
    {"Story1-26", ""},
    {"Story1-27", "Chapter 1 Part 2/Darto"},
    {"Story1-28", "Chapter 1 Part 2/Bibi"},
    {"Story2-1", "Chapter 2/Darto"},
    {"Story2-2", "Chapter 2/Bram"},
    {"Story2-3", "Chapter 2/Bibi"},
    {"Story2-4", ""},
    {"Story2-5", "Chapter 2/Somad"},
    {"Story2-6", ""},
    {"Story2-7", "Chapter 2/Hasan"},
    {"Story2-8", ""},
    {"Story2-9", "Chapter 2/Bibi"},
    {"Story2-10", "Chapter 2/Darto"},
    {"Story2-11", "Markable Points/ch2TriggerQ11"},
    {"Story2-12", ""},
    {"Story2-13", "Markable Points/ch2TriggerQ11"},
    {"Story2-14", "Chapter 2/Darto"},
    {"Story2-15", "Markable Points/ch2TriggerQ15"},
    {"Story2-16", "Chapter 2/Bibi"},
    {"Story2-17", "Chapter 2/Darto"},
    {"Story2-18", "Chapter 2/Hasan"},
    {"Story2-19", "Bed Spot"},
    {"Story2-20", "Chapter 2 Part 2/Hasan"},
    {"Story2-21", "Chapter 2 Part 2/Bram"},
    {"Story2-22", "Chapter 2 Part 2/Somad"},
    {"Story2-23", "Chapter 2 Part 2/Darto"},
    {"Story2-24", "Chapter 2 Part 2/Bibi"},
    {"Story2-25", "Markable Points/ch2TriggerQ25"},
    {"Story2-26", "Chapter 2 Part 2/Bibi"},
    {"Story2-27", "Markable Points/ch2Kuburan"},
    {"Story2-28", ""},
    {"Story2-29", "Chapter 2 Part 2/Hasan"},
    {"Story2-30", "Markable Points/ch2TriggerQ30"},
    {"Story2-31", "Chapter 2 Part 2/Darto"},
    {"Story2-32", "Markable Points/ch2TriggerQ32"},
    {"Story2-33", ""},
    {"Story2-34", "Markable Points/ch2TriggerQ32"},
    {"Story2-35", ""},
    {"Story2-36", "Chapter 2 Part 2/Bibi"},
    {"Story2-37", ""},
    {"Story3-1", "Chapter 3/Points/Stall Point"},
    {"Story3-2", "Chapter 3/Points/Ground Point"},
    {"Story3-3", "Chapter 3/Points/Darto Point"},
    {"Story3-4", "Chapter 3/Points/Coop Point"},
    {"Story3-5", "Chapter 3/Points/Coop Point"},
    {"Story3-6", "Chapter 3/Points/Coop Point"},
    {"Story3-7", "Chapter 3/Points/Stall Point"},
    {"Story3-8", "Chapter 3/Points/Darto Point"},
    {"Story3-9", "Chapter 3/Points/Sari Point"},
    {"Story3-10", "Chapter 3/Points/Shallots Point"},
    {"Story3-11", "Chapter 3/Points/Galangal Point"},
    {"Story3-12", "Chapter 3/Points/Stall Point"},
    {"Story3-13", "Chapter 3 Part 2/Points/Form Point"},
    {"Story3-14", "Chapter 3 Part 2/Points/Laras Point"},
    {"Story3-15", "Chapter 3 Part 2/Points/Truck Point"},
    {"Story3-16", "Chapter 3/Points/Stall Point"},
    {"Story3-17", "Chapter 3 Part 2/Points/Rehearsal Point"},
    {"Story3-18", "Chapter 3 Part 2/Points/Sari Point"},
    {"Story3-19", "Chapter 3/Points/Ground Point"},
    {"Story3-20", "Chapter 3 Part 2/Points/Clothes Point"},
    {"Story3-21", "Bed Spot"},
    {"Story3-22", "Chapter 3/Points/Stall Point"},
    {"Story3-23", "Chapter 3 Part 2/Points/Gate Point"},
    {"Story3-24", "Chapter 3 Part 2/Points/Judge Point"},
    {"Story3-25", "Chapter 3 Part 2/Points/Stage Front Point"},
    {"Story3-26", "Chapter 3 Part 2/Points/Steps Point"},
    {"tutor-beli-kursi-1", "PC Spot"},
    {"tutor-beli-kursi-2", "PC Spot"},
    {"tutor-beli-kursi-3", "Delivery Spot"},
    {"tutor-skill-1", "PC Spot"},
    {"tutor-skill-2", "PC Spot"},
    {"tutor-ach-1", "Milestone Board Spot"},
    {"tutor-ach-2", "Milestone Board Spot"},
    {"tutor-tools-1", "PC Spot"},
    {"tutor-tools-2", "PC Spot"},
    {"tutorial-kaldu-1", "Broth Bibi"},
    {"tutorial-kaldu-2", "Broth Table Spot"},
    {"tutorial-kaldu-3", "Broth Table Spot"},
    {"tutorial-kaldu-4", "Broth Table Spot"},
    {"tutorial-kaldu-5", "Broth Lesson/Pot Point"},
    {"tutorial-bills-1", "PC Spot"},
    {"tutorial-bills-2", "PC Spot"},
    {"tutorial-bills-3", "PC Spot"},
    {"tutorial-blueprint-1", "PC Spot"},
    {"tutorial-blueprint-2", "PC Spot"},
    {"tutorial-blueprint-3", "PC Spot"},
    {"tutorial-upgrade-1", "PC Spot"},
    {"tutorial-upgrade-2", "PC Spot"},
    {"tutorial-beli-meja-1", "PC Spot"},
    {"tutorial-beli-meja-2", "PC Spot"},
    {"tutorial-beli-meja-3", "Delivery Spot"},
    {"tutorial-beli-meja-4", "First Table Spot"},
    {"tutor-feature-minuman-1", "PC Spot"},
    {"tutor-feature-minuman-2", "PC Spot"},
    {"tutor-feature-minuman-3", "PC Spot"},
    {"tutor-feature-minuman-4", "Delivery Spot"},
    {"tutor-feature-minuman-5", "Fridge Spot"},
    {"tutor-feature-minuman-6", "Fridge Spot"},
    {"tutor-feature-minuman-7", "First Table Spot"},
    {"tutor-feature-minuman-8", "First Table Spot"},
    {"tutor-feature-kerupuk-1", "PC Spot"},
    {"tutor-feature-kerupuk-2", "PC Spot"},
    {"tutor-feature-kerupuk-3", "PC Spot"},
    {"tutor-feature-kerupuk-4", "Delivery Spot"},
    {"tutor-feature-kerupuk-5", "First Table Spot"},
    {"tutor-feature-kerupuk-6", "First Table Spot"},
    {"tutor-feature-bird-feeding-1", "Bird Field"},
    {"tutor-feature-bird-feeding-2", "Bird Field"},
    {"tutor-feature-bird-feeding-3", "PC Spot"},
    {"tutor-feature-bird-feeding-4", "PC Spot"},
    {"tutor-feature-bird-feeding-5", "Delivery Spot"},
    {"tutor-feature-bird-feeding-6", "Bird Field"},
    {"tutorial-staff-1", "PC Spot"},
    {"tutorial-staff-2", "PC Spot"},
    {"tutorial-daily-challenge-1", ""},
    {"tutorial-daily-challenge-2", ""},
    {"tembok-solo-1", "Wall Of Skills/Mural"},
    {"tembok-solo-2", "Wall Of Skills/Mural"},
    {"tembok-solo-3", "Wall Of Skills/Mural"},
    {"tembok-solo-4", "Wall Of Skills/Ring"},
};

// The chain of a step, as its id names it: "bendera-12" is of "bendera".
std::string ChainOf(std::string_view step) {
    // Cuts at the last dash, as chain names may have dashes of their own: "tutor-beli-kursi-1"
    // gives "tutor-beli-kursi". An id without a dash comes back whole, because substr() takes npos
    // to mean up to the end.
    return std::string(step.substr(0, step.rfind('-')));
}

// Each chain once, in the order it first appears in the table. This supplies the test parameters,
// which are needed before any test runs, so it draws on the constant table alone and not on loaded
// quest data.
std::vector<std::string> Chains() {
    std::vector<std::string> chains;
    for (const Lead& lead : kLeads) {
        if (!Contains(chains, ChainOf(lead.step))) chains.push_back(ChainOf(lead.step));
    }
    return chains;
}

// The parameter is the name of a chain, and only the TEST_P below has one. The TEST_F shares the
// fixture but must not call GetParam(), and neither may the helpers here, since Steps() serves
// both.
class QuestLeads : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // Every step of the quest data, by chain, in order.
    static std::vector<std::vector<std::string>> Steps() {
        std::vector<std::vector<std::string>> chains;
        for (const auto& chain : Resources::LoadAll<QuestNPCHolder>("Quests")) {
            // The empty list goes in first and is then filled through back(), so a chain's steps
            // stay together and in the order the holder gives them.
            chains.emplace_back();
            for (const QuestNPC& step : chain->questNPCs) chains.back().push_back(step.QuestID);
        }
        return chains;
    }

    // A game saved with the chain done up to this step, and the story chapters before it.
    void StartAt(const std::vector<std::vector<std::string>>& chains, const std::string& step) {
        std::vector<std::string> claimed;
        // The steps of the opening chapter are played in the first day's tutorial; all others
        // start after it, in a game with the tutorial off. That is why the chapter is not counted
        // among the earlier ones below.
        const bool firstDay = step.starts_with("Story0-");
        for (const auto& chain : chains) {
            const bool isOwn = Contains(chain, step);
            // The ids are compared as text, which works while chapter numbers have one digit. For
            // "Story2-3", the chapter that begins with "Story1-1" sorts before it and is claimed
            // whole, while "Story3-1" does not. Capitals sort before small letters, so for a side
            // quest or lesson such as "bendera-3" each of the chapters after the opening one
            // counts as earlier. Other side chains are left unclaimed. front() needs each chain to
            // have at least one step.
            const bool isEarlierChapter = !firstDay && chain.front().starts_with("Story") &&
                                          !chain.front().starts_with("Story0-") && chain.front() < step && !isOwn;
            if (!isOwn && !isEarlierChapter) continue;
            for (const std::string& each : chain) {
                // Stops short of the step itself, so "bendera-3" starts with the first two of its
                // chain claimed. An earlier chapter does not hold the step and so runs to its end.
                if (each == step) break;
                claimed.push_back(each);
            }
        }
        // On the first day the game starts as a new one would, at day 1 and rank 1 with the
        // tutorial on. The rest start at day 40 and rank 10.
        StartGame({.tutorial = firstDay, .day = firstDay ? 1 : 40, .rank = firstDay ? 1 : 10, .claimed = claimed});
        Step(3);
    }

    // Forgets the game that the last step played, so that the next starts afresh.
    void Forget() {
        // The restart comes first and the files go after it, so nothing written before or during
        // the restart is left for the next game to load. remove_all() also takes folders with all
        // they hold.
        Restart();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) std::filesystem::remove_all(entry);
    }
};

TEST_F(QuestLeads, EveryStepOfTheQuestDataHasItsPlaceWritten) {
    std::vector<std::string> written, steps;
    for (const Lead& lead : kLeads) written.emplace_back(lead.step);
    for (const auto& chain : Steps()) steps.insert(steps.end(), chain.begin(), chain.end());
    // Order does not matter but number does: a missing step, a row too many and a step written
    // twice each fail.
    EXPECT_THAT(written, testing::UnorderedElementsAreArray(steps));
}

// Tracked, as from the journal, each step points at its place in the town: the pointer on the screen with the way
// there in metres, the pin on the minimap, and the trail from afar; or, without a place, shows on the HUD alone.
TEST_P(QuestLeads, EachTrackedStepPointsAtItsPlace) {
    const auto chains = Steps();
    std::vector<Lead> leads;
    for (const Lead& lead : kLeads) {
        if (ChainOf(lead.step) == GetParam()) leads.push_back(lead);
    }
    // A failed check must not end the loop, or Forget() would be passed over and the remaining
    // steps left untried. That is why only EXPECT and ADD_FAILURE are used, with a branch where
    // the later checks need the pointer to be there. SCOPED_TRACE adds the step's id to each
    // failure within the round.
    for (const Lead& lead : leads) {
        SCOPED_TRACE(lead.step);
        StartAt(chains, lead.step);
        // Looked up anew in each round, after StartAt(), as the manager belongs to the game just
        // started.
        const QuestNPC& step = *QuestManager::Instance()->GetQuestNPC(lead.step);
        const bool lesson = step.questType == QuestType::Tutorial;
        // Tracks the step directly through the map screen, whatever the hour, and the frames after
        // it give the markers time to settle.
        MapScreenScript::Instance()->SetMapMarkerForQuest(step);
        Step(3);

        const MapStuffSceneInstance& stuff = *MapStuffSceneInstance::Instance();
        // Lessons and quests have their own pointer, trail and saved id. The same choice gives the
        // word that begins the object names below, such as "Tutorial Indicator/Pin" or "Quest
        // Pointer/Distance".
        const auto indicator = lesson ? stuff.onScreenIndicatorTargetTutorial : stuff.onScreenIndicatorTarget;
        const auto trail = lesson ? stuff.markerAgentTutorial : stuff.markerAgent;
        const std::string kind = lesson ? "Tutorial" : "Quest";
        EXPECT_EQ(lesson ? Save().playerMarkedTutorialID : Save().playerMarkedQuestID, lead.step) << "tracked";
        // The id must be saved as tracked even here; it is only the pointer and the trail that
        // have to stay off.
        if (std::string_view(lead.place).empty()) {
            EXPECT_FALSE(indicator->Object()->IsActive() || trail->Object()->IsActive()) << "it has no place";
        } else if (!indicator->Object()->IsActive()) {
            ADD_FAILURE() << "no pointer for " << lead.place;
        } else {
            // The place is looked up only now that the pointer is known to be on. Height is left
            // out of the comparison, and two units of slack allow for a marker that does not stand
            // exactly on the object.
            const Vec3 place = Find(lead.place)->Position();
            EXPECT_LT(FlatDistance(indicator->Object()->Position(), place), 2) << lead.place;
            // Asks only that the trail's object is on, not that a trail is showing: a step tracked
            // outside its hours keeps the object on and shows no trail until its time comes.
            EXPECT_TRUE(trail->Object()->IsActive()) << "the way to " << lead.place;
            EXPECT_TRUE(Find(kind + " Indicator/Pin")->IsActive()) << "on the minimap";
            // The number on the pointer is checked against the distance from the camera, not from
            // the player's body.
            const Vec3 eye = Find("Camera")->Position();
            const auto shown = Find<Text>(kind + " Pointer/Distance");
            // std::stoi() reads the digits at the start and ignores what follows, so a text like
            // "12 m" gives 12. It throws if the text does not begin with a number, which fails the
            // test.
            const int metres = std::stoi(shown->GetText());
            // The label holds whole metres and the marker may stand a little off the place, so a
            // difference of up to two is let through.
            EXPECT_NEAR(metres, FlatDistance(eye, place), 2) << shown->GetText() << " to " << lead.place;
        }
        Forget();
    }
}

// With no prefix given, the tests are listed under the plain suite name followed by the chain.
// GoogleTest takes only letters, digits and underscores in a parameter's name, so the dashes are
// removed: "tutor-beli-kursi" becomes "tutorbelikursi". Two chains must not differ by dashes
// alone, as the names have to be unique.
INSTANTIATE_TEST_SUITE_P(, QuestLeads, testing::ValuesIn(Chains()), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace pundo
