/*
 * Keeps the declared chains in one shared list and finds a test's neighbours by searching it for
 * the name.
 */
#include "support/Chain.h"

#include <algorithm>

namespace pundo {
namespace {

std::vector<std::vector<std::string>>& Chains() {
    // Built on first use, so a chain declared by another file's static initialiser finds the list
    // ready.
    static std::vector<std::vector<std::string>> chains;
    return chains;
}

}  // namespace

bool Chain(std::vector<std::string> tests) {
    Chains().push_back(std::move(tests));
    return true;
}

std::string Forerunner(std::string_view test) {
    for (const std::vector<std::string>& chain : Chains()) {
        const auto found = std::ranges::find(chain, test);
        // The first test of a chain has no forerunner.
        if (found != chain.end() && found != chain.begin()) return *(found - 1);
    }
    return {};
}

bool HasFollower(std::string_view test) {
    for (const std::vector<std::string>& chain : Chains()) {
        const auto found = std::ranges::find(chain, test);
        if (found != chain.end() && found + 1 != chain.end()) return true;
    }
    return false;
}

}  // namespace pundo
