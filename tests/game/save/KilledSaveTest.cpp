#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/services/Preferences.h"
#include "engine/services/storage/DataFolder.h"
#include "game/save/SaveFixture.h"

namespace pundo {
namespace {

using Clock = std::chrono::steady_clock;

// What the disk does to the copy of the game that is killed.
enum class Disk { Healthy, Full, ReadOnly };

// One save as the copy of the game reports it down the pipe.
struct SaveReport {
    int money = 0;
    bool written = false;
};

// The money of the slot in use as the next start would read it, or -1 for none.
int StoredMoney(const std::filesystem::path& folder) {
    const DataFolder data(folder);
    const Preferences saves(data, "saves", Preferences::Protection::Encrypted);
    const auto record = ParseOfflineJsonData(saves.Text(GetPlayerPrefsKeySlot(0)));
    return record ? RoundToInt(record->money) : -1;
}

class KilledWhileSaving : public SaveFixture {
protected:
    // Runs in the forked copy: saves the game again and again, each time with the next amount of money, and reports
    // each result. It never returns: it is killed.
    [[noreturn]] void SaveUntilKilled(int writeEnd, int firstMoney, Disk disk, long fileSizeLimit) {
        if (disk == Disk::Full) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ExpectError("The game was not saved");
        using enum DurableFile::Step;
        if (disk == Disk::ReadOnly) Services::EncryptedPreferences().File().FailAt(CreateTemporary, EROFS);
        for (int money = firstMoney;; ++money) {
            Game().SetCurrency(MoneyType::Lp, static_cast<float>(money));
            const SaveReport report{money, Save().SaveAllData({.evenWhileOpen = true})};
            if (write(writeEnd, &report, sizeof report) != sizeof report) break;
            if (money - firstMoney > 6) break;
        }
        pause();
        _exit(0);
    }
};

// Any moment of a save may be the last: the power goes, the game is killed, or the disk is full or read-only. Each of
// 200 copies of the game saves a few times and is killed at a seeded moment. Each time the next start finds either
// the last game that the killed copy saw written, or the one it was writing.
TEST_F(KilledWhileSaving, TheNextStartHasTheLastGoodSaveOrTheNewOne) {
    StartGame({.money = 1});
    const auto started = Clock::now();
    for (int warmUp = 0; warmUp < 4; ++warmUp) ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    const auto saveDuration = (Clock::now() - started) / 4;
    const auto savedSize = static_cast<long>(std::filesystem::file_size(DataFolder() / "saves"));
    EXPECT_EQ(StoredMoney(DataFolder()), 1);

    std::mt19937 random(19);
    int lastGood = 1;
    int survivedKills = 0;
    for (int round = 1; round <= 200; ++round) {
        const Disk disk = std::array{Disk::Healthy, Disk::Healthy, Disk::Full, Disk::ReadOnly}[random() % 4];
        const long sizeLimit = std::uniform_int_distribution<long>(0, savedSize + savedSize / 4)(random);
        const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(
            saveDuration * std::uniform_real_distribution<double>(0, 4)(random));
        const int firstMoney = round * 100;

        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveUntilKilled(pipeEnds[1], firstMoney, disk, sizeLimit);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        survivedKills += WIFSIGNALED(status) ? 1 : 0;

        int lastReported = lastGood;
        int attempts = 0;
        for (SaveReport report; read(pipeEnds[0], &report, sizeof report) == sizeof report; ++attempts) {
            if (report.written) lastReported = report.money;
        }
        close(pipeEnds[0]);
        if (disk == Disk::ReadOnly) {
            EXPECT_EQ(lastReported, lastGood) << "round " << round;
        }

        const int stored = StoredMoney(DataFolder());
        const int inFlight = firstMoney + attempts;
        EXPECT_TRUE(stored == lastReported || stored == inFlight)
            << "round " << round << ": found " << stored << ", the last written was " << lastReported
            << " and the one being written " << inFlight;
        lastGood = stored;
    }
    EXPECT_EQ(survivedKills, 200);

    // The real start, too, takes the game that the last killed copy left.
    RestartGame();
    EXPECT_EQ(Money(), static_cast<float>(lastGood));
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    EXPECT_EQ(StoredMoney(DataFolder()), lastGood);
}

// The same faults in the running game: a save that fails says so, the game plays on, and the last good save stays.
TEST_F(KilledWhileSaving, AFullOrReadOnlyDiskKeepsTheLastGoodSaveAndThePlayGoesOn) {
    StartGame({.money = 250});
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    ExpectError("The game was not saved");
    using enum DurableFile::Step;
    for (const auto [step, error] : {std::pair{CreateTemporary, EROFS}, {WriteContent, ENOSPC}, {SyncContent, EIO}}) {
        Services::EncryptedPreferences().File().FailAt(step, error);
        Game().AddCurrency(MoneyType::Lp, 100);
        EXPECT_FALSE(Save().SaveAllData({.evenWhileOpen = true}));
        EXPECT_TRUE(Save().isSaveRequired);
        StepSeconds(1);
        EXPECT_EQ(StoredMoney(DataFolder()), 250);
    }
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Read-only file system")));
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("No space left on device")));

    Services::EncryptedPreferences().File().FailAt(std::nullopt);
    EXPECT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    EXPECT_EQ(StoredMoney(DataFolder()), 550);
    RestartGame();
    EXPECT_EQ(Money(), 550);
}

}  // namespace
}  // namespace pundo
