#include <DetourAlloc.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/navigation/BakedTiles.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/services/storage/DurableFile.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

TileFingerprint FingerprintNumber(int number) {
    TileFingerprint fingerprint{};
    std::memcpy(fingerprint.data(), &number, sizeof number);
    fingerprint[31] = 7;
    return fingerprint;
}

// A tile whose bytes tell its number; the cache keeps any bytes, so they need not be a real tile. Tile 0 is empty.
TileData TileNumber(int number) {
    TileData tile;
    if (number == 0) return tile;
    const std::string bytes = fmt::format("tile {} {}", number, std::string(number % 50, 'x'));
    tile.bytes.reset(static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM)));
    std::memcpy(tile.bytes.get(), bytes.data(), bytes.size());
    tile.size = static_cast<int>(bytes.size());
    return tile;
}

std::string BytesOf(const std::optional<TileData>& tile) {
    if (!tile) return "missing";
    return tile->bytes ? std::string(reinterpret_cast<const char*>(tile->bytes.get()), tile->size) : "empty";
}

class BakedTilesTest : public ::testing::Test {
protected:
    ~BakedTilesTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void Write(const std::vector<int>& numbers, bool mayWrite = true) {
        BakedTiles tiles(file);
        for (const int number : numbers) tiles.Add(FingerprintNumber(number), TileNumber(number));
        tiles.Keep(mayWrite);
    }

    // What a later run finds of the tiles with these numbers, with the file kept in the data folder or, `asShipped`,
    // as the one that ships with the game.
    std::vector<std::string> Found(const std::vector<int>& numbers, bool asShipped = false) {
        BakedTiles tiles = asShipped ? BakedTiles({}, file) : BakedTiles(file);
        tiles.Open();
        std::vector<std::string> found;
        for (const int number : numbers) found.push_back(BytesOf(tiles.Find(FingerprintNumber(number))));
        return found;
    }

    std::vector<std::string> Expected(const std::vector<int>& numbers) {
        std::vector<std::string> expected;
        for (const int number : numbers) expected.push_back(BytesOf(TileNumber(number)));
        return expected;
    }

    std::string Content() { return ReadWholeFile(file).value_or(""); }
    void Replace(const std::string& content) { std::ofstream(file, std::ios::binary | std::ios::trunc) << content; }

    static std::filesystem::path MakeFolder() {
        std::string name = std::filesystem::temp_directory_path() / "pundo-baked-tiles-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        return name;
    }

    std::filesystem::path folder = MakeFolder();
    std::filesystem::path file = folder / "navigation-tiles";
};

TEST_F(BakedTilesTest, TilesKeptInOneRunAreFoundInTheNextAndAddedToByIt) {
    EXPECT_EQ(Found({1}), std::vector<std::string>{"missing"});
    Write({1, 0, 2});
    EXPECT_EQ(Found({1, 0, 2}), Expected({1, 0, 2}));
    EXPECT_EQ(Found({3}), std::vector<std::string>{"missing"});

    const std::string before = Content();
    Write({3, 1});
    EXPECT_TRUE(Content().starts_with(before)) << "what was there stays, and the new tile goes at the end";
    EXPECT_EQ(Found({1, 0, 2, 3}), Expected({1, 0, 2, 3}));

    // A copy of the game that may not write leaves the file as it is.
    Write({4}, false);
    EXPECT_EQ(Found({4}), std::vector<std::string>{"missing"});
}

// Whatever has happened to the file, a tile found is one that was kept, byte for byte; what cannot be vouched for is
// baked again, and the next write leaves a file that is whole again.
TEST_F(BakedTilesTest, ADamagedShortenedOrForeignFileLosesOnlyWhatItCannotVouchFor) {
    const std::vector<int> all{1, 2, 3, 4};
    Write(all);
    const std::string good = Content();
    const std::size_t third = good.find("tile 3");
    ASSERT_NE(third, std::string::npos);
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> found;
    };
    std::string flipped = good;
    flipped[third + 1] ^= 0x20;
    std::string sizeDamaged = good;
    sizeDamaged[third - 20] = '\x7f';  // within the size of tile 3, which now runs past the end
    const std::vector<Case> cases{
        {"a byte changed in a tile", flipped, {Expected({1})[0], Expected({2})[0], "missing", Expected({4})[0]}},
        {"cut short in the last tile",
         good.substr(0, good.size() - 3),
         {Expected({1})[0], Expected({2})[0], Expected({3})[0], "missing"}},
        {"a size damaged", sizeDamaged, {Expected({1})[0], Expected({2})[0], "missing", "missing"}},
        {"of another make",
         "pundo baked navigation tiles 1\n" + good.substr(good.find('\n') + 1),
         {"missing", "missing", "missing", "missing"}},
        {"empty", "", {"missing", "missing", "missing", "missing"}},
        {"only the first line", good.substr(0, good.find('\n') + 1), {"missing", "missing", "missing", "missing"}},
    };
    for (const Case& damaged : cases) {
        Replace(damaged.content);
        EXPECT_EQ(Found(all), damaged.found) << damaged.what;
        EXPECT_EQ(Found(all, true), damaged.found) << damaged.what << ", as the shipped file";

        BakedTiles tiles(file);
        tiles.Open();
        tiles.Add(FingerprintNumber(5), TileNumber(5));
        tiles.Keep(true);
        std::vector<std::string> rewritten = damaged.found;
        rewritten.push_back(Expected({5})[0]);
        std::vector<int> withFive = all;
        withFive.push_back(5);
        EXPECT_EQ(Found(withFive), rewritten) << damaged.what;
        // Whole again: one more tile is appended to it, not written over it.
        const std::string whole = Content();
        Write({6});
        EXPECT_TRUE(Content().starts_with(whole)) << damaged.what;
    }
}

