#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/Json.h"
#include "engine/data/loading/ResourceFiles.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

// What a file holds once found, and what is defined in it, or its failure.
std::string Parsed(ResourceFiles& files, const std::string& path) {
    const ResourceFile* file = files.Find(path);
    if (!file) return "missing";
    std::string shown = WriteJson(file->root);
    for (const Definition& definition : file->definitions) shown += " " + definition.path;
    return shown;
}

// Every file of the game, read ahead on helper threads, is found as it is when it is parsed on being asked for, also
// when it is asked for while the helpers are still at work and when a second reading ahead overtakes the first.
TEST(ReadingAhead, EveryFileReadAheadIsFoundAsItIsWhenParsedOnDemand) {
    TestApp app;
    ResourceFiles plain, ahead;
    const std::vector<std::string> paths = plain.PathsIn("");
    ASSERT_GT(paths.size(), 300u);
    std::vector<std::string> firstHalf(paths.begin(), paths.begin() + paths.size() / 2);
    ahead.ReadAhead(firstHalf);
    ahead.ReadAhead(paths);
    for (const std::string& path : paths) {
        EXPECT_EQ(Parsed(ahead, path), Parsed(plain, path)) << path;
    }
}

// Looking for an asset by name reads the text of every file; those not parsed by then are still read ahead, and are
// found as they are when parsed on being asked for.
TEST(ReadingAhead, FilesWhoseTextWasReadForAssetsAreStillReadAhead) {
    TestApp app;
    ResourceFiles plain, ahead;
    plain.FindAssetsNamed("no such asset");
    ahead.FindAssetsNamed("no such asset");
    const std::vector<std::string> paths = plain.PathsIn("Templates");
    ASSERT_GT(paths.size(), 100u);
    EXPECT_GT(ahead.ReadAhead(paths), 0u);
    for (const std::string& path : paths) EXPECT_EQ(Parsed(ahead, path), Parsed(plain, path)) << path;
}

// A file that does not parse is logged when it is asked for, as it would be had it not been read ahead.
TEST(ReadingAhead, AFileThatDoesNotParseIsLoggedWhenAskedFor) {
    TestApp app;
    const std::filesystem::path folder = app.DataFolder() / "Resources";
    std::filesystem::create_directories(folder / "Scenes");
    std::ofstream(folder / "Scenes/Broken.yaml") << "- {name: Door, at: [1, 2\n";
    for (int i = 0; i < 20; ++i) std::ofstream(folder / fmt::format("Scenes/Good{}.yaml", i)) << "- {name: Door}\n";
    app.NextOptions().resourceFolder = folder;
    app.Restart();

    ResourceFiles files;
    std::vector<std::string> paths = files.PathsIn("Scenes");
    ASSERT_EQ(paths.size(), 21u);
    files.ReadAhead(paths);
    EXPECT_EQ(Parsed(files, "Scenes/Good3"), R"([{"name":"Door"}])");
    EXPECT_TRUE(app.Logged().empty());
    app.ExpectError("Resources/Scenes/Broken.yaml");
    EXPECT_EQ(Parsed(files, "Scenes/Broken"), "null");
}

}  // namespace
}  // namespace pundo
