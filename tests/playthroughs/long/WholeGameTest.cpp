// The long playthrough: one new player's game, played through the devices alone, in parts that follow each other.
// The first starts from nothing; each later one copies in the game's save folder that the one before it left, starts
// the real program on it as a player would come back to the game, plays on, and leaves its own:
//
//     part                                                    plays                            leaves its save in
//     WholeGame.FromTheSplashToTheFifthRankWithinFifteenDays  the splash to the fifth rank     build/dev/long-run/1/
//     WholeGame.OnToTheSixthRank                              on to the sixth rank             build/dev/long-run/2/
//     WholeGame.OnToTheLastRank                               on to the last rank by day 40,   build/dev/long-run/3/
//                                                             and every errand to its end
//
// (beside the test program, in the build folder of the preset that built it).
// Each folder holds data/ (the game's save folder as the program left it), clock (the player's wall clock then), seed
// (the run's seed and the starts of the program so far) and table (the rows of the figures so far).
// `ctest --preset dev -L long` runs the parts in order, and one whose forerunner failed does not run. A later part
// alone, from the save that its forerunner left last time:
//
//     ./build/dev/pundo_game_tests --gtest_filter=WholeGame.OnToTheSixthRank
//     ctest --preset dev -R OnToTheSixthRank -FA '.*'     (without -FA, CTest plays the parts before it first)
//
// It fails at once when that save is missing.
//
// As the real program draws a new seed each time it starts, each start of the program in the run has a seed of its
// own, drawn from the run's seed and the number of the start. The run's seed is printed at the start of each part; it
// is 1 unless PUNDO_RUN_SEED gives another, and a later part goes on with the seed of the part before it:
//
//     PUNDO_RUN_SEED=7 ctest --preset dev -L long

#include <fmt/format.h>
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/player/interaction/PlayerInteractScript.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/DateTime.h"
#include "engine/data/Json.h"
#include "engine/services/Services.h"
#include "engine/ui/UiQueries.h"
#include "game/app/Launch.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/bills/BusinessBillsSystem.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/products/BaseProductContainer.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/CustomerBaseClass.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/dining/RestoTable.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/devices/delivery/MailboxSystem.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/npc/NPCEventBaseClass.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/items/DataManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/crackers/CrispCan.h"
#include "game/kitchen/gas/GasTankSystem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/kitchen/shelves/ItemShelfContainer.h"
#include "game/kitchen/shelves/Refrigerator.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/progression/Ledger.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/skills/SkillData.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/save/LocalSave.h"
#include "game/staff/BusinessStaffBaseClass.h"
#include "game/staff/StaffManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "playthroughs/long/errands/Errand.h"
#include "playthroughs/long/errands/EveryNuisance.h"
#include "playthroughs/long/errands/Repellers.h"
#include "support/Chain.h"
#include "support/game/DiningTest.h"
#include "support/game/play/FirstDay.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

constexpr int kFirstPartRank = 5;  // where the first part ends, within its days
constexpr int kFirstPartDays = 15;
constexpr int kSecondPartRank = 6;
constexpr int kSecondPartDays = 26;
constexpr int kMostDays = 40;  // by which the last rank is claimed, and every errand but the nuisances' done
// That the whole run may take. The nuisances come by chance, and the seldomest is the Tuyul: a roll at most 8 of 1 to
// 100 (7 in 99) each 300 s of the night's hours, so two a night for the player, who stays up from the shift until five
// from the fourth rank on (day 7 or so). By day 40 he has failed to come with odds of 0.93^66, 0.8%; by day 50 of
// 0.93^86, 0.2%. The flies, with the same roll each 300 s of the open day with a diner in, two or three a day from the
// second rank, are later than day 50 with odds of about 0.01%.
constexpr int kMostNuisanceDays = 50;
// The lesson on the daily challenges, which is tracked from that day's morning on when no other lesson is.
constexpr int kDailyChallengesFrom = 10;
constexpr int kRestartEvery = 3;  // days
// On that day the program is quit while diners are in, as a player might; the game then starts again from what it
// last saved, which is before the stall opened, since it saves nothing while the stall is open.
constexpr int kRestartInTheShiftOn = 14;
constexpr int kDinersIn = 3;
constexpr int kServedBeforeQuitting = 5;
constexpr const char* kParts[] = {"WholeGame.FromTheSplashToTheFifthRankWithinFifteenDays",
                                  "WholeGame.OnToTheSixthRank", "WholeGame.OnToTheLastRank",
                                  "WholeGame.TheLastSaveLoadsAndGathersToTheSameRecords"};
const bool chained = Chain({std::begin(kParts), std::end(kParts)});
// Where the first day sets the spare stool, on the near side of the first table.
constexpr Vec3 kFirstDayStool{-1, 0, 10.85f};
// Beside the first stool, at the table that comes later.
constexpr Vec3 kSecondStool{-0.1f, 0, 10.85f};
constexpr Vec3 kSecondTable{1.2f, 0, 12.6f};
constexpr Vec3 kFridge{3.3f, 0, 14.3f};
constexpr Vec3 kCanOnTheTable{0.2f, 0.76f, 0};  // from the first table's spot
// In the first cell of the ground floor, which the blueprint lesson opens.
constexpr Vec3 kInTheCell{6, 0, 9};
constexpr const char* kDrink = "drink-qamua";
constexpr const char* kDrinkBox = "drink-qamua-stock-box";
constexpr const char* kDrinks[] = {"drink-qamua", "drink-teh-susbro", "drink-unta", "drink-super-milk", "drink-mirasj"};
constexpr int kLowDrinks = 2;
// Along the wall between the fridge and the till, a place for each drink's last box.
constexpr Vec3 kLeftovers{3.1f, 0, 12.6f};
constexpr const char* kCrackers = "kerupuk-putih";
constexpr float kReserve = 100000;  // for a day of stock, gas and bills
constexpr int kCrackerSteps = 6;
constexpr int kPackUnits = 10;
constexpr int kLowStock = 3;  // units, enough for a bowl of anything
constexpr int kLowGas = 8;    // bowls
constexpr const char* kNuisances[] = {"arsonist-kid", "bowl-on-fire", "runaway",      "runaway-caught",
                                      "bowl-thief",   "item-thief",   "stock-thief",  "bomb-carrier",
                                      "bomb",         "fire-lady",    "cart-smoking", "cart-on-fire",
                                      "flies",        "kuntilanak",   "tuyul",        "anomaly"};

// What one day did to the business, as the player would see it.
struct DayFigures {
    int day = 0;
    float morningMoney = 0;  // Lp
    float takings = 0;       // from the opening of the stall to the last diner gone
    float bills = 0;
    float spending = 0;  // on stock, gas and all else bought
    // All else that the purse gained or lost: lesson and favour rewards, and what the errands spent, such as the
    // wages paid on the staff app and the boxes bought for the drinks staff.
    float other = 0;
    int rank = 0;
    float rankXP = 0;
    int served = 0;
    float shiftMinutes = 0;  // real minutes from the opening to the last diner gone
    std::string bought;      // what was new
    int staff = 0;           // hired, in the morning
    std::string staffKinds;  // each hired by the evening, by kind, and whether it worked: "cashier cook(strike)"
    float wages = 0;         // a day's pay of each who worked
    std::string story;       // the last story step claimed by the morning, as chapter-step
    std::string events;      // the nuisances that began that day, by id
    std::string errands;     // what the errands did that day
};

// Hired and still under contract.
int StaffHired() {
    const auto staff = StaffManager::Existing();
    if (!staff) return 0;
    return static_cast<int>(std::ranges::count_if(staff->SaveStaff(), &StaffSaveData::isUnlocked));
}

// Hired and still under contract, by id, such as "cashier+waiter"; "-" for none.
// Each member hired, by its kind, and whether it worked today: on strike or resting it does not.
std::string StaffKinds(float& wages) {
    std::string kinds;
    wages = 0;
    if (const auto staff = StaffManager::Existing()) {
        for (const StaffManager::StaffContainer& entry : staff->staffList) {
            if (!entry.isUnlocked) continue;
            const BusinessStaffBaseClass& member = *entry.staffNPC;
            std::string kind = entry.staffID.substr(0, entry.staffID.find("-staff"));
            if (member.IsDemo()) {
                kind += "(strike)";
            } else if (member.IsResting()) {
                kind += "(resting)";
            } else {
                wages += member.DailyPrice();
            }
            kinds += (kinds.empty() ? "" : " ") + kind;
        }
    }
    return kinds.empty() ? "-" : kinds;
}

// Where each part of the run leaves what the next one starts from: beside the test program, in the build folder.
std::filesystem::path LeftBy(int part) {
    // Found once, since the program may be built anew while it runs.
    static const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "long-run";
    return folder / std::to_string(part);
}