// The shipped tiles are found beside the kept ones, and only what was baked goes into the kept file.
TEST_F(BakedTilesTest, TheShippedFileIsLookedInAfterTheKeptOneAndNeverCopiedIntoIt) {
    Write({1, 2});
    const std::filesystem::path shipped = folder / "shipped";
    std::filesystem::rename(file, shipped);
    Write({3});

    BakedTiles tiles(file, shipped);
    tiles.Open();
    EXPECT_EQ(tiles.ShippedCount(), 2);
    for (const int number : {1, 2, 3}) EXPECT_EQ(BytesOf(tiles.Find(FingerprintNumber(number))), Expected({number})[0]);
    EXPECT_EQ(BytesOf(tiles.Find(FingerprintNumber(4))), "missing");
    tiles.Add(FingerprintNumber(4), TileNumber(4));
    tiles.Keep(true);
    EXPECT_EQ(Found({1, 2, 3, 4}),
              (std::vector<std::string>{"missing", "missing", Expected({3})[0], Expected({4})[0]}));
}

TEST_F(BakedTilesTest, PastTheMostTilesOnlyTheLatestAreKept) {
    std::vector<int> many;
    for (int number = 1; number <= static_cast<int>(BakedTiles::kMostTiles); ++number) many.push_back(number);
    Write(many);
    EXPECT_EQ(Found({1, 1024}), Expected({1, 1024}));

    BakedTiles tiles(file);
    tiles.Open();
    tiles.Add(FingerprintNumber(2000), TileNumber(2000));
    tiles.Keep(true);
    EXPECT_EQ(Found({1, 1024, 2000}), (std::vector<std::string>{"missing", "missing", Expected({2000})[0]}));
}

class BakingAgain : public AppTest {};

// A table moved away and back leaves the tiles under it as they were at first, so they are taken from memory.
TEST_F(BakingAgain, ATileWithTheSameSceneryAsBeforeIsNotBakedAgain) {
    Build("{name: Ground, at: [0, -0.5, 0], BoxCollider: {size: [30, 1, 30]}}");
    const auto table = Build<NavObstacle>("{at: [2, 0, 2], NavObstacle: {size: [3, 1, 1]}}");
    StepSeconds(1);
    const float around = Navigation::FindPath({2, 0, 0}, {2, 0, 4}).Length();
    EXPECT_GT(around, 4.5f);
    const WalkableArea& area = World<NavigationSystem>().area;
    const int bakedAtFirst = area.TilesBaked();
    ASSERT_GT(bakedAtFirst, 0);
    EXPECT_EQ(area.TilesFound(), 0);

    table->Object()->SetPosition({-8, 0, -8});
    StepSeconds(1);
    EXPECT_NEAR(Navigation::FindPath({2, 0, 0}, {2, 0, 4}).Length(), 4, 0.1f);
    EXPECT_GT(area.TilesBaked(), bakedAtFirst);
    const int bakedMoved = area.TilesBaked();

    table->Object()->SetPosition({2, 0, 2});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Navigation::FindPath({2, 0, 0}, {2, 0, 4}).Length(), around);
    EXPECT_EQ(area.TilesBaked(), bakedMoved);
    EXPECT_GT(area.TilesFound(), 0);
}

class ShippedTiles : public AppTest {
protected:
    // A yard with a wall across it and a table, which is carved out of the surface once it stands.
    void BuildYard(Vec3 table = {3, 0, 3}) {
        Build("{name: Ground, at: [0, -0.5, 0], BoxCollider: {size: [30, 1, 30]}}");
        Build("{name: Wall, at: [-2, 1, 0], BoxCollider: {size: [0.3, 2, 16]}}");
        Build(fmt::format("{{at: [{}, {}, {}], NavObstacle: {{size: [3, 1, 1]}}}}", table.x, table.y, table.z));
        Navigation::NearestPoint({0, 0, 0}, 1);  // the first question lays the surface
        StepSeconds(1);
    }

    // What the surface answers across the yard, each figure written in full.
    static std::vector<std::string> Answers() {
        std::vector<std::string> answers;
        const auto write = [&](Vec3 point) { answers.push_back(fmt::format("{} {} {}", point.x, point.y, point.z)); };
        for (float x = -13; x <= 13; x += 2.6f) {
            for (float z = -13; z <= 13; z += 2.6f) write(Navigation::NearestPoint({x, 0, z}, 3).value_or(Vec3(-99)));
        }
        for (const Vec3 corner : Navigation::FindPath({-10, 0, -10}, {10, 0, 10}).corners) write(corner);
        for (const Vec3 corner : Navigation::FindPath({3, 0, 1}, {3, 0, 5}).corners) write(corner);
        return answers;
    }

