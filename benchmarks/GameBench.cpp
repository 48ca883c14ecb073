#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <set>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/data/ProjectFolder.h"

#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Graphics.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventStockThief.h"
#include "game/events/kinds/NPCStockThief.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/Ledger.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/upgrades/BusinessRoomIDEnum.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffSaveData.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/BenchGame.h"
#include "support/FloorScene.h"
#include "support/Instrumentation.h"

// The real game on its real data: the stall at noon on day 5, open, with a diner on each of its 24 seats.
namespace pundo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlacedItems = 200;
constexpr int kCrowdedItems = 2000;
constexpr int kMeasuredFrames = 1200;  // 20 s of the game
constexpr int kLastRank = 7;           // the top of the rank data, which the benchmark checks it reached

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

// The average of the last BusyFrame, for the crowded one to be set against.
double busyFrameMilliseconds = 0;

constexpr int kStaffKinds = 7;

// Every member of staff hired and paid, and so at work in the same stall.
void HireEveryone(OfflineDataManager& save) {
    for (const char* id : {"cashier-staff", "cook-staff", "pengamen", "drink-staff", "server-staff", "restocker-staff",
                           "cleaner-staff"}) {
        save.Part<StaffSaved>().staffDataList.push_back({.staffID = id, .isUnlocked = true, .remainingDur = 10});
    }
}

// What a player has bought by the last rank: every cell of both floors, both rooms, and every feature that the ranks
// offer at its top tier (a saved tier past the last reads as the last). Take-away is offered at no rank.
void BuyEverythingOnOffer(OfflineDataManager& save) {
    constexpr int kPastTheTopTier = 99;
    constexpr int kLastCell = 3;
    save.floor1RoomGridUnlocked = kLastCell;
    save.floor2RoomGridUnlocked = kLastCell;
    for (const BusinessRoomIDEnum room : {BusinessRoomIDEnum::StockStorageRoom, BusinessRoomIDEnum::BalconyRoom})
        save.businessUpgradeUnlockedList.push_back(EnumName(room));
    using enum BusinessFeatureIDEnum;
    save.Part<ProgressionSaved>().businessFeatureUnlockedList.clear();  // the first row of a feature counts
    for (const BusinessFeatureIDEnum feature :
         {RakKaldu, PotKaldu, MejaPesan, GerobakPundo, Cashier, Drink, Land, Pole, Bag, Kerupuk}) {
        save.Part<ProgressionSaved>().businessFeatureUnlockedList.push_back(
            {.featureIdEnum = static_cast<int>(feature), .currTier = kPastTheTopTier});
    }
}

// The last rank with all it has bought, everyone at work with the drinks tray full, and a stock thief on his way to the
// cart while the dining room is full. His tip and his stick's are taken already, so that no window stops the clock.
void LastRankWithEveryone(OfflineDataManager& save) {
    HireEveryone(save);
    BuyEverythingOnOffer(save);
    save.businessCurrTierIdx = kLastRank - 1;
    save.Part<KitchenSaved>().pundoAssemblingTableData = {20, 20, 20, 20, 20, 20, 20, 20, 20};
    for (const char* drink : {"qamua", "teh-susbro", "unta", "super-milk", "mirasj", "colang-caling"})
        save.Part<StaffSaved>().staffDrinkInventoryDataList.push_back(
            {.itemID = fmt::format("drink-{}", drink), .count = 6});
    for (const auto tip : {OneTimePopUpTypeEnum::ThiefStock, OneTimePopUpTypeEnum::ToolPentungan})
        save.oneTimePopUpShown.push_back(static_cast<int>(tip));
}

// What runs beside the full house, once it is seated.
struct UnderWay {
    std::function<void(OfflineDataManager&)> prepare;
    std::function<void(benchmark::State&)> start;
    // Whether it is still going, asked after each measured frame.
    std::function<bool()> going;
    int staff = 0;  // the members of staff that must be at work
};

