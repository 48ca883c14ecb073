/*
 * Drives the game from code, one step at a time, and prepares the saved games that benchmarks
 * start from. Waiting means stepping until a condition on the game's managers holds. The town is
 * reached either by LaunchToMenu and then PlayFromMenu, or by EnterTown, which passes the menu by;
 * the methods that run the stall need the managers that stand there. PreparedSave plays such a
 * game once for an item count and keeps a copy of its data folder for later games to copy in turn.
 * Errors that the game logs do not throw here: the first is kept until somebody asks.
 */
#include "support/BenchGame.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/DateTime.h"
#include "engine/core/LogFeed.h"
#include "engine/data/ProgramFolder.h"
#include "engine/data/ProjectFolder.h"
#include "engine/navigation/BakedTiles.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/Launch.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/cashier/CashierManager.h"
#include "game/customers/cashier/CashierQueueSystem.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/dining/RestoFurnitureManager.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/framework/GameManager.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/records/BusinessStatTypeEnum.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {
namespace {

constexpr int kTutorialSteps = 22;
constexpr int kPreparedDay = 5;
constexpr int kMostPages = 20;

// Whoever calls this has to remove the folder. mkdtemp writes the unique name over the six X's in
// place, which is why the path is held in a string that can be changed.
std::filesystem::path MakeTemporaryFolder() {
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    std::string name = base / "pundo-bench-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    return name;
}

// A folder that is removed when the run ends.
struct KeptFolder {
    std::filesystem::path path = MakeTemporaryFolder();
    KeptFolder() = default;
    // A copy would name the same folder, and the first of the two to go would remove it under the
    // other.
    KeptFolder(const KeptFolder&) = delete;
    ~KeptFolder() {
        // The overload that takes an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

struct Placement {
    std::string itemID;
    Vec3 position;
    float yaw = 0;  // degrees
};

// Six tables with 22 seats at them and two at the window, as a player at the fifth rank might set the hall out,
// with the scene's own first table and seat that makes 24. Then the dressing, and after that tubs of stock,
// stacked in rows in the storeroom, for as many as are wanted.
std::vector<Placement> StallLayout(int count) {
    // The order matters when the count is small: the 28 tables and seats come first, then 18
    // pieces of dressing, and only from the 47th entry on the tubs.
    std::vector<Placement> layout{{"stool-blue", {-1, 0, 10.88f}}};
    const std::vector<Vec3> tables{
        {-3.7f, 0, 10.9f}, {-3.7f, 0, 13.4f}, {1.7f, 0, 11.2f}, {1.7f, 0, 13.6f}, {-1, 0, 13.8f}};
    for (const Vec3 table : tables) {
        layout.push_back({"table-wood", table});
        for (const float x : {-0.33f, 0.33f}) {
            layout.push_back({"stool-red", table + Vec3(x, 0, -0.72f)});
            layout.push_back({"chair-wood", table + Vec3(x, 0, 0.72f), 180});
        }
    }
    layout.push_back({"stool-blue", {-1, 0, 9.6f}, 180});
    layout.push_back({"stool-blue", {0, 0, 9.6f}, 180});
    for (const Vec3 table : tables) {
        layout.push_back({"decor-tissues", table + Vec3(-0.7f, 0.76f, 0)});
        layout.push_back({"decor-condiments", table + Vec3(0.7f, 0.76f, 0)});
    }
    for (const Vec3 corner : {Vec3(-5.5f, 0, 7.6f), Vec3(-5.5f, 0, 14.5f), Vec3(3.5f, 0, 14.5f)})
        layout.push_back({"potted-palm", corner});
    for (const Vec3 table : tables) layout.push_back({"paper-lantern", table + Vec3(0, 2.9f, 0)});

    const std::vector<std::string> stock{"stock-pundo", "stock-sohun", "stock-sawi-tauge", "stock-mie-kuning"};
    constexpr int kColumns = 18;
    constexpr int kRows = 12;
    // Here i counts tubs alone. A layer holds 18 * 12 = 216 of them, so tub 230 lies in layer 1,
    // column 14, row 0, at (10.0, 0.16, 15.5). The kind follows the row, so a row holds one kind
    // throughout, and every second tub is turned by 90 degrees.
    for (int i = 0; Count(layout) < count; ++i) {
        const int layer = i / (kColumns * kRows);
        const int column = i % kColumns;
        const int row = i / kColumns % kRows;
        const Vec3 spot(4.4f + 0.4f * static_cast<float>(column), 0.16f * static_cast<float>(layer),
                        15.5f + 0.34f * static_cast<float>(row));
        layout.push_back({stock[row % stock.size()], spot, 90 * static_cast<float>(i % 2)});
    }
    // Cuts the fixed part when fewer than 46 are wanted, from the end, so the lanterns go first.
    // The count must not be negative, as resize takes an unsigned size.
    layout.resize(count);
    return layout;
}

void FinishTutorial(OfflineDataManager& save) {
    save.isTutorialFinished = true;
    for (int step = 1; step <= kTutorialSteps; ++step)
        save.questDataList.push_back({fmt::format("Story0-{}", step), 1, true});
}

// Plays the real game up to the stored state, and stores it.
void MakeSave(const std::filesystem::path& folder, int placedItems) {
    BenchGame game;
    game.EnterTown([](OfflineDataManager& save) {
        save.playerName = "Budi";
        save.money = 2'500'000;
        save.currTime = 12;
        save.businessStatsDataList = {{BusinessStatTypeEnum::CurrentDay, static_cast<float>(kPreparedDay)}};
        FinishTutorial(save);
    });

    PlacedObjectStorage& store = *PlacedObjectStorage::Existing();
    const int present = Count(store.GroundItems());
    // What the scene has already put on the ground counts towards the total. With 500 wanted and
    // 10 present, the layout supplies 490: the 46 fixed pieces and 444 tubs.
    for (const Placement& each : StallLayout(placedItems - present)) {
        const Ref<BuildItem> item = DataManager::Instance()->GetBuildItemData(each.itemID);
        if (!item) throw std::runtime_error("there is no item " + each.itemID);
        const Ref<SceneObject> object = PlacedObjectStorage::Spawn(*item, each.position, FromEuler(0, each.yaw, 0));
        // A kinematic body is not moved by gravity or by contacts, so each piece stays where the
        // layout puts it.
        object->Get<RigidBody>()->SetKinematic(true);
        object->Get<PickablesScript>()->SetIsPlaced(true);
        object->Get<PickablesScript>()->CompleteRestore();
    }
    game.Step(10);
    // Checked before saving, so that a piece which got lost stops the run instead of giving
    // figures for a smaller stall.
    if (Count(store.GroundItems()) != placedItems) throw std::runtime_error("the stall does not hold every item");
    if (!BenchGame::Save().SaveAllData({.evenWhileOpen = true})) throw std::runtime_error("the save was refused");
    if (!game.FirstError().empty()) throw std::runtime_error("preparing the save: " + game.FirstError());
    // This has to happen while the game is alive, as its destructor removes the data folder. The
    // target exists already and is empty, so the contents land directly in it.
    std::filesystem::copy(game.DataFolder(), folder, std::filesystem::copy_options::recursive);
    // The save alone: what the town kept of its navigation is left out, so that each figure starts as on a first run.
    std::filesystem::remove(folder / kBakedTilesFile);
}

double Megabytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

// A line of /proc/self/status, in MB.
double StatusFigure(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The key includes its colon. atof skips the blanks after it and stops at the unit, so
        // "VmRSS: 204800 kB" gives 204800 and the result is 200.
        if (line.starts_with(key)) return std::atof(line.c_str() + key.size()) / 1024;  // given in kB
    }
    return 0;
}

}  // namespace

BenchGame::BenchGame(const std::filesystem::path& copyOf)
    : options{.resourceFolder = ProjectFolder() / "Resources",
              .dataFolder = MakeTemporaryFolder(),
              .builtFolder = ProgramFolder(),
              .seed = 1} {
    // Copied before the application starts, so that it finds the files from its first moment. The
    // game then writes to its own copy, and the source can serve further games.
    if (!copyOf.empty()) {
        std::filesystem::copy(
            copyOf, options.dataFolder,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    Start();
    WallClock::Set(DateTime::Of(2024, 3, 4, 12));
}

BenchGame::~BenchGame() {
    // The application goes first, so that nothing of it still uses the folder when that is
    // removed.
    application.reset();
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

void BenchGame::Start() {
    application = std::make_unique<Application>(options);
    LogFeed& feed = World<LogFeed>();
    feed.printToConsole = false;
    // The handler holds a plain pointer to this object, which therefore must not move while the
    // feed can still call it.
    feed.onMessage.Add(Unowned([this](LogLevel level, const std::string& message) {
        // Later errors are often only consequences, so they do not replace the first.
        if (level == LogLevel::Error && firstError.empty()) firstError = message;
    }));
}

void BenchGame::Step(int count) {
    for (int i = 0; i < count; ++i) application->Step(frameSeconds);
    frames += count;
}

// The limit is in game time, turned into a number of frames once at the start: 30 seconds at 1/60
// are about 1800 frames, however long they take to run. The condition is tested before each step,
// so one that already holds costs no frame, and once more after the last step before this throws.
void BenchGame::WaitUntil(const std::function<bool()>& condition, const char* what, float limitSeconds) {
    for (int framesLeft = static_cast<int>(limitSeconds / frameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) throw std::runtime_error(fmt::format("{} did not happen", what));
        Step();
    }
}

OfflineDataManager& BenchGame::Save() {
    return *OfflineDataManager::Instance();
}

void BenchGame::LoadSave() {
    // The main menu would have made the scene loader.
    SceneLoadManager::Instance();
    Save().localSaveOnly = true;
    WaitUntil([] { return Save().hasFinishedLoadSaveFile; }, "loading the saved game");
}

void BenchGame::WaitForTown() {
    // Existing may give nothing until the scene has made the manager, so each condition tests for
    // that before it looks further.
    WaitUntil([] { return GameManager::Existing() && GameManager::Existing()->isFinishLoading; },
              "taking over the saved game");
    WaitUntil([] { return PlacedObjectStorage::Existing() && PlacedObjectStorage::Existing()->IsFinishLoading(); },
              "restoring the placed items", 120);
}

void BenchGame::LaunchToMenu() {
    LaunchGame();
    WaitUntil(
        [] {
            // The menu alone is not enough: the save must have been read and the loader screen
            // must be gone as well.
            return MainMenuManager::HasInstance() && Save().hasFinishedLoadSaveFile &&
                   !UIUtilityManager::Instance()->loaderScreenGO->IsActive();
        },
        "reaching the main menu");
}

void BenchGame::PlayFromMenu() {
    Save().localSaveOnly = true;
    SceneLoadManager::Instance()->MainMenuPlayBtn();
    // The screen must be seen up before its end is awaited. Otherwise the last wait could succeed
    // at once, before the screen had appeared.
    WaitUntil(SceneLoadManager::IsLoadingScreenUp, "the loading screen");
    WaitForTown();
    WaitUntil([] { return !SceneLoadManager::IsLoadingScreenUp(); }, "the loading screen's end");
}

void BenchGame::EnterTown(const std::function<void(OfflineDataManager&)>& prepare) {
    LoadSave();
    // Comes after loading has finished, so that loading cannot overwrite the changes, and before
    // the town scene is loaded.
    if (prepare) prepare(Save());
    Save().BeforeSceneChange(false);
    if (!Scenes::Load("Town")) throw std::runtime_error("there is no town");
    WaitForTown();
    if (const Ref<SceneObject> morning = Scenes::FindObject("Morning Spawn")) PlacePlayer(*morning);
    Step(3);
}

// The town must be standing, since the managers are used without a test for null.
void BenchGame::OpenWithFullHouse() {
    // A stored game always wakes in the morning.
    DayNightManager::Existing()->timeOfDay = 12;
    Step(2);
    BusinessManager::Existing()->StartShift();
    CustomerSpawner& spawner = *CustomerSpawner::Existing();
    // The 24 matches the number of seats in a prepared stall.
    spawner.AddSpawnModifier(CustomerSpawnModifierID::MaxSpawnModifier, "full house", 24);
    const RestoFurnitureManager& furniture = *RestoFurnitureManager::Existing();
    // A spawned customer need not take a seat at once, so the seats are looked at again after
    // every three frames. The 200 tries bound the loop to 600 frames; the wait below then gives
    // the last ones time to sit, or throws.
    for (int tries = 0; furniture.GetEmptySeat() && tries < 200; ++tries) {
        spawner.SpawnCustomer(CustomerCategory::CustomerPundo);
        Step(3);
    }
    WaitUntil([&] { return !furniture.GetEmptySeat(); }, "a full house");
    const std::vector<Ref<CustomerPundo>> diners = spawner.GetSpawnedCustomers<CustomerPundo>();
    WaitUntil([&] { return std::ranges::all_of(diners, &CustomerPundo::IsWaitingToBeServed); }, "every order", 60);
    // Serving starts only when everyone is waiting, so that the check above sees the whole house
    // in one state. Of 24 diners, those at 0, 2, up to 22 are served and 12 go on waiting.
    for (int i = 0; i < Count(diners); i += 2) ServeOrder(diners[i]);
}

void BenchGame::ReadWindows() {
    const Ref<SceneObject> window = UIUtilityManager::Instance()->popUpWindow->Object();
    // A window that stays up ends the loop after 20 rounds without an error.
    for (int page = 0; window->IsActive() && page < kMostPages; ++page) {
        const Ref<SceneObject> yes = window->FindChild("Window/Buttons/Yes");
        // Yes is preferred while it is showing; on other pages the arrow leads on. With neither
        // found, the round only lets time pass.
        const Ref<SceneObject> button = yes && yes->IsActive() ? yes : window->FindChild("Window/Arrows/Next");
        if (button) button->Get<Button>()->Click();
        Step(30);
    }
}

// Takes no step itself, so a caller has to step the game between calls for the lines to move up.
// One call takes at most one payment from each cashier's line.
void BenchGame::TendStall() {
    for (const Ref<CustomerPundo>& diner : CustomerSpawner::Existing()->GetSpawnedCustomers<CustomerPundo>()) {
        // A waiting diner may have no ticket yet, and ServeOrder needs one to finish. Such a diner
        // is left for a later call.
        if (diner->IsWaitingToBeServed() && PundoSystem::Existing()->GetOrderTicket(diner)) ServeOrder(diner);
    }
    for (const Ref<CashierSystem>& cashier : CashierManager::Existing()->GetAllCashiers()) {
        const Ref<CustomerPundo> front = cashier->queueSystem->customerToServe;
        if (front && front->CurrentState() == CustomerPundo::CustomerState::WaitForPayment)
            cashier->AutoCompletePayment();
    }
}

void BenchGame::ServeOrder(Ref<CustomerPundo> diner) {
    // Copied out first, because the name is needed again after the ticket is finished, whatever
    // that does to the order.
    const std::string dish = diner->CustomerOrder->ItemID();
    PundoSystem& kitchen = *PundoSystem::Existing();
    kitchen.FinishOrderTicket(kitchen.GetOrderTicket(diner));
    // For a dish "soto" and customer 7 the second argument reads "soto#7#False#no-visual-data".
    diner->StaffGiveOrder(DataManager::Instance()->GetBuildItemData(dish),
                          fmt::format("{}#{}#False#no-visual-data", dish, diner->custNum));
}

void BenchGame::Report(benchmark::State& state) const {
    if (!firstError.empty()) state.SkipWithError(firstError.c_str());
}

const std::filesystem::path& PreparedSave(int placedItems) {
    static std::map<int, KeptFolder> saves;
    // The folder is made inside the map, as it cannot be copied. Entries of a map stay where they
    // are when others are added, so a path returned earlier remains valid until the program ends.
    const auto [found, isNew] = saves.try_emplace(placedItems);
    if (isNew) MakeSave(found->second.path, placedItems);
    return found->second.path;
}

const std::filesystem::path& PreparedSaveWithKeptNavigation(int placedItems) {
    static std::map<int, KeptFolder> saves;
    const auto [found, isNew] = saves.try_emplace(placedItems);
    if (!isNew) return found->second.path;
    const std::filesystem::path& save = PreparedSave(placedItems);
    BenchGame game(save);
    game.LaunchToMenu();
    game.PlayFromMenu();
    game.Step(60);  // until the furniture has settled and the tiles under it are baked again
    if (!game.FirstError().empty()) throw std::runtime_error("loading the town: " + game.FirstError());
    const std::filesystem::path& folder = found->second.path;
    // The files come from the untouched save, not from the game just played, which may have
    // changed its own copy. Only the baked tiles are taken from that game, so the two kinds of
    // save differ in nothing else.
    std::filesystem::copy(save, folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(game.DataFolder() / kBakedTilesFile, folder / kBakedTilesFile);
    return folder;
}

double RasteriserSeconds() {
    double ticks = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream nameFile(thread.path() / "comm");
        std::string name;
        // A thread that has ended since the folder was listed has no readable name and is passed
        // over too.
        if (!std::getline(nameFile, name) || !name.starts_with("llvmpipe")) continue;
        std::ifstream statFile(thread.path() / "stat");
        // A thread's name may itself hold blanks or brackets, so the fields are counted from the
        // last closing bracket.
        const std::string stat((std::istreambuf_iterator<char>(statFile)), {});
        // After the name in brackets come the state and ten more fields, then the user and system times.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        std::string skipped;
        for (int field = 0; field < 11; ++field) fields >> skipped;
        // They stay 0 when the file could not be read, and the thread then adds nothing.
        double user = 0, system = 0;
        fields >> user >> system;
        ticks += user + system;
    }
    // The kernel counts in clock ticks: at 100 a second, 250 ticks are 2.5 seconds. As the threads
    // are added up, the sum can grow faster than the time that passes.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

MemoryUse MemoryUse::Now() {
    // The newer call has size_t fields, where those of mallinfo are ints and overflow on a large
    // heap. Blocks mapped on their own are not part of uordblks, so hblkhd is added to it.
    const struct mallinfo2 heap = mallinfo2();
    return {.resident = StatusFigure("VmRSS:"),
            .peak = StatusFigure("VmHWM:"),
            .allocated = Megabytes(static_cast<double>(heap.uordblks + heap.hblkhd))};
}

}  // namespace pundo
