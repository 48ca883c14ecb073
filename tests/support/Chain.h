#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pundo {

// Tests that follow each other, each going on from what the one before it left behind, named as Suite.Test. CTest runs
// them in that order, and a test whose forerunner failed does not run; a test asked for alone brings its forerunners.
// Declared once, beside the tests:
//
//     const bool chained = Chain({"Long.FirstPart", "Long.SecondPart"});
bool Chain(std::vector<std::string> tests);

// The test that must have passed before this one, or empty.
std::string Forerunner(std::string_view test);
// Whether a later test starts from what this one leaves.
bool HasFollower(std::string_view test);

}  // namespace pundo