// The run's seed, from the environment when it gives one.
std::uint64_t RunSeed(std::uint64_t otherwise) {
    const char* given = std::getenv("PUNDO_RUN_SEED");
    return given && *given ? std::stoull(given) : otherwise;
}

// The furthest step of the story claimed, such as "2-13"; "-" before its first.
std::string StoryReached() {
    constexpr int kChapters = 3;
    constexpr int kMostSteps = 60;
    for (int chapter = kChapters; chapter >= 1; --chapter) {
        int step = 0;
        while (step < kMostSteps && Quests::Claimed(fmt::format("Story{}-{}", chapter, step + 1))) ++step;
        if (step > 0) return fmt::format("{}-{}", chapter, step);
    }
    return "-";
}

// A new player's game from the splash screen on, played only through the devices. The player is careful: keeps the
// cart stocked, pays the bills, follows each lesson and claims each rank.
class WholeGame : public DiningTest {
protected:
    // From the splash, through the language and the name, into the town.
    void StartAfresh() {
        SeedTheRun(RunSeed(1), 0);
        Restart();
        WatchNuisances();
        LaunchGame();
        driver.WaitForText("Melayu", 20);
        driver.Tap("Language/Window/Buttons/Yes");
        driver.WaitUntil("the language is chosen", [] { return !Scenes::FindObject("Language/Window"); });
        EnterFromMenu();
        driver.Tap("Name Input");
        driver.Type("Sri");
        driver.PressControl(Key::Enter);
        FinishLoading();
    }

    void WatchNuisances() {
        player.onSight = [this](std::string_view what) {
            for (const char* kind : kNuisances) {
                if (what != kind) continue;
                ++met[kind];
                fmt::print("day {} at {}: {}\n", Ledger::Day(), DayNightManager::Instance()->GetTimeString(), what);
            }
        };
    }