    // Starts afresh as on a first run on a machine, with nothing kept in the data folder, and with `shipped` as the
    // file that ships with the game (none if empty).
    void FirstRun(const std::optional<std::string>& shipped) {
        std::filesystem::remove(DataFolder() / kBakedTilesFile);
        NextOptions().builtFolder = shipped ? builtFolder : std::filesystem::path();
        if (shipped) std::ofstream(builtFolder / kShippedTilesFile, std::ios::binary | std::ios::trunc) << *shipped;
        Restart();
    }

    static const WalkableArea& Area() { return World<NavigationSystem>().area; }

    std::filesystem::path builtFolder = DataFolder() / "built";
};

// The tiles shipped with the game stand in for a bake wherever they were baked from the same scenery, whatever has
// happened to the file, and the surface comes out the same as if every tile had been baked.
TEST_F(ShippedTiles, AFirstRunBakesOnlyWhatTheShippedFileCannotVouchFor) {
    BuildYard();
    const int tiles = Area().TilesBaked();
    ASSERT_GT(tiles, 8);
    std::filesystem::create_directories(builtFolder);
    ASSERT_TRUE(Area().Baked().Ship(builtFolder / kShippedTilesFile));
    const std::string good = ReadWholeFile(builtFolder / kShippedTilesFile).value();
    std::string flipped = good;
    flipped[good.size() - 2] ^= 0x20;  // in the last tile's bytes

    struct Case {
        const char* what;
        std::string shipped;
        Vec3 table;
        int baked;  // tiles; -1: some, not all
    };
    const std::vector<Case> cases{
        {"as shipped", good, {3, 0, 3}, 0},
        {"a byte changed in a tile", flipped, {3, 0, 3}, 1},
        {"cut short in the last tile", good.substr(0, good.size() - 3), {3, 0, 3}, 1},
        {"of another make", "pundo baked navigation tiles 1\n" + good.substr(good.find('\n') + 1), {3, 0, 3}, tiles},
        {"the table moved", good, {-8, 0, -8}, -1},
    };
    for (const Case& run : cases) {
        FirstRun(std::nullopt);
        BuildYard(run.table);
        const std::vector<std::string> baked = Answers();

        FirstRun(run.shipped);
        BuildYard(run.table);
        EXPECT_EQ(Answers(), baked) << run.what;
        if (run.baked >= 0) {
            EXPECT_EQ(Area().TilesBaked(), run.baked) << run.what;
        } else {
            EXPECT_GT(Area().TilesBaked(), 0) << run.what;
            EXPECT_LT(Area().TilesBaked(), tiles / 2) << run.what;
        }
        EXPECT_EQ(Area().TilesBaked() + Area().TilesFound(), tiles) << run.what;
    }
}

class CarvingHeld : public ShippedTiles {
protected:
    static int TilesMade() { return Area().TilesBaked() + Area().TilesFound(); }

    // Eight tables put down in a row, one every three frames, as a stored game's items come back.
    void PutDownARow() {
        for (int i = 0; i < 8; ++i) {
            Build(fmt::format("{{at: [{}, 0, -6], NavObstacle: {{size: [1.5, 1, 1]}}}}", -10.5f + 3 * i));
            Step(3);
        }
    }
};

// What comes while carving is held is carved when the hold is let go, all at once: each tile under it is made once,
// and the surface then answers as it does once the same things have been carved one by one as they came.
TEST_F(CarvingHeld, ObstaclesThatComeDuringAHoldAreCarvedTogetherAtItsEnd) {
    FirstRun(std::nullopt);
    BuildYard();
    const int laid = TilesMade();
    PutDownARow();
    StepSeconds(1);
    const std::vector<std::string> oneByOne = Answers();
    const int remadeOneByOne = TilesMade() - laid;

    FirstRun(std::nullopt);
    BuildYard();
    ASSERT_EQ(TilesMade(), laid);
    Navigation::HoldCarving();
    PutDownARow();
    EXPECT_EQ(TilesMade(), laid);
    EXPECT_NEAR(Navigation::FindPath({1.5f, 0, -8}, {1.5f, 0, -4}).Length(), 4, 0.1f);  // not carved yet
    Navigation::ReleaseCarving();
    Navigation::ReleaseCarving();  // one too many is no harm
    Step();
    EXPECT_GT(Navigation::FindPath({1.5f, 0, -8}, {1.5f, 0, -4}).Length(), 4.5f);
    // The row and the tiles' borders span x -12 to 9 and z -7.25 to -4.75: four columns of 7.2 m tiles by two rows.
    EXPECT_EQ(TilesMade() - laid, 8);
    EXPECT_GT(remadeOneByOne, 8);
    EXPECT_EQ(Answers(), oneByOne);
    StepSeconds(1);
    EXPECT_EQ(TilesMade() - laid, 8);
}

}  // namespace
}  // namespace pundo
