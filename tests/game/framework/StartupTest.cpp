#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/framework/startup/Startup.h"

namespace pundo {

// Each manager adds its step beside itself; the one list of places says when it runs. A step whose place is missing
// from the list, or a place taken twice, is logged as an error when a scene starts, which fails any game test; a
// place that nothing takes would leave a manager without its saved state.
TEST(StartupOrder, EachPlaceIsListedOnceAndTakenByAStep) {
    std::vector<std::string> places(Startup::Order().begin(), Startup::Order().end());
    std::vector<std::string> sorted = places;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "a place is listed twice";
    for (const std::string& place : places) EXPECT_NE(Startup::At(place), nullptr) << place << " has no step";
    EXPECT_EQ(places.front(), "currencies") << "the purse comes first";
    EXPECT_LT(std::ranges::find(places, "clock"), std::ranges::find(places, "business"))
        << "the business reads the day that the clock restored";
    EXPECT_LT(std::ranges::find(places, "finished-loading"), std::ranges::find(places, "casino"))
        << "the side activities load once the game has finished loading";
}

}  // namespace pundo