    // The part of the run that this test is, from 1, and the one before it.
    static int ThisPart() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
        return static_cast<int>(std::ranges::find(kParts, name) - std::begin(kParts)) + 1;
    }

    // Copies in the game's save folder that the part before this one left, and starts the program on it, at the
    // player's wall clock of then. False, with the failure said, when there is none.
    bool TakeUpTheRun() {
        const int part = ThisPart();
        std::filesystem::remove_all(LeftBy(part));
        const std::filesystem::path from = LeftBy(part - 1);
        std::ifstream clock(from / "clock");
        std::int64_t seconds = 0;
        if (!std::filesystem::exists(from / "data") || !(clock >> seconds)) {
            ADD_FAILURE() << kParts[part - 2] << " left no save in " << from.string() << ": play that part first";
            return false;
        }
        std::filesystem::copy(
            from / "data", DataFolder(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::ifstream table(from / "table");
        for (std::string row; std::getline(table, row);) earlierRows.push_back(row);
        std::uint64_t seed = 1;
        int restarts = 0;
        std::ifstream(from / "seed") >> seed >> restarts;
        SeedTheRun(RunSeed(seed), restarts);
        WallClock::Set(DateTime{seconds});
        WatchNuisances();
        Relaunch();
        return true;
    }

    void SeedTheRun(std::uint64_t seed, int restarts) {
        runSeed = seed;
        SeedEachRestart(seed, restarts);
        fmt::print("the run's seed: {} (PUNDO_RUN_SEED={} plays it again), {} starts of the program before this part\n",
                   seed, seed, restarts);
    }

    // The save folder as the program left it, for the next part.
    void LeaveTheRun() const {
        const std::filesystem::path to = LeftBy(ThisPart());
        std::filesystem::remove_all(to);
        std::filesystem::create_directories(to / "data");
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            // Held by the running program, and made by the next.
            if (entry.path().filename() == "running.lock") continue;
            std::filesystem::copy(entry.path(), to / "data" / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
        std::ofstream(to / "clock") << WallClock::Now().seconds << "\n";
        std::ofstream(to / "seed") << runSeed << " " << RestartsSoFar() << "\n";
        std::ofstream table(to / "table");
        for (const std::string& row : Rows()) table << row << "\n";
    }

    // Quits, and comes back as the program does, through the menu.
    void Relaunch() {
        Restart();
        LaunchToMenu();
        EnterFromMenu();
        if (driver.SeesText("What is your name?")) throw DriverError("a saved game asked for the name again");
        FinishLoading();
        // The morning's tip or reward may come first.
        driver.WaitUntil("the player is in the town", [] {
            const auto player = PlayerScript::Existing();
            return (player && player->CanHandsAct()) || IsTipShown() || Scenes::FindObject("Claim Rewards");
        });
    }

    void EnterFromMenu() {
        // After some days of play the menu asks for a rating.
        if (driver.SeesText("Enjoying Pundo?")) {
            driver.TapText("Not now");
            driver.WaitUntil("the rating is put off", [&] { return !driver.SeesText("Enjoying Pundo?"); });
        }
        driver.Tap("Play Button");
        // Without an account the game says so, before it loads or asks for the name.
        if (driver.WaitAtMost(
                1, [&] { return driver.SeesText("You are not signed in") || SceneLoadManager::IsLoadingScreenUp(); }) &&
            driver.SeesText("You are not signed in"))
            driver.TapText("OK");
    }

    using Shift = BusinessShiftStateEnum;
    static BusinessManager& Business() { return *BusinessManager::Existing(); }

    static float Today(BusinessStatTypeEnum stat) {
        return BusinessStatTrackingSystem::Existing()->GetDailyStatValue(stat);
    }
    static std::string Lesson() { return QuestManager::TrackedID(QuestType::Tutorial); }
    static PundoAssemblingSystem& Cart() { return *PundoSystem::Instance()->assemblingSystem; }

    // Each errand whose moment this is, when the game lets it be done. A tip that comes up holds it as it holds a
    // chore; anything else that stops it fails the run, under the errand's name.
    bool OfferErrands(Moment moment) {
        bool done = false;
        for (const std::unique_ptr<Errand>& errand : errands) {
            if (errand->When() != moment || !errand->Due() || !CanSpare(*errand)) continue;
            player.ReadTips();
            std::string did;
            try {
                player.WorkThroughTips([&] { return did = errand->Run(player), true; });
            } catch (const DriverError& error) {
                throw DriverError(fmt::format("{}: {}", errand->Name(), error.what()));
            }
            player.ReadTips();
            done = true;
            if (!did.empty()) today.errands += (today.errands.empty() ? "" : ", ") + did;
        }
        return done;
    }

    // What an errand would spend on the player's own fun comes out of what is left once the reserve and the pledges of
    // the lessons, the ranks and the other errands are kept aside, as a wish's price does.
    bool CanSpare(const Errand& errand) const {
        const float price = errand.Spends();
        return price <= 0 || Money() >= price + kReserve + Pledged() - errand.Pledged();
    }

    // The birds' lesson goes before it from the fifth rank, and holds the track until the bird is fed.
    static void ExpectTheDailyChallengesLesson() {
        if (Lesson().starts_with("tutor-feature-bird-feeding")) return;
        EXPECT_TRUE(Quests::Claimed("tutorial-daily-challenge-2")) << "the daily challenges' lesson";
    }

    // The last rank is claimed, and the errands have nothing left to do; but for the wait for the nuisances, if asked.
    bool IsAllDone(bool butTheNuisances = false) const {
        return Ledger::Rank() >= BusinessTierSystem::Instance()->maxTier &&
               std::ranges::all_of(errands, [&](const std::unique_ptr<Errand>& errand) {
                   return (butTheNuisances && dynamic_cast<const EveryNuisance*>(errand.get())) || errand->Finished();
               });
    }

    // Spending is counted by what leaves the purse.
    template <class Chore>
    void Spend(float DayFigures::*column, Chore chore) {
        const float before = Money();
        chore();
        today.*column += before - Money();
    }

    // The lesson that is tracked, one step at a time, as far as today allows.
    void FollowLessons() {
        for (std::string step = NextLessonStep(); !step.empty(); step = NextLessonStep()) {
            if (!PlayLessonStep(step)) return;
            player.ReadTips();
            if (NextLessonStep() == step) throw DriverError(fmt::format("the lesson stays at {}", step));
        }
    }

    // The tracked one; but a lesson that only shows on the HUD, such as the daily challenges', does not keep the
    // crackers' from their turn.
    static std::string NextLessonStep() {
        const bool crackersDue = Ledger::Rank() >= 4 && Quests::Claimed("tutor-feature-minuman-8");
        for (int step = 1; crackersDue && step <= kCrackerSteps; ++step) {
            const std::string id = fmt::format("tutor-feature-kerupuk-{}", step);
            if (!Quests::Claimed(id)) return id;
        }
        return Lesson();
    }

    // False for a step that waits for something later in the day.
    bool PlayLessonStep(const std::string& step) {
        if (step.starts_with("tutor-beli-kursi-") && step != "tutor-beli-kursi-3") {
            player.BuyOnPc("tutor-beli-kursi-2");
        } else if (step == "tutor-beli-kursi-3") {
            driver.WalkTo("Delivery Spot", 2);
            player.ReadTips();
            player.Unpack("stool-red");
            player.PutDown(kSecondStool);
            Bought("stool (lesson)");
        } else if (step.starts_with("tutor-skill-")) {
            player.BuyOnPc("tutor-skill-2");
            Bought("skill (lesson)");
        } else if (step.starts_with("tutor-ach-")) {
            driver.Use("Milestone Board");
            player.ReadTips();
            if (step == "tutor-ach-1") return true;
            player.FollowTheMask("tutor-ach-2");
            player.CloseScreens();
        } else if (step.starts_with("tutor-tools-")) {
            player.BuyOnPc("tutor-tools-2");
            Bought("tool (lesson)");
        } else if (step == "tutorial-kaldu-1") {
            driver.Use("Broth Bibi/Talk");
            player.Listen();
        } else if (step == "tutorial-kaldu-2") {
            driver.WalkTo(Vec3(1.5f, 0, 16), 0.3f);
            driver.Walk({0, 1}, 0.6f);
        } else if (step == "tutorial-kaldu-3") {
            player.CookBroth();
        } else if (step == "tutorial-kaldu-4" || step == "tutorial-kaldu-5") {
            driver.Use(step == "tutorial-kaldu-4" ? "Cooked Broth" : "Broth Pot");
        } else if (step.starts_with("tutorial-bills-")) {
            player.UsePc();
            player.FollowTheMask("tutorial-bills-2");
            Spend(&DayFigures::bills, [&] { player.PayAllBills(); });
            player.LeavePc();
        } else if (step.starts_with("tutorial-blueprint-")) {
            player.BuyOnPc("tutorial-blueprint-3");
            Bought("Floor1 cell 0 (lesson)");
        } else if (step.starts_with("tutorial-upgrade-")) {
            player.BuyOnPc("tutorial-upgrade-2");
            Bought("cart upgrade (lesson)");
        } else if (step == "tutorial-beli-meja-1") {
            player.UsePc();
            player.LeavePc();
        } else if (step == "tutorial-beli-meja-2") {
            // The lesson shows the way to the tables, and leaves the choice to the player.
            Spend(&DayFigures::spending, [&] { player.Order("DIY", "table-plastic"); });
        } else if (step == "tutorial-beli-meja-3") {
            driver.WalkTo("Delivery Spot", 2);
        } else if (step == "tutorial-beli-meja-4") {
            player.Unpack("table-plastic");
            player.PutDown(kSecondTable);
            Bought("table (lesson)");
        } else if (step == "tutor-feature-minuman-1" || step == "tutor-feature-minuman-2") {
            if (Money() < Pledged() + kReserve) return LookAtFeatures();
            BuyFeature("Drink");
            Bought("drinks");
        } else if (step == "tutor-feature-minuman-3") {
            Spend(&DayFigures::spending, [&] { player.BuyStock("Tab2", {"drink-refigerator", kDrinkBox}); });
        } else if (step == "tutor-feature-minuman-4" || step == "tutor-feature-kerupuk-4") {
            driver.WalkTo("Delivery Spot", 2);
        } else if (step == "tutor-feature-minuman-5") {
            player.Unpack("drink-refigerator");
            player.PutDown(kFridge);
            Bought("fridge");
        } else if (step == "tutor-feature-minuman-6") {
            player.Unpack(kDrinkBox);
            FillFridge(kDrink);
        } else if (step.starts_with("tutorial-daily-challenge-")) {
            LookAtDailyChallenges();
        } else if (step == "tutor-feature-kerupuk-1" || step == "tutor-feature-kerupuk-2") {
            if (Money() < Pledged() + kReserve) return LookAtFeatures();
            BuyFeature("Kerupuk");
            Bought("crackers");
        } else if (step == "tutor-feature-kerupuk-3") {
            Spend(&DayFigures::spending, [&] { player.BuyStock("Tab3", {"kaleng-kerupuk", kCrackers}); });
        } else if (step == "tutor-feature-kerupuk-5") {
            player.Unpack("kaleng-kerupuk");
            player.PutDown(Scenes::FindObject("First Table Spot")->Position() + kCanOnTheTable);
            Bought("cracker can");
        } else if (step == "tutor-feature-kerupuk-6") {
            player.Unpack(kCrackers);
            FillCrackerCan();
        } else {
            return false;
        }
        return true;
    }

    // A side product's lesson: opening the PC leads to its feature, which is bought on the blueprint app.
    void BuyFeature(std::string_view feature) {
        Spend(&DayFigures::spending, [&] {
            player.BuyFeature(feature);
            player.LeaveTheCutscene();
        });
    }

    // Short of money, the player follows the guide as far as the feature's price, which frees the rest of the PC.
    bool LookAtFeatures() {
        player.UsePc();
        player.OpenApp("Blueprint");
        driver.Tap(Stallkeeper::OnScreen("Blueprint App", {"Tab features"}));
        driver.WaitUntil("the features are shown",
                         [] { return static_cast<bool>(Scenes::FindObject("Feature List")); });
        player.LeavePc();
        return false;
    }

    static Ref<Refrigerator> Fridge() {
        const auto& fridges = PundoSystem::Instance()->refrigerators;
        return fridges.empty() ? nullptr : fridges.front();
    }

    static Ref<BuildItem> Item(std::string_view id) { return DataManager::Instance()->GetBuildItemData(id); }

    // The rows that hold that drink and have some left.
    static std::vector<Ref<ItemShelfContainer>> RowsWith(std::string_view drink) {
        std::vector<Ref<ItemShelfContainer>> with;
        for (const Ref<ItemShelfContainer>& row : Fridge()->itemContainer) {
            if (row->Names(*Item(drink)) && row->currentItemAmount() > 0) with.push_back(row);
        }
        return with;
    }

    // The row that holds that drink, or else one that holds none.
    static Ref<ItemShelfContainer> DrinkRow(std::string_view drink) {
        const auto& rows = Fridge()->itemContainer;
        for (const Ref<ItemShelfContainer>& row : rows) {
            if (row->Names(*Item(drink))) return row;
        }
        for (const Ref<ItemShelfContainer>& row : rows) {
            if (std::ranges::none_of(kDrinks, [&](const char* other) { return row->Names(*Item(other)); })) return row;
        }
        return nullptr;
    }

    // Looked at from above, a lower row is seen only near its front, under the edge of the shelf over it.
    static Vec3 FrontOf(const Ref<ItemShelfContainer>& row, std::string_view part) {
        constexpr float kAhead = 0.2f;  // of the quarter metre from the row's middle to the shelf's edge
        return Target(row->Object()->FindChild(part)).Extent().Center() + Fridge()->Object()->Forward() * kAhead;
    }

    // Straight in front of it, or a little to its left or right of that.
    void StandAtFridge(float aside = 0) {
        const Ref<Refrigerator> fridge = Fridge();
        const Vec3 ahead = fridge->Object()->Forward();
        const Vec3 right{ahead.z, 0, -ahead.x};
        driver.WalkTo(fridge->Position() + ahead * 1.2f + right * aside, 0.3f);
    }

    // From the box in hand, until the row is full or the box empty.
    void FillFridge(std::string_view drink) {
        StandAtFridge();
        const Ref<ItemShelfContainer> row = DrinkRow(drink);
        driver.LookAt(FrontOf(row, "Restock"));
        for (int hold = 0; hold < 6 && HeldObject(); ++hold) {
            const int before = row->currentItemAmount();
            driver.Hold("Main Interact Held Pickable", 1);
            player.ReadTips();
            if (row->currentItemAmount() == before) break;
        }
        // The box with what is left is tossed aside, for the next filling; a used up one is cleared away.
        if (const Ref<SceneObject> box = HeldObject(); box && box->Get<BaseStockBox>()->IsBoxEmpty()) {
            player.ClearAwayBox();
        } else if (box) {
            driver.LookAt(LeftoversOf(drink));
            driver.Press("Drop");
            driver.WaitUntil("the box is out of hand", [] { return !HeldObject(); });
            // It is let lie where it lands, out of the way.
            driver.WaitUntil("the box lies still", Stallkeeper::LiesStill(box));
        }
    }

    static Vec3 LeftoversOf(std::string_view drink) {
        const auto index = std::ranges::find(kDrinks, drink) - std::begin(kDrinks);
        return kLeftovers + Vec3(0, 0, -0.6f * static_cast<float>(index));
    }

    // Each drink on sale gets a row, filled from what was left of its last box and then from a new one.
    void StockDrinks() {
        if (!Fridge() || !Quests::Claimed("tutor-feature-minuman-8")) return;
        for (const char* drink : kDrinks) {
            const auto product = BusinessProductManager::Instance()->GetProductContainer(drink);
            const Ref<ItemShelfContainer> row = DrinkRow(drink);
            if (!product || !product->IsUnlock() || !row || row->currentItemAmount() > kLowDrinks) continue;
            const std::string box = std::string(drink) + "-stock-box";
            const std::vector<Ref<PickablesScript>> lying = Scenes::FindAll<PickablesScript>();
            const auto* left = FindIf(lying, [&](const Ref<PickablesScript>& each) {
                const Ref<BaseStockBox> stock = each->Object()->Get<BaseStockBox>();
                return each->itemToPlace && each->itemToPlace->itemID == box && each->Object() != HeldObject() &&
                       stock && !stock->IsBoxEmpty();
            });
            if (left) {
                try {
                    player.PickUp(*left);
                    FillFridge(drink);
                } catch (const DriverError&) {
                    // A box knocked out of reach is left where it lies.
                    if (HeldObject()) throw;
                }
            }
            if (row->currentItemAmount() > kLowDrinks || !CanAfford(Item(box)->itemPrice.BuyPrice())) continue;
            player.ReadTips();
            Fetch(box);
            FillFridge(drink);
        }
    }

    // Crackers for the can on the table, once the can is empty.
    void StockCrackers() {
        const Ref<CrispCan> can = Scenes::Find<CrispCan>();
        if (!can || !Quests::Claimed("tutor-feature-kerupuk-6") || !can->IsEmpty() ||
            !CanAfford(Item(kCrackers)->itemPrice.BuyPrice()))
            return;
        player.ReadTips();
        Fetch(kCrackers);
        FillCrackerCan();
    }

    // With the crackers in hand.
    void FillCrackerCan() {
        const Ref<CrispCan> can = Scenes::Find<CrispCan>();
        driver.Use(can);
        driver.WaitUntil(
            "the can is filled", [&] { return !can->IsEmpty(); }, 2);
    }

    // A drink from the fridge for everyone who has asked for one.
    void ServeDrinks() {
        if (!Fridge()) return;
        for (const Ref<CustomerPundo>& diner : CustomerSpawner::Instance()->GetSpawnedCustomers<CustomerPundo>()) {
            const auto isThirsty = [&] {
                return diner && diner->HasDrinkOrder && !diner->IsDrinkOrderGiven && diner->CustomerDrinkOrder;
            };
            if (!isThirsty()) continue;  // or gone while an earlier one was served
            const Ref<SceneObject> reach = diner->Object()->FindDescendant("Reach")->FindChild("Drink");
            if (!reach || !reach->IsActive()) continue;
            const std::string drink = diner->CustomerDrinkOrder->ItemID();
            if (RowsWith(drink).empty()) continue;
            // Whatever else is in hand (a prize, a box, the creature's mask) is let fall first, and a drink put back.
            if (HeldObject()) PutBackOrDrop();
            // A member of staff at the row, the drinks staff or the restocker, keeps the player from it meanwhile, and
            // one who brushes past may push the look off it. One who stands between the player and a lower row takes
            // the look from it: the player then goes a little to one side of it, or to another row of that drink.
            constexpr float kSides[] = {0, -0.7f, 0.7f};  // metres to the right of straight in front
            constexpr int kTries = 6;
            int side = 0;
            std::string row;
            for (int attempt = 0; !HeldObject(); ++attempt) {
                const std::vector<Ref<ItemShelfContainer>> rows = RowsWith(drink);
                if (rows.empty()) break;
                if (attempt == kTries)
                    throw DriverError(fmt::format("in {} tries the fridge's row '{}' never gave a drink", kTries, row));
                const Ref<ItemShelfContainer> from = rows[static_cast<std::size_t>(side) % rows.size()];
                row = from->Object()->Name();
                try {
                    StandAtFridge(kSides[side % std::size(kSides)]);
                } catch (const DriverError&) {
                    ++side;  // that side is taken: the next one
                    continue;
                }
                driver.WaitUntil(
                    "the staff have left the row", [&] { return !from || !from->IsUsedByStaff; }, 60);
                if (!from || from->currentItemAmount() == 0) continue;
                driver.LookAt(FrontOf(from, "Take"));
                // The hand that has just given a drink away takes the next once its use has rested.
                if (!player.SeesPromptWithin(from->Object()->FindChild("Take"), 3)) {
                    ++side;
                    continue;
                }
                driver.Press("Interact");
                driver.WaitAtMost(1, [] { return static_cast<bool>(HeldObject()); });
            }
            if (!HeldObject()) continue;
            // A diner who has left meanwhile (run off, carried off on a chair, or off in a huff at a burning bowl)
            // takes nothing.
            if (!isThirsty()) {
                PutBackOrDrop();
                continue;
            }
            if (const std::string taken = HeldObject()->Get<PickablesScript>()->itemToPlace->itemID; taken != drink)
                throw DriverError(fmt::format("{} was taken for {}", taken, drink));
            // Offered again when the first offer went astray: the press went to someone passing, or a shove took the
            // player out of reach.
            constexpr int kOffers = 2;
            bool offered = false;
            for (int offer = 0; offer < kOffers && HeldObject() && isThirsty() && reach->IsActive(); ++offer) {
                try {
                    offered = GiveTo(reach) || offered;
                } catch (const DriverError&) {
                    if (isThirsty()) throw;
                }
                driver.WaitAtMost(1, [&] { return !HeldObject() || !isThirsty(); });
                player.ReadTips();
            }
            if (!HeldObject()) continue;
            if (isThirsty() && reach->IsActive())
                throw DriverError(offered ? "the diner did not take the drink" : "the diner's reach never showed");
            PutBackOrDrop();
        }
    }

    // A drink that nobody waits for any more goes back into a row of the fridge that holds that drink and has room,
    // rather than onto the floor, where the bottles of many days would lie about the stall. A row with none left takes
    // nothing back, and a row that the staff keep taken is left: then, and for anything else in hand, it is let fall.
    void PutBackOrDrop() {
        const Ref<SceneObject> held = HeldObject();
        const Ref<BuildItem> item = PickablesScript::ItemOf(held);
        Ref<ItemShelfContainer> row;
        if (item && Fridge() && std::ranges::find(kDrinks, item->itemID) != std::end(kDrinks)) {
            for (const Ref<ItemShelfContainer>& each : RowsWith(item->itemID))
                if (!row && !each->ItemMaxed()) row = each;
        }
        if (!row) return player.Drop();
        try {
            StandAtFridge();
            if (driver.WaitAtMost(10, [&] { return !row || !row->IsUsedByStaff; }) && row &&
                row->currentItemAmount() > 0) {
                driver.LookAt(FrontOf(row, "Take"));
                if (player.SeesPromptWithin(row->Object()->FindChild("Take"), 3)) {
                    driver.Press("Interact");
                    if (driver.WaitAtMost(1, [] { return !HeldObject(); })) return;
                }
            }
        } catch (const DriverError&) {
            // The way to the fridge is taken: the drink is let fall here.
            if (IsTipShown()) throw;
        }
        if (HeldObject()) player.Drop();
    }

    // Someone walking past can shove the player out of reach while the view turns to the diner: the player steps back
    // until the diner's reach is the prompt shown, and gives the drink only then. False when it never showed.
    bool GiveTo(const Ref<SceneObject>& reach) {
        constexpr int kTries = 3;
        for (int tries = 0; tries < kTries; ++tries) {
            driver.WalkTo(reach);
            driver.LookAt(reach);
            const auto first = Scenes::Find<PlayerInteractScript>()->FirstTrigger();
            if (first && (first->Object() == reach || first->Object() == reach->Parent())) {
                driver.Press("Interact");
                return true;
            }
        }
        return false;
    }

    // A new broth as the last runs out, when the guide has shown how.
    void KeepBroth() {
        const auto broth = BrothBuffManager::Instance();
        const bool isWanted = !broth->IsAnyBuffActive() || broth->IsLastUsage() ||
                              IsChallengeOpen(BusinessTierObjTypeEnum::CreateKalduFast);
        if (!Quests::Claimed("tutorial-kaldu-5") || !isWanted) return;
        player.ReadTips();
        Spend(&DayFigures::spending, [&] {
            player.CookBroth();
            for (const char* pot : {"Cooked Broth", "Broth Pot"}) {
                driver.Use(pot);
                player.ReadTips();
            }
        });
    }

    // A challenge of the next rank that counts now and is not yet met.
    static bool IsChallengeOpen(BusinessTierObjTypeEnum type) {
        const auto ranks = BusinessTierSystem::Instance();
        if (!ranks->IsChallengesAvailable()) return false;
        const auto& challenges = ranks->GetNextTierProgression()->challenges;
        const auto* challenge = FindBy(challenges, &BusinessTierChallengeContainer::type, type);
        return challenge && !challenge->IsComplete();
    }

    // What is worth its price, when enough is left for the stock of a day.
    bool CanAfford(float price) const { return Money() >= price + kReserve; }

    // The kitchen's books as the shop has them; and the longer opening hours once the spirits of the night come, so
    // that the stall is still open when they do, with what the lessons, the ranks and the errands wait for kept aside.
    void BuyBooks() {
        const auto books = TokoBukuTeknikManager::Instance();
        struct Technique {
            TokoBukuTeknikTypeEnum type;
            const char* stand;
            int fromRank;
            bool afterPledges;
        };
        for (const auto& [technique, stand, fromRank, afterPledges] :
             {Technique{TokoBukuTeknikTypeEnum::MasakPundo, "MasakPundo", 1, false},
              {TokoBukuTeknikTypeEnum::BikinKaldu, "BikinKaldu", 1, false},
              {TokoBukuTeknikTypeEnum::JamKerja, "JamKerja", Repellers::kSpiritsRank, true}}) {
            const int next = books->GetTeknikCurrLevel(technique) + 1;
            const auto* book = books->GetTeknikLevel(technique, next);
            if (!book || Ledger::Rank() < std::max(fromRank, book->price.businessRankReqToBuy) ||
                !CanAfford(book->price.BuyPrice() + (afterPledges ? Pledged() : 0)))
                continue;
            const std::string copy = fmt::format("{} Stand/Book{}/Offer/Copy", stand, next);
            Spend(&DayFigures::spending, [&] {
                try {
                    driver.Use(copy);
                } catch (const DriverError&) {
                    // The shop tells what its books are for as the player comes in, and that stops the walk.
                    if (!IsTipShown()) throw;
                    player.ReadTips();
                    driver.Use(copy);
                }
            });
            player.ReadTips();
            if (books->GetTeknikCurrLevel(technique) != next) throw DriverError("the book was not sold");
            Bought(fmt::format("{} book {}", stand, next));
        }
    }

    static BusinessUpgradeManager& Upgrades() { return *BusinessUpgradeManager::Instance(); }

    // Something new for the stall. Its price is below zero once it is owned or while it is not on offer.
    struct Wish {
        std::string name;
        std::function<float()> price;
        std::function<void()> buy;
    };

    static float OnOffer(const ItemPrice& price) {
        return Ledger::Rank() >= price.businessRankReqToBuy ? price.BuyPrice() : -1;
    }

    Wish Upgrade(BusinessFeatureIDEnum feature, int tier) {
        const std::string row = fmt::format("{} Row", EnumName(feature));
        return {fmt::format("{} {}", EnumName(feature), tier),
                [=] {
                    const auto* next = Upgrades().GetFeature(feature)->GetNextUpgradeTier();
                    if (Upgrades().GetFeatureCurrTier(feature) >= tier || !next) return -1.0f;
                    return Ledger::Rank() >= next->laundryRankRequirement ? next->upgradePrice.BuyPrice() : -1;
                },
                [=, this] {
                    player.BuyOnApp("Upgrade", {row, "Upgrade"});
                }};
    }

    // The next cell of the ground floor, which opens the stall further into the building.
    Wish Cell(int cell) {
        return {fmt::format("Floor1 cell {}", cell),
                [=] {
                    if (Upgrades().RoomGridCurrUnlocked(RoomGridFloor::Floor1) >= cell) return -1.0f;
                    return OnOffer(Upgrades().GetNextRoomGridPrice(RoomGridFloor::Floor1));
                },
                [this] {
                    player.BuyOnApp("Blueprint", {"Floor1", "Buy"});
                }};
    }

    Wish Room(BusinessRoomIDEnum room) {
        return {std::string(EnumName(room)),
                [=] {
                    const auto* offer = Upgrades().GetRoom(room);
                    return Upgrades().IsRoomUnlocked(room) || !offer->IsReadyToUnlock() ? -1
                                                                                        : offer->unlockPrice.BuyPrice();
                },
                [=, this] {
                    player.BuyOnApp("Blueprint", {std::string(EnumName(room)), "Buy"});
                }};
    }

    Wish Skill(SkillIDEnum skill, std::string_view tab) {
        const std::string name(EnumName(skill));
        return {name,
                [=] {
                    const auto skills = SkillManager::Instance();
                    const Ref<SkillData> data = skills->GetSkillData(skill);
                    if (skills->IsSkillUnlocked(skill) || !skills->IsSkillUnlockedRequirementMet(*data)) return -1.0f;
                    return OnOffer(data->price);
                },
                [=, this] {
                    player.UsePc();
                    player.OpenApp("Skill");
                    driver.Tap(Stallkeeper::OnScreen("Skill App", {fmt::format("Tab {}", tab)}));
                    driver.Tap(Stallkeeper::OnScreen("Skill App", {name}));
                    driver.Tap(Stallkeeper::OnScreen("Skill App", {"Learn"}));
                    driver.Tap(Stallkeeper::OnScreen("Skill App", {"Confirm", "Yes"}));
                    driver.WaitUntil(
                        "the skill is learnt", [&] { return SkillManager::Instance()->IsSkillUnlocked(skill); }, 2);
                    player.LeavePc();
                }};
    }

    // A piece of furniture from the DIY shop, set down where it goes.
    Wish Furniture(std::string_view item, Vec3 place) {
        const std::string name = fmt::format("{} at {:.1f}, {:.1f}", item, place.x, place.z);
        const Stallkeeper::Piece piece{std::string(item), place};
        return {name,
                [=] {
                    const bool isOpen = Upgrades().RoomGridCurrUnlocked(RoomGridFloor::Floor1) >= 0;
                    return Stallkeeper::IsStanding(piece) || !isOpen ? -1 : OnOffer(Item(item)->itemPrice);
                },
                [=, this] { player.Furnish(piece); }};
    }

    // The dining room as the careful player keeps it: the town's first table and stool, the first day's stool, and
    // what the lessons had bought. The stools of the cell are wishes, bought again as they are missed.
    static std::vector<Stallkeeper::Piece> Room() {
        const Vec3 table = Scenes::FindObject("First Table Spot")->Position();
        std::vector<Stallkeeper::Piece> room = {{"table-plastic", table},
                                                {"stool-red", Scenes::FindObject("First Seat Spot")->Position()},
                                                {"stool-blue", kFirstDayStool}};
        if (Quests::Claimed("tutor-beli-kursi-3")) room.push_back({"stool-red", kSecondStool});
        if (Quests::Claimed("tutorial-beli-meja-4")) room.push_back({"table-plastic", kSecondTable});
        if (Quests::Claimed("tutor-feature-kerupuk-5"))
            room.push_back({"kaleng-kerupuk", table + kCanOnTheTable, "SayurCrate"});
        return room;
    }

    // What a thief got away with is bought again, before any wish.
    void Refurnish() {
        player.room = Room();
        Spend(&DayFigures::spending, [&] {
            for (const Stallkeeper::Piece& piece : player.Refurnish(kReserve + Pledged()))
                Bought(fmt::format("{} again", piece.itemID));
        });
    }

    // Wanted only while the next rank's challenges name it.
    static Wish AskedFor(BusinessTierObjTypeEnum challenge, Wish wish) {
        wish.price = [challenge, price = wish.price] {
            const auto* next = BusinessTierSystem::Instance()->GetNextTierProgression();
            const bool isAsked = next && FindBy(next->challenges, &BusinessTierChallengeContainer::type, challenge);
            return isAsked ? price() : -1.0f;
        };
        return wish;
    }

    // In the order a careful player wants them; the first that can be afforded is bought, one a day.
    std::vector<Wish> Wishes() {
        using enum BusinessFeatureIDEnum;
        // What the next rank asks for comes first, as soon as it is on offer.
        return {AskedFor(BusinessTierObjTypeEnum::UpgradeGerobakPundo, Upgrade(GerobakPundo, 2)), Upgrade(Bag, 1),
                Furniture("stool-blue", kInTheCell), Upgrade(Cashier, 1), Skill(SkillIDEnum::BuffStoreXP1, "player"),
                Upgrade(MejaPesan, 1), Furniture("stool-blue", kInTheCell + Vec3(0, 0, 1.2f)), Upgrade(PotKaldu, 1),
                Skill(SkillIDEnum::CustSpawnDelayReduction1, "customer"), Upgrade(Cashier, 2), Upgrade(RakKaldu, 1),
                Upgrade(Bag, 2), Cell(1), Room(BusinessRoomIDEnum::StockStorageRoom),
                Skill(SkillIDEnum::BuffStoreXP2, "player"), Upgrade(MejaPesan, 2),
                Skill(SkillIDEnum::CustSpawnDelayReduction2, "customer"), Upgrade(Cashier, 3), Upgrade(RakKaldu, 2),
                Upgrade(PotKaldu, 2), Upgrade(GerobakPundo, 3), Skill(SkillIDEnum::BuffStoreXP3, "player"), Cell(2),
                // What makes the days easier, once every feature of the stall is in.
                Later(Upgrade(Cashier, 4)), Later(Upgrade(Bag, 3)), Later(Skill(SkillIDEnum::MovementSpeed1, "player")),
                Later(Skill(SkillIDEnum::DiskonBills1, "economy")), Later(Upgrade(MejaPesan, 3)),
                Later(Skill(SkillIDEnum::DiskonBills2, "economy")), Later(Upgrade(RakKaldu, 3)),
                Later(Skill(SkillIDEnum::MovementSpeed2, "player")),
                Later(Skill(SkillIDEnum::IncreaseCustomerMovement1, "customer")), Later(Upgrade(Cashier, 5)),
                Later(Skill(SkillIDEnum::IncreaseCustomerMovement2, "customer")), Later(Upgrade(PotKaldu, 3)),
                Later(Cell(3))};
    }

    static Wish Later(Wish wish) {
        wish.price = [price = wish.price] { return Ledger::Rank() >= kFirstPartRank ? price() : -1.0f; };
        return wish;
    }

    // Each event that began, by its id, as the game's log tells; one with nobody to act on comes to nothing.
    std::map<std::string, int> Come() const {
        std::map<std::string, int> come;
        for (const std::string& line : Logged()) {
            if (line.starts_with("Event ") && line.ends_with(" begins")) ++come[line.substr(6, line.size() - 13)];
        }
        return come;
    }

    void Bought(const std::string& what) { today.bought += (today.bought.empty() ? "" : ", ") + what; }

    // What the lessons and the ranks will soon ask to be bought, kept aside from the wishes.
    float Pledged() const {
        float pledged = 0;
        const auto lessonCost = [](BusinessFeatureIDEnum feature, std::initializer_list<std::string_view> items) {
            float cost = Upgrades().GetFeature(feature)->unlockPrice.BuyPrice();
            for (const std::string_view item : items) cost += Item(item)->itemPrice.BuyPrice();
            return cost;
        };
        if (Ledger::Rank() >= 3 && !Upgrades().IsFeatureUnlocked(BusinessFeatureIDEnum::Drink))
            pledged += lessonCost(BusinessFeatureIDEnum::Drink, {"drink-refigerator", kDrinkBox});
        if (Ledger::Rank() >= 4 && !Upgrades().IsFeatureUnlocked(BusinessFeatureIDEnum::Kerupuk))
            pledged += lessonCost(BusinessFeatureIDEnum::Kerupuk, {"kaleng-kerupuk", kCrackers});
        // The next book that the next rank asks for, once the shop sells it.
        const auto* next = BusinessTierSystem::Instance()->GetNextTierProgression();
        const auto books = TokoBukuTeknikManager::Instance();
        for (const auto& [technique, challenge] :
             {std::pair(TokoBukuTeknikTypeEnum::MasakPundo, BusinessTierObjTypeEnum::BeliTeknikMasakPundo),
              {TokoBukuTeknikTypeEnum::BikinKaldu, BusinessTierObjTypeEnum::BeliTeknikBikinKaldu}}) {
            const auto* asked =
                next ? FindBy(next->challenges, &BusinessTierChallengeContainer::type, challenge) : nullptr;
            const int level = books->GetTeknikCurrLevel(technique);
            const auto* book = books->GetTeknikLevel(technique, level + 1);
            if (asked && level < asked->MaxProgress() && book && Ledger::Rank() >= book->price.businessRankReqToBuy)
                pledged += book->price.BuyPrice();
        }
        // And what the errands wait to spend: the story's costume, say.
        for (const std::unique_ptr<Errand>& errand : errands) pledged += errand->Pledged();
        return pledged;
    }

    void BuyWish() {
        for (const Wish& wish : Wishes()) {
            const float price = wish.price();
            if (price < 0 || Money() < price + kReserve + Pledged()) continue;
            player.ReadTips();
            Spend(&DayFigures::spending, wish.buy);
            if (wish.price() >= 0) throw DriverError(fmt::format("{} was not bought", wish.name));
            Bought(wish.name);
            return;
        }
    }

    // A crate of it that waits unopened (an order that a tip cut short) is taken before another is ordered.
    void Fetch(const std::string& itemID) {
        OrderUnlessWaiting(itemID);
        player.Unpack(itemID);
    }

    void OrderUnlessWaiting(const std::string& itemID) {
        Spend(&DayFigures::spending, [&] { player.OrderOnce("SayurCrate", itemID); });
    }

    // Every tray that has room for a whole pack gets one.
    void Restock() {
        for (const Ref<BuildItem>& ingredient : Cart().AnyIngredientNotMaxedStock()) {
            const auto* tray = Cart().GetIngredient(ingredient);
            if (!tray || !tray->IsUnlock() || tray->alwaysAvailable || tray->maxStock - tray->currentStock < kPackUnits)
                continue;
            const Ref<BuildItem> pack = Cart().GetIngredientStockItem(ingredient);
            if (!pack || Money() < pack->itemPrice.BuyPrice()) continue;
            player.ReadTips();
            // A restocker at work carries it to the cart.
            OrderUnlessWaiting(pack->itemID);
            player.StockTheCart(pack->itemID);
        }
    }

    static bool IsAnyTrayLow() {
        for (const Ref<BuildItem>& ingredient : Cart().AnyIngredientNotMaxedStock()) {
            const auto* tray = Cart().GetIngredient(ingredient);
            if (tray && tray->IsUnlock() && !tray->alwaysAvailable && tray->currentStock < kLowStock) return true;
        }
        return false;
    }

    static int GasLeft() { return GasTankSystem::Instance()->Save().currentGasVolume; }

    // A new tank of the best size the rank allows and delivery brings today; what was left in the old one is lost.
    void Refuel() {
        const std::string tank = Ledger::Rank() >= 2 ? "gas-tank-medium" : "gas-tank-small";
        if (Money() < DataManager::Instance()->GetBuildItemData(tank)->itemPrice.BuyPrice()) return;
        player.ReadTips();
        Fetch(tank);
        driver.Use("Gas Stand");
    }

    // The phone's list of the day's challenges, with the reward of each one met.
    void LookAtDailyChallenges() {
        player.TakeOutPhone();
        player.TapOnPhone({"Challenge Tile", "Daily Choice"});
        player.ReadTips();
        for (int claim = 0; claim < 3 && driver.SeesText(Localize("questlog-claim")); ++claim) {
            driver.TapText(Localize("questlog-claim"));
            player.SitThroughAdvert();
            driver.WaitUntil(
                "the reward is shown",
                [] {
                    const Ref<SceneObject> ok = Scenes::FindObject("Reward OK");
                    return ok && ok->IsActive();
                },
                40);
            driver.Tap("Reward OK");
            driver.WaitUntil("the reward is taken", [] { return !Scenes::FindObject("Reward OK"); });
        }
        player.PutAwayPhone();
        player.ReadTips();
    }

    // On the phone, as soon as the bar is full and the challenges are met.
    void ClaimRank() {
        if (!BusinessTierSystem::Instance()->IsTierUpReady()) return;
        const int rank = Ledger::Rank();
        player.TakeOutPhone();
        player.TapOnPhone({"Challenge Tile", "Rank Choice"});
        driver.TapText(Localize("questlog-claim"));
        driver.WaitUntil(
            "the rank is given", [&] { return Ledger::Rank() == rank + 1; }, 2);
        player.TapOnPhone({"Phone Back", "Rank Up OK", "Phone Back", "Phone Back", "Phone Back"});
        player.ReadTips();
    }

    void PayBills() {
        const auto bills = Business().billSystem;
        if (!bills->IsBillAvailable() || Money() < bills->TotalBill()) return;
        Spend(&DayFigures::bills, [&] {
            player.UsePc();
            player.OpenApp("Bills");
            player.PayAllBills();
            player.LeavePc();
        });
    }

    // False when the program was quit before the shift ended.
    bool WorkTheShift() {
        const float opening = Money();
        const float spentBefore = today.spending;
        const float started = Time::RealNow();
        player.OpenTheStall();
        player.SitThroughAdvert();
        float idle = 0;
        // A nuisance's tip may hold the game in the middle of any of these.
        const auto chore = [&](auto work) { return player.WorkThroughTips([&] { return work(), true; }); };
        while (Business().ShiftState() != Shift::Finished || idle < 20) {
            if (player.WorkThroughTips([&] { return player.DealWithNuisances(); })) {
                idle = 0;
            } else if (player.WorkThroughTips([&] { return player.DoNextChore(); })) {
                idle = 0;
            } else {
                driver.Wait(1);
                idle += 1;
            }
            player.ReadTips();
            chore([&] { ServeDrinks(); });
            if (IsAnyTrayLow()) chore([&] { Restock(); });
            if (GasLeft() <= 0) chore([&] { Refuel(); });
            if (OfferErrands(Moment::Shift)) idle = 0;
            if (IsTimeToQuitInTheShift()) {
                const int diners =
                    static_cast<int>(CustomerSpawner::Instance()->GetSpawnedCustomers<CustomerPundo>().size());
                today.takings = Money() - opening + (today.spending - spentBefore);
                today.shiftMinutes = (Time::RealNow() - started) / 60;
                today.served = static_cast<int>(Today(BusinessStatTypeEnum::RegularCustServed));
                today.rank = Ledger::Rank();
                today.rankXP = BusinessTierSystem::Instance()->CurrXp();
                today.errands += fmt::format("{}quit with {} diners in", today.errands.empty() ? "" : ", ", diners);
                Relaunch();
                restartedInTheShift = true;
                if (Ledger::Day() != kRestartInTheShiftOn || Business().ShiftState() != Shift::NotStarted)
                    throw DriverError("the game did not come back to the morning of the day it was quit on");
                return false;
            }
        }
        today.takings = Money() - opening + (today.spending - spentBefore);
        today.shiftMinutes = (Time::RealNow() - started) / 60;
        today.served = static_cast<int>(Today(BusinessStatTypeEnum::RegularCustServed));
        ClaimRank();
        return true;
    }

    bool IsTimeToQuitInTheShift() const {
        return !restartedInTheShift && Ledger::Day() == kRestartInTheShiftOn &&
               Business().ShiftState() == Shift::InProgress &&
               Today(BusinessStatTypeEnum::RegularCustServed) >= kServedBeforeQuitting &&
               CustomerSpawner::Instance()->GetSpawnedCustomers<CustomerPundo>().size() >= kDinersIn;
    }

    void PlayDay() {
        if (!days.empty()) {
            DayFigures& last = days.back();
            last.other = Money() - (last.morningMoney + last.takings - last.bills - last.spending);
        }
        today = {.day = Ledger::Day(), .morningMoney = Money(), .staff = StaffHired(), .story = StoryReached()};
        const std::map<std::string, int> comeBefore = Come();
        fmt::print("morning of day {}: {:.0f} Lp, rank {}, {} staff, story {}\n", today.day, today.morningMoney,
                   Ledger::Rank(), today.staff, today.story);
        player.ReadTips();
        // A nuisance that comes in the morning may bring its tip up in the middle of any of these, as in the shift.
        const auto chore = [&](auto work) { player.DoThroughTips(work); };
        chore([&] { FollowLessons(); });
        chore([&] { ClaimRank(); });
        chore([&] { PayBills(); });
        chore([&] { KeepBroth(); });
        chore([&] { Refurnish(); });
        chore([&] { StockDrinks(); });
        chore([&] { StockCrackers(); });
        chore([&] { BuyBooks(); });
        chore([&] { BuyWish(); });
        chore([&] { Restock(); });
        if (GasLeft() < kLowGas) chore([&] { Refuel(); });
        OfferErrands(Moment::Morning);
        const int seats = Count(Scenes::FindAll<RestoSeat>());
        const int tables = Count(Scenes::FindAll<RestoTable>());
        if (!WorkTheShift()) {
            // The day begins again from the game's last save.
            days.push_back(today);
            return;
        }
        OfferErrands(Moment::Evening);
        today.rank = Ledger::Rank();
        today.rankXP = BusinessTierSystem::Instance()->CurrXp();
        for (const auto& [kind, count] : Come()) {
            const auto before = comeBefore.find(kind);
            const int begun = count - (before == comeBefore.end() ? 0 : before->second);
            if (begun > 0) today.events += fmt::format("{}{} {}", today.events.empty() ? "" : ", ", kind, begun);
        }
        // What a thief made off with is gone for good: the dining room has that much less room.
        const auto gone = [&](int before, int now, std::string_view what) {
            if (now >= before) return;
            const std::string lost =
                before - now == 1 ? fmt::format("a {}", what) : fmt::format("{} {}s", before - now, what);
            today.events += fmt::format("{}{} gone", today.events.empty() ? "" : ", ", lost);
        };
        gone(seats, Count(Scenes::FindAll<RestoSeat>()), "seat");
        gone(tables, Count(Scenes::FindAll<RestoTable>()), "table");
        today.staffKinds = StaffKinds(today.wages);
        days.push_back(today);
        player.EndTheDay();
    }

    // The earlier parts' rows, and this part's.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows = earlierRows;
        for (const DayFigures& row : days) {
            constexpr const char* kRow =
                "{:>3}  {:>10.0f}  {:>7.0f}  {:>5.0f}  {:>8.0f}  {:>7.0f}  {:>4}  {:>7.0f}  {:>6}  {:>9.1f}  {:>5}  "
                "{:>6.0f}  {:>5}  {}  | {}  | {}  | {}";
            rows.push_back(fmt::format(kRow, row.day, row.morningMoney, row.takings, row.bills, row.spending, row.other,
                                       row.rank, row.rankXP, row.served, row.shiftMinutes, row.staff, row.wages,
                                       row.story, row.bought, row.staffKinds, row.errands, row.events));
        }
        return rows;
    }

    void PrintTable() const {
        std::string table =
            "day  morning Lp  takings  bills  spending    other  rank  rank XP  served  shift min  staff   wages  "
            "story  "
            "new  | staff at work  | errands  | events\n";
        for (const std::string& row : Rows()) table += row + "\n";
        fmt::print("{}", table);
    }

    // Day after day, restarting the program every few mornings, until the part is done or the run's days are over.
    void PlayOn(const std::function<bool()>& isDone, int lastDay) {
        try {
            while (!isDone() && Ledger::Day() <= lastDay) {
                PlayDay();
                if (!plannedDoneOn && IsAllDone(true)) plannedDoneOn = days.back().day;
                if (Ledger::Day() % kRestartEvery == 0) Relaunch();
            }
        } catch (const std::exception& error) {
            // What the test player could not do, or anything else that stopped it.
            Fail(error);
        }
        Report();
    }

    void Fail(const std::exception& error) {
        std::string seen;
        for (const VisibleText& text : Ui::VisibleTexts()) seen += " | " + text.text;
        if (const auto walker = PlayerScript::Existing()) {
            const Vec3 at = walker->Position();
            seen += fmt::format(" | the player at {:.1f}, {:.1f}, {:.1f}", at.x, at.y, at.z);
            // Whoever stands in the way.
            const auto near = [&](const auto& people) {
                for (const auto& person : people) {
                    if (FlatDistance(person->Position(), at) > 3) continue;
                    const Vec3 there = person->Position();
                    seen += fmt::format(" | {} at {:.1f}, {:.1f}", person->Object()->Name(), there.x, there.z);
                }
            };
            near(Scenes::FindAll<CustomerBaseClass>());
            near(Scenes::FindAll<NPCEventBaseClass>());
            near(Scenes::FindAll<BusinessStaffBaseClass>());
            if (HeldObject()) seen += " | held: " + HeldObject()->Name();
        }
        driver.Screenshot("whole-game-failure");
        ADD_FAILURE() << "on day " << Ledger::Day() << " at " << Lesson() << ": " << error.what()
                      << "\nOn screen:" << seen;
    }

    void Report() const {
        PrintTable();
        // What the staff cost against what came in, over this part's days that had any at work.
        float wages = 0;
        float takings = 0;
        for (const DayFigures& row : days) {
            if (row.wages <= 0) continue;
            wages += row.wages;
            takings += row.takings;
        }
        if (wages > 0)
            fmt::print("staff wages {:.0f} Lp against takings {:.0f} Lp on the days with staff at work ({:.1f}%)\n",
                       wages, takings, 100 * wages / takings);
        std::string nuisances = "nuisances come:";
        for (const auto& [kind, count] : Come()) nuisances += fmt::format(" {} {}", kind, count);
        nuisances += "\nnuisances dealt with:";
        for (const auto& [kind, count] : met) nuisances += fmt::format(" {} {}", kind, count);
        if (GameEventManager::Existing()) {
            nuisances += "\nnuisances never yet dealt with in this game:";
            for (const std::string& kind : EveryNuisance::Unmet()) nuisances += " " + kind;
        }
        fmt::print("{}\n", nuisances);
        std::string challenges = "rank challenges met so far, by rank:";
        for (const auto& tier : BusinessTierSystem::Instance()->SaveChallengeProgress()) {
            challenges += " |";
            for (const float value : tier.challengeProgressList) challenges += fmt::format(" {}", value);
        }
        fmt::print("{}\n", challenges);
    }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
    DayFigures today;
    std::vector<DayFigures> days;
    std::map<std::string, int> met;  // the nuisances dealt with, by kind
    std::vector<std::unique_ptr<Errand>> errands = Errands();
    std::vector<std::string> earlierRows;  // of the table, from the parts before
    std::uint64_t runSeed = 1;
    bool restartedInTheShift = false;
    int plannedDoneOn = 0;  // the day by whose end all was done but the wait for the nuisances
};

TEST_F(WholeGame, FromTheSplashToTheFifthRankWithinFifteenDays) {
    std::filesystem::remove_all(LeftBy(ThisPart()));
    StartAfresh();
    ASSERT_EQ(Save().playerName, "Sri");
    ASSERT_EQ(Money(), 0);

    FirstDay(player).PlayThrough();
    days.push_back({.day = 1, .takings = Money(), .rank = Ledger::Rank()});
    ASSERT_FALSE(Quests::InTutorial());
    ASSERT_EQ(Ledger::Day(), 2);

    const float money = Money();
    Relaunch();
    EXPECT_EQ(Ledger::Day(), 2);
    EXPECT_EQ(Money(), money);

    PlayOn([] { return Ledger::Rank() >= kFirstPartRank; }, kFirstPartDays);
    EXPECT_GE(Ledger::Rank(), kFirstPartRank);
    // Every lesson that has its data, played to its end; the daily challenges' comes on a day of its own.
    for (const char* last : {"tutor-beli-kursi-3", "tutor-skill-2", "tutor-ach-2", "tutor-tools-2", "tutorial-kaldu-5",
                             "tutorial-bills-3", "tutorial-blueprint-3", "tutorial-upgrade-2", "tutorial-beli-meja-4",
                             "tutor-feature-minuman-8", "tutor-feature-kerupuk-6"})
        EXPECT_TRUE(Quests::Claimed(last)) << last;
    if (Ledger::Day() > kDailyChallengesFrom) ExpectTheDailyChallengesLesson();
    // A part that failed in any way leaves nothing for the next.
    if (!HasFailure()) LeaveTheRun();
}

TEST_F(WholeGame, OnToTheSixthRank) {
    if (!TakeUpTheRun()) return;
    const int rank = Ledger::Rank();
    EXPECT_GE(rank, kFirstPartRank) << "the fifth rank came back with the save";
    PlayOn([] { return Ledger::Rank() >= kSecondPartRank; }, kSecondPartDays);
    EXPECT_GE(Ledger::Rank(), kSecondPartRank);
    EXPECT_TRUE(restartedInTheShift || Ledger::Day() <= kRestartInTheShiftOn) << "the program was never quit mid-shift";
    if (!HasFailure()) LeaveTheRun();
}

TEST_F(WholeGame, OnToTheLastRank) {
    if (!TakeUpTheRun()) return;
    PlayOn([this] { return IsAllDone(); }, kMostNuisanceDays);
    EXPECT_TRUE(IsAllDone()) << "the last rank or an errand was not reached by day " << kMostNuisanceDays;
    EXPECT_GT(plannedDoneOn, 0);
    EXPECT_LE(plannedDoneOn, kMostDays) << "the last rank and the errands but the nuisances' were done on that day";
    fmt::print("the last rank and every errand but the nuisances' done on day {}\n", plannedDoneOn);
    ExpectTheDailyChallengesLesson();
    if (!HasFailure()) LeaveTheRun();
}

// A record as text, but for where the loose items on the ground lie: a box that is not placed settles a little further
// under physics each time the town starts.
std::string WithoutWhereLooseItemsLie(Node node) {
    if (!node.keys.empty()) {
        const auto placed = std::ranges::find(node.keys, "isPlaced");
        const bool loose = placed != node.keys.end() && WriteJson(node.items[placed - node.keys.begin()]) == "false";
        for (std::size_t i = node.keys.size(); i-- > 0;) {
            if (loose && (node.keys[i] == "LocalPosition" || node.keys[i] == "LocalEulerAngle")) {
                node.keys.erase(node.keys.begin() + static_cast<std::ptrdiff_t>(i));
                node.items.erase(node.items.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    for (Node& item : node.items) item = ParseJson(WithoutWhereLooseItemsLie(item)).value();
    return WriteJson(node);
}

// The value of a map's key, to be changed.
Node& ValueOf(Node& map, std::string_view key) {
    const auto found = std::ranges::find(map.keys, key);
    if (found == map.keys.end()) throw DriverError(fmt::format("the record has no '{}'", key));
    return map.items[static_cast<std::size_t>(found - map.keys.begin())];
}

// Whether two records of an order are of the same goods.
bool SameGoods(const Node& one, const Node& other) {
    return one["itemID"].AsString() == other["itemID"].AsString() &&
           one["itemProperties"].AsString() == other["itemProperties"].AsString();
}

// An item that lies in the town outside the areas that keep their items, such as the night creature's mask on the
// market's square, is sent back to the player by a delivery as the town starts: it leaves the stored ground items
// and, found among the gathered deliveries, leaves those too. A delivery that had arrived, such as the crate that
// brought such a mask back at the start before and was left unopened, goes into the common mailbox as the town starts:
// it leaves the stored deliveries and, found among the gathered mailbox's last, leaves those too. One that came back
// in neither stays, to be told.
void SetAsideWhatIsSentBack(Node& stored, Node& gathered) {
    std::vector<Node>& mail = ValueOf(gathered, "mailboxOrderDataList").items;
    std::erase_if(ValueOf(stored, "deliveryOrderDataList").items, [&](const Node& order) {
        if (order["currentDuration"].AsInt() < order["deliveryTime"].AsInt()) return false;
        const auto posted = std::ranges::find_if(mail.rbegin(), mail.rend(), [&](const Node& each) {
            return each["mailboxID"].AsString() == MailboxSystem::MAILBOX_ID && SameGoods(each, order);
        });
        if (posted == mail.rend()) return false;
        mail.erase(std::next(posted).base());
        return true;
    });
    const Ref<PlacedObjectStorage> storage = PlacedObjectStorage::Existing();
    if (!storage) return;
    std::vector<Node>& orders = ValueOf(gathered, "deliveryOrderDataList").items;
    for (Node& scene : ValueOf(stored, "groundItemsList").items) {
        if (scene["sceneName"].AsString() != "Town") continue;
        std::erase_if(ValueOf(scene, "groundItemList").items, [&](const Node& item) {
            const Node& at = item["LocalPosition"];
            if (storage->IsInSaveArea(Vec3(at["x"].AsFloat(), at["y"].AsFloat(), at["z"].AsFloat()))) return false;
            const auto order = std::ranges::find_if(orders, [&](const Node& each) { return SameGoods(each, item); });
            if (order == orders.end()) return false;
            orders.erase(order);
            return true;
        });
    }
}

// The run's last save, taken in by every manager and gathered from them again, holds what it held: each key of the
// slot's record but those that a new start moves on (the time played and that of the save, and the clock, sent back
// to the morning, what lies outside the areas that keep it, sent back by a delivery, and the deliveries that had
// arrived, put into the mailbox), and each of the device's record.
TEST_F(WholeGame, TheLastSaveLoadsAndGathersToTheSameRecords) {
    if (!TakeUpTheRun()) return;
    const int slot = Save().currUsedSlot;
    const std::string storedSlot = LocalSlotText(slot);
    const std::string storedGlobal = Services::EncryptedPreferences().Text(GetPlayerPrefsKeyGlobal());
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    const std::string gatheredSlot = LocalSlotText(slot);

    Node stored = ParseJson(storedSlot).value();
    Node gathered = ParseJson(gatheredSlot).value();
    SetAsideWhatIsSentBack(stored, gathered);
    EXPECT_EQ(gathered.keys, stored.keys) << "the keys and their order";
    for (const std::string& key : stored.keys) {
        if (key == "timePlayed" || key == "timeStamp" || key == "currTime") continue;
        EXPECT_EQ(WithoutWhereLooseItemsLie(gathered[key]), WithoutWhereLooseItemsLie(stored[key])) << key;
    }
    EXPECT_EQ(Services::EncryptedPreferences().Text(GetPlayerPrefsKeyGlobal()), storedGlobal);
}

}  // namespace
}  // namespace pundo
