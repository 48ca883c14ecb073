/*
 * Runs the tests, or with one extra argument prints them as CMake commands instead. The listing
 * takes each registered test's label and time limit from its source folder, and turns the chains
 * into CTest fixtures.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <string_view>

#include "support/Chain.h"

namespace {

// The CTest label and time limit of the tests whose source files lie in one folder.
struct TestKind {
    std::string_view folder;
    std::string_view label;
    int timeLimit;  // seconds
};

// The first match wins, so the longer path must stand before the one it contains: a file in
// tests/playthroughs/long/ matches both rows and gets 1500 seconds, not 600.
constexpr TestKind testKinds[] = {
    {"tests/engine/", "engine", 120},
    {"tests/game/", "game", 300},
    {"tests/content/", "content", 300},
    {"tests/playthroughs/long/", "long", 1500},
    {"tests/playthroughs/", "playthrough", 600},
    {"tests/window/", "window", 600},
};

const TestKind& KindOf(const testing::TestInfo& test) {
    for (const TestKind& kind : testKinds) {
        // Searched anywhere in the path, since the compiler may have been given an absolute one.
        if (std::string_view(test.file()).find(kind.folder) != std::string_view::npos) return kind;
    }
    throw std::runtime_error(fmt::format("{} lies in no test folder", test.file()));
}

// Prints the CMake commands that cmake/TestDiscovery.cmake evaluates.
void ListForCTest() {
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
            const TestKind& kind = KindOf(test);
            const std::string name = fmt::format("{}.{}", suite.name(), test.name());
            // The doubled braces print as single ones, leaving ${program} for CMake to fill in.
            fmt::print(
                "add_test(\"{0}\" \"${{program}}\" \"--gtest_filter={0}\")\n"
                "set_tests_properties(\"{0}\" PROPERTIES LABELS {1} TIMEOUT {2})\n",
                name, kind.label, kind.timeLimit);
            // A chained test sets up a fixture named after itself, which the next one requires.
            if (pundo::HasFollower(name))
                fmt::print("set_tests_properties(\"{0}\" PROPERTIES FIXTURES_SETUP \"{0}\")\n", name);
            if (const std::string before = pundo::Forerunner(name); !before.empty())
                fmt::print("set_tests_properties(\"{0}\" PROPERTIES FIXTURES_REQUIRED \"{1}\")\n", name, before);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // GoogleMock has already taken its own flags out of argv, so they do not count here.
    if (argc == 2 && std::string_view(argv[1]) == "--list-for-ctest") {
        ListForCTest();
        return 0;
    }
    return RUN_ALL_TESTS();
}