// The members hired, paid, not resting and at work since the shop opened.
int StaffAtWork() {
    const auto staff = StaffManager::Existing();
    if (!staff) return 0;
    return static_cast<int>(std::ranges::count_if(staff->staffList, [](const StaffManager::StaffContainer& entry) {
        const Ref<BusinessStaffBaseClass>& member = entry.staffNPC;
        return entry.isUnlocked && member && !member->IsDemo() && !member->IsResting() && member->hasWorkedToday;
    }));
}

void ReportStaff(benchmark::State& state, const UnderWay& underWay, int atWork = StaffAtWork()) {
    state.counters["staffAtWork"] = atWork;
    if (atWork < underWay.staff) state.SkipWithError("not every member of staff was at work");
}

// Adds the events under way now to those seen.
void NoteEventsUnderWay(std::set<std::string>& seen) {
    for (const Ref<GameEvent>& event : GameEventManager::Existing()->Events()) {
        if (event && event->State != EventState::Inacative) seen.insert(event->eventID);
    }
}

// A day's pay for each member hired, as a player pays in the morning.
void PayTheStaff() {
    const auto staff = StaffManager::Existing();
    if (!staff) return;
    for (const StaffManager::StaffContainer& entry : staff->staffList) {
        if (entry.isUnlocked && entry.staffNPC) entry.staffNPC->PayStaffAddDuration(1, false);
    }
}

void SendStockThief(benchmark::State& state) {
    if (!BusinessTierSystem::Existing()->IsMaxLevel()) state.SkipWithError("the save is not at the last rank");
    const BusinessUpgradeManager& growth = *BusinessUpgradeManager::Existing();
    if (!growth.IsRoomUnlocked(BusinessRoomIDEnum::BalconyRoom) || !growth.IsRoomGridMaxed(RoomGridFloor::Floor2) ||
        !growth.IsFeatureUnlocked(BusinessFeatureIDEnum::Pole) ||
        !growth.IsFeatureMaxUpgraded(BusinessFeatureIDEnum::GerobakPundo))
        state.SkipWithError("the save has not bought what the last rank offers");
    EventStockThief& event = *GameEventManager::Existing()->GetEvent<EventStockThief>();
    event.spawnDelay = 0;
    if (!event.CanExecuteEvent()) state.SkipWithError("the cart has nothing for the thief");
    event.ExecuteEvent();
}

bool StockThiefAbout() {
    const Ref<NPCStockThief> thief = GameEventManager::Existing()->GetEvent<EventStockThief>()->CurrentThief();
    return thief && !thief->IsDead();
}

const UnderWay kEverythingIn{
    .prepare = LastRankWithEveryone, .start = SendStockThief, .going = StockThiefAbout, .staff = kStaffKinds};
const UnderWay kStaffed{.prepare = HireEveryone, .staff = kStaffKinds};

// The share of the measured frames in which it was going, and whether the clock ran throughout.
struct GoingCount {
    const UnderWay* underWay;
    int frames = 0;
    int going = 0;
    bool clockStopped = false;

    void Frame() {
        ++frames;
        if (underWay && underWay->going && underWay->going()) ++going;
        clockStopped = clockStopped || Time::Scale() == 0;
    }
    void Report(benchmark::State& state) const {
        if (!underWay || !underWay->going) return;
        state.counters["underWayShare"] = frames ? static_cast<double>(going) / frames : 0;
        if (going < frames) state.SkipWithError("what was under way ended before the measured frames did");
        if (clockStopped) state.SkipWithError("a window stopped the clock");
    }
};

double RunBusyFrames(benchmark::State& state, int placedItems, const UnderWay& underWay = {}) {
    BenchGame game(PreparedSave(placedItems));
    game.EnterTown(underWay.prepare);
    game.OpenWithFullHouse();
    if (underWay.start) underWay.start(state);
    game.Step(60);

    double worst = 0;
    double total = 0;
    GoingCount going{&underWay};
    // Under callgrind with --instr-atstart=no only the measured frames are counted.
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game.Step();
        const double spent = Milliseconds(Clock::now() - start);
        worst = std::max(worst, spent);
        total += spent;
        going.Frame();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    state.counters["worstMs"] = worst;
    state.counters["customers"] = Count(CustomerSpawner::Existing()->GetSpawnedCustomers());
    state.counters["placedItems"] = Count(PlacedObjectStorage::Existing()->GroundItems());
    going.Report(state);
    ReportStaff(state, underWay);
    game.Report(state);
    return total / static_cast<double>(state.iterations());
}

