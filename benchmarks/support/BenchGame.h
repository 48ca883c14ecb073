#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Application.h"

namespace pundo {

class CustomerPundo;
class OfflineDataManager;

// The real game on its real data, without a window, in a data folder of its own that lives in memory where the
// machine allows, so that no figure waits on the disk. The wall clock stands at noon.
class BenchGame {
public:
    static constexpr float kFrame = 1.0f / 60;  // seconds

    // Starts on a copy of that folder, or on an empty one.
    explicit BenchGame(const std::filesystem::path& copyOf = {});
    BenchGame(const BenchGame&) = delete;
    ~BenchGame();

    void Step(int frames = 1);
    // Stepped since the start.
    int Frames() const { return frames; }
    // Steps until the condition holds; throws when the game's seconds run out first.
    void WaitUntil(const std::function<bool()>& condition, const char* what, float limitSeconds = 30);
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

    // Starts as the real program does, and returns when the main menu is ready for the player.
    void LaunchToMenu();
    // Presses Play on the main menu, and returns when the town stands with all its stored items.
    void PlayFromMenu();
    // Loads the stored game and goes straight into the town, as the menu would. What is given fills in the saved
    // game before the town takes it over.
    void EnterTown(const std::function<void(OfflineDataManager&)>& prepare = {});
    // Opens the shop and seats a diner on every free seat. Each orders, and every other one is served.
    void OpenWithFullHouse();
    // Goes through the pages of the window that is up, if one is, and closes it.
    void ReadWindows();
    // As the staff would: every waiting order is served, and the payment at the head of each line taken.
    static void TendStall();
    // The ticket is finished and the bowl handed over.
    static void ServeOrder(Ref<CustomerPundo> diner);

    // The first error that was logged, if any.
    const std::string& FirstError() const { return firstError; }
    // Marks the benchmark as failed when the game logged an error.
    void Report(benchmark::State& state) const;

    static OfflineDataManager& Save();

    float frameSeconds = kFrame;

private:
    void Start();
    void LoadSave();
    void WaitForTown();

    ApplicationOptions options;
    std::unique_ptr<Application> application;
    std::string firstError;
    int frames = 0;
};

// A data folder with a stored game on day 5 at noon, the tutorial done and the shop shut: the stall with 24 seats
// at its tables, and that many items placed in all, dressing it and stocking its storeroom. It is made once in a
// run, by playing the real game, and removed at the end.
const std::filesystem::path& PreparedSave(int placedItems);
// The same save, with the navigation that the game keeps in its data folder after it has once loaded the town with it.
const std::filesystem::path& PreparedSaveWithKeptNavigation(int placedItems);

// The figures of this process's memory, in MB.
struct MemoryUse {
    double resident = 0;   // now
    double peak = 0;       // the most resident so far
    double allocated = 0;  // handed out by the allocator and not yet given back

    static MemoryUse Now();
};

// The processor time, in seconds, that the software rasteriser's own threads have taken so far. On a busy machine
// they share the processors with everything else, so this is what the load slows.
double RasteriserSeconds();

}  // namespace pundo