// One frame of 1/60 s, without drawing.
void BusyFrame(benchmark::State& state) {
    busyFrameMilliseconds = RunBusyFrames(state, kPlacedItems);
}
BENCHMARK(BusyFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond)->UseRealTime();

void CrowdedFrame(benchmark::State& state) {
    const double average = RunBusyFrames(state, kCrowdedItems);
    if (busyFrameMilliseconds > 0) state.counters["timesBusyFrame"] = average / busyFrameMilliseconds;
}
BENCHMARK(CrowdedFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The busy frame with the seven members of staff at work.
void StaffedBusyFrame(benchmark::State& state) {
    RunBusyFrames(state, kPlacedItems, kStaffed);
}
BENCHMARK(StaffedBusyFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The busy frame at the last rank, with the seven members of staff at work and a thief after the cart's stock.
void EverythingInFrame(benchmark::State& state) {
    const double average = RunBusyFrames(state, kPlacedItems, kEverythingIn);
    if (busyFrameMilliseconds > 0) state.counters["timesBusyFrame"] = average / busyFrameMilliseconds;
}
BENCHMARK(EverythingInFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The busy frame with its picture at 1280x720, as the player sees the dining room from its door, set up and settled.
// The picture is also read back, which a window does not need.
class DrawnFrames {
public:
    DrawnFrames(benchmark::State& state, const UnderWay& underWay)
        : underWay(underWay), game(PreparedSave(kPlacedItems)), going{&underWay} {
        game.EnterTown(underWay.prepare);
        World<Input>().SetScreenSize({1280, 720});
        game.OpenWithFullHouse();
        if (underWay.start) underWay.start(state);
        PlacePlayer({0.6f, 0, 7.6f}, {6, 340, 0}, true);
        game.Step(60);
        GetGraphics().Screenshot();
    }

    const Bitmap& Draw() {
        game.Step();
        const Bitmap& picture = GetGraphics().Screenshot();
        going.Frame();
        return picture;
    }

    Graphics& GetGraphics() { return World<Graphics>(); }

    void Report(benchmark::State& state) {
        const Graphics& graphics = GetGraphics();
        state.counters["drawCalls"] = graphics.LastStatistics().drawCalls;
        state.counters["triangles"] = graphics.LastStatistics().triangles;
        state.counters["renderScale"] = graphics.settings.renderScale;
        going.Report(state);
        ReportStaff(state, underWay);
        game.Report(state);
    }

private:
    const UnderWay& underWay;
    BenchGame game;
    GoingCount going;
};

// Besides the main thread's time, the rasteriser's threads' time is given for each frame. The last picture is kept in
// build/screenshots, under the benchmark's name, to be compared with one from before a change to the drawing.
void RunDrawnFrames(benchmark::State& state, const char* name, const UnderWay& underWay = {}) {
    DrawnFrames frames(state, underWay);
    const double rasteriserBefore = RasteriserSeconds();
    // Under callgrind with --instr-atstart=no, in every thread only the measured frames are counted.
    CALLGRIND_START_INSTRUMENTATION;
    const Bitmap* picture = nullptr;
    for (auto _ : state) {
        picture = &frames.Draw();
        benchmark::DoNotOptimize(picture);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    if (picture) picture->SavePng(ProjectFolder() / "build" / "screenshots" / fmt::format("{}.png", name));
    state.counters["rasterMs"] =
        (RasteriserSeconds() - rasteriserBefore) * 1000 / static_cast<double>(state.iterations());
    frames.Report(state);
}

void DrawnFrame(benchmark::State& state) {
    RunDrawnFrames(state, "DrawnFrame");
}
BENCHMARK(DrawnFrame)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same picture with the seven members of staff at work.
void StaffedDrawnFrame(benchmark::State& state) {
    RunDrawnFrames(state, "StaffedDrawnFrame", kStaffed);
}
BENCHMARK(StaffedDrawnFrame)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same picture at the last rank, with the staff at work and the thief about.
void EverythingInDrawnFrame(benchmark::State& state) {
    RunDrawnFrames(state, "EverythingInDrawnFrame", kEverythingIn);
}
BENCHMARK(EverythingInDrawnFrame)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

// The drawn frame at the last rank set against its floor, the bare rasteriser drawing 96,000 lit triangles alone
// (`FloorScene`), in turns within one run, so that both meet the same load on the machine. `ratio` is the drawn frame's
// time over the floor's, both taken over all the turns; the set-up of each turn is not timed.
void EverythingInDrawnFrameAgainstFloor(benchmark::State& state) {
    constexpr int kTurns = 3;
    constexpr int kFramesATurn = 20;
    constexpr int kUntimedFrames = 3;  // of the floor's, before its turn, as the drawn frame has settled already
    struct Spent {
        double real = 0;       // ms
        double processor = 0;  // ms of every thread's
    };
    Spent frame, floor;
    auto timed = [](auto& scene, Spent& spent) {
        const std::clock_t processorStart = std::clock();
        for (int frame = 0; frame < kFramesATurn; ++frame) {
            const Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(scene.Draw());
            spent.real += Milliseconds(Clock::now() - start);
        }
        spent.processor += 1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    };
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            {
                FloorScene scene;
                for (int frame = 0; frame < kUntimedFrames; ++frame) scene.Draw();
                timed(scene, floor);
            }
            DrawnFrames frames(state, kEverythingIn);
            timed(frames, frame);
            if (turn == kTurns - 1) frames.Report(state);
        }
    }
    constexpr double kFrames = kTurns * kFramesATurn;
    state.counters["frameMs"] = frame.real / kFrames;
    state.counters["floorMs"] = floor.real / kFrames;
    state.counters["ratio"] = floor.real > 0 ? frame.real / floor.real : 0;
    // The processor time of all threads, which depends less on the load than the real time does.
    state.counters["processorRatio"] = floor.processor > 0 ? frame.processor / floor.processor : 0;
}
BENCHMARK(EverythingInDrawnFrameAgainstFloor)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the application's start, through the splash, to the menu ready for the player, on a stored game.
void StartToMenu(benchmark::State& state) {
    const std::filesystem::path& save = PreparedSave(kPlacedItems);
    int frames = 0;
    for (auto _ : state) {
        auto game = std::make_unique<BenchGame>(save);
        game->LaunchToMenu();
        state.PauseTiming();
        frames = game->Frames();
        game->Report(state);
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(StartToMenu)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// From Play on the main menu to the town standing with every stored item, the loading screen gone: `kept` 0 as the
// first time on a machine, 1 with the navigation that the game kept from an earlier load of the same town. Under
// callgrind with --instr-atstart=no only the loads are counted.
void TownLoad(benchmark::State& state) {
    const std::filesystem::path& save =
        state.range(0) ? PreparedSaveWithKeptNavigation(kPlacedItems) : PreparedSave(kPlacedItems);
    int frames = 0, tilesBaked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<BenchGame>(save);
        game->LaunchToMenu();
        const int before = game->Frames();
        state.ResumeTiming();
        CALLGRIND_START_INSTRUMENTATION;
        game->PlayFromMenu();
        CALLGRIND_STOP_INSTRUMENTATION;
        state.PauseTiming();
        frames = game->Frames() - before;
        tilesBaked = Navigation::Tiles().baked;
        game->Report(state);
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["tiles baked"] = tilesBaked;
}
BENCHMARK(TownLoad)->ArgName("kept")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A forced save while the shop is open, gathered from every manager. The data folder is in memory, so the disk's
// sync costs next to nothing.
void GatherAndSave(benchmark::State& state) {
    BenchGame game(PreparedSave(kPlacedItems));
    game.EnterTown();
    game.OpenWithFullHouse();
    game.Step(60);
    for (auto _ : state) {
        if (!BenchGame::Save().SaveAllData({.evenWhileOpen = true})) state.SkipWithError("the save was refused");
    }
    game.Report(state);
}
BENCHMARK(GatherAndSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// Days 5 to 30 with the same furniture, each played from opening to the last diner gone and slept through, at a
// quicker clock. What the allocator holds, and the resident size, are taken after days 5, 10 and 30. Each morning
// every member of staff hired is paid a day; the fewest at work at the end of a day, and the kinds of event that came
// while the shop was open, are counted.
void RunMemoryOverDays(benchmark::State& state, const UnderWay& underWay = {}) {
    constexpr float kSecondsAMinute = 0.1f;  // of the game clock, against 1 in play
    constexpr int kFirstDay = 5;             // that of the prepared save
    constexpr int kSettledDay = 10;          // by when the chat is full and the weather has changed
    constexpr int kLastDay = 30;
    for (auto _ : state) {
        BenchGame game(PreparedSave(kPlacedItems));
        game.frameSeconds = 0.05f;
        game.EnterTown(underWay.prepare);
        BusinessManager& business = *BusinessManager::Existing();
        DayNightManager& clock = *DayNightManager::Existing();
        MemoryUse afterDayFive, afterDayTen;
        int fewestAtWork = kStaffKinds;
        std::set<std::string> eventsSeen;
        for (int day = Ledger::Day(); day <= kLastDay; day = Ledger::Day()) {
            PayTheStaff();
            business.StartShift();
            clock.SetTimingDay(kSecondsAMinute);
            game.WaitUntil(
                [&] {
                    BenchGame::TendStall();
                    NoteEventsUnderWay(eventsSeen);
                    if (Time::Scale() == 0) game.ReadWindows();
                    return !BusinessManager::IsShiftRunning();
                },
                "the end of the shift", 200);
            game.WaitUntil(
                [] {
                    BenchGame::TendStall();
                    return CustomerSpawner::Existing()->GetSpawnedCustomers().empty();
                },
                "the last diner's leaving", 120);
            fewestAtWork = std::min(fewestAtWork, StaffAtWork());
            business.GoToNextDay();
            game.WaitUntil([&] { return Ledger::Day() > day; }, "the next morning");
            game.Step(100);
            game.ReadWindows();
            if (day == kFirstDay) afterDayFive = MemoryUse::Now();
            if (day == kSettledDay) afterDayTen = MemoryUse::Now();
        }
        const MemoryUse afterLastDay = MemoryUse::Now();
        state.counters["heapDay5MB"] = afterDayFive.allocated;
        state.counters["heapDay30MB"] = afterLastDay.allocated;
        state.counters["heapGrowthPercent"] = 100 * (afterLastDay.allocated / afterDayFive.allocated - 1);
        state.counters["heapGrowthFromDay10Percent"] = 100 * (afterLastDay.allocated / afterDayTen.allocated - 1);
        state.counters["residentDay5MB"] = afterDayFive.resident;
        state.counters["residentDay30MB"] = afterLastDay.resident;
        state.counters["residentGrowthPercent"] = 100 * (afterLastDay.resident / afterDayFive.resident - 1);
        state.counters["peakResidentMB"] = afterLastDay.peak;
        state.counters["eventKinds"] = Count(eventsSeen);
        ReportStaff(state, underWay, fewestAtWork);
        game.Report(state);
    }
}

void MemoryOverDays(benchmark::State& state) {
    RunMemoryOverDays(state);
}
BENCHMARK(MemoryOverDays)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The same days at the last rank, with every member of staff at work and whatever events the days bring.
void EverythingInMemoryOverDays(benchmark::State& state) {
    RunMemoryOverDays(state, {.prepare = LastRankWithEveryone, .staff = kStaffKinds});
}
BENCHMARK(EverythingInMemoryOverDays)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace pundo
