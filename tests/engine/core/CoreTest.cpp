/*
 * Checks the engine's maths, number and date texts, enum names, random numbers, wall clock and
 * events against fixed results. The plain tests call functions directly, while those on the `Core`
 * fixture also use its restarts, steps and expected errors. In the fixture's tests the order
 * matters: a restart begins the random numbers anew, and an error must be announced before the
 * call that causes it.
 */
#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Easing.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using testing::ElementsAre;
using Core = AppTest;

TEST(Maths, AnglesFollowTheGameConventions) {
    EXPECT_LT(Distance(FromEuler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(FromEuler(90, 0, 0) * kForward, kDown), 1e-5f);
    // Angles come back between 0 and 360, so -30 and -90 return as 330 and 270.
    EXPECT_LT(Distance(ToEuler(FromEuler(-30, -90, 20)), {330, 270, 20}), 1e-3f);
    // Looking straight down, yaw and roll turn about the same axis, so the split is ambiguous: the
    // whole turn must land in yaw.
    EXPECT_LT(Distance(ToEuler(FromEuler(90, 40, 0)), {90, 40, 0}), 1e-2f);
    EXPECT_LT(Distance(ToEuler(LookRotation({1, -1, 0})), {45, 90, 0}), 1e-3f);
    // Opposite directions leave the turning axis open, so only the turned vector is checked.
    EXPECT_LT(Distance(FromToRotation(kUp, kDown) * kUp, kDown), 1e-5f);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Maths, RoundsHalvesToEvenAndSurvivesDegenerateInput) {
    EXPECT_THAT((std::vector{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5f), RoundToInt(-2.5f)}),
                ElementsAre(0, 2, 2, -2));
    // Casting a float beyond the int range is undefined in C++, so the result has to be clamped
    // instead.
    EXPECT_EQ(RoundToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
}

TEST(Maths, EasingsAreContinuousFromStartToEnd) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 4000; ++i) {
            // A jump shows as a large difference between neighbours; i + 1 reaches 4000, so the
            // very end is covered too.
            ASSERT_NEAR(Eased(ease, i / 4000.0f), Eased(ease, (i + 1) / 4000.0f), 0.03f) << EnumName(ease) << " " << i;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST(Maths, ASmoothCurveNeverOvershootsItsKeys) {
    const Curve curve{{{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 0}}, true};
    // The times run from -0.1 to 2.09, past both end keys, and the matcher accepts 0 to 1 with a
    // hair of room.
    for (int i = -10; i < 210; ++i) EXPECT_THAT(curve.Evaluate(i / 100.0f), testing::FloatNear(0.5f, 0.50001f));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
}

TEST(Formats, NumbersPrintAndParseWithoutALocale) {
    EXPECT_EQ(FormatNumber(3), "3");
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatGrouped(1234567), "1.234.567");
    EXPECT_EQ(FormatGrouped(-123456.5, 2), "-123.456,50");
    // The value rounds to zero, and the minus sign must go with it.
    EXPECT_EQ(FormatGrouped(-0.2), "0");
    EXPECT_EQ(FormatTrimmed(10.004, 2), "10");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "NaN", "inf", "1,5", "2x", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_FALSE(ParseInt("99999999999"));
}

TEST(Formats, DatesRoundTripAndBadOnesAreRefused) {
    constexpr const char* pattern = "dd/MM/yyyy hh':'mm':'ss tt";
    // 12 AM is midnight and 12 PM is noon, the hours where adding 12 for PM goes wrong.
    for (const char* text : {"29/02/2024 12:00:05 AM", "31/12/1999 12:30:00 PM", "01/01/0001 11:59:59 PM"}) {
        EXPECT_EQ(DateTime::Parse(text, pattern).value().Format(pattern), text);
    }
    EXPECT_EQ(DateTime::Parse("05/03/2024 01:02:03 PM", pattern), DateTime::Of(2024, 3, 5, 13, 2, 3));
    // Refused are a leap day in a common year, an hour 13 on a 12-hour clock, and anything left
    // over after the pattern.
    for (const char* bad : {"", "29/02/2023 01:00:00 AM", "01/01/2024 13:00:00 PM", "01/01/2024 01:00:00 AM!"}) {
        EXPECT_FALSE(DateTime::Parse(bad, pattern)) << bad;
    }
}

enum class Coin { None = -1, Copper, Gold = 21 };

TEST(Formats, EnumsKnowTheirNames) {
    EXPECT_THAT(EnumValues<Coin>(), ElementsAre(Coin::None, Coin::Copper, Coin::Gold));
    EXPECT_EQ(EnumName(Coin::Gold), "Gold");
    EXPECT_EQ(ParseEnum<Coin>("None"), Coin::None);
    EXPECT_FALSE(ParseEnum<Coin>("Silver"));
}

TEST_F(Core, TheSameSeedGivesTheSameNumbersAndIntegersExcludeTheTop) {
    const auto draw = [] {
        std::vector<int> numbers(200);
        for (int& number : numbers) number = Random::Int(-1, 2);
        return numbers;
    };
    const std::vector<int> first = draw();
    // The set sorts and drops repeats; 200 draws make it practically certain that each of the
    // three values turns up.
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1));
    Restart();
    EXPECT_EQ(draw(), first);
}

// As the real program draws a new seed at each start, a run of restarts may give each its own, from the run's seed
// and the restart's number alone, so that the same run's seed plays the same restarts again.
TEST_F(Core, EachRestartCanDrawItsOwnSeedFromTheRunsSeed) {
    const auto draw = [] {
        std::vector<int> numbers(20);
        for (int& number : numbers) number = Random::Int(0, 1000);
        return numbers;
    };
    SeedEachRestart(7);
    Restart();
    const std::uint64_t first = Application::Options().seed;
    const std::vector<int> firstDraw = draw();
    Restart();
    const std::uint64_t second = Application::Options().seed;
    EXPECT_NE(second, first);
    EXPECT_NE(draw(), firstDraw);
    EXPECT_EQ(RestartsSoFar(), 2);
    EXPECT_EQ(first, RestartSeed(7, 1));
    EXPECT_EQ(second, RestartSeed(7, 2));
    EXPECT_NE(RestartSeed(8, 1), first) << "another run's seed, other restarts";

    // A run carried on by another process goes on from its count.
    SeedEachRestart(7, 0);
    // The count is back at 0, so this is restart number 1 again, with the same seed and draws.
    Restart();
    EXPECT_EQ(Application::Options().seed, first);
    EXPECT_EQ(draw(), firstDraw);
}

TEST_F(Core, AReplacedWallClockRunsWithRealTime) {
    WallClock::Set(DateTime::Of(2030, 12, 31, 23, 59, 58));
    Time::SetScale(0);
    // Scale 0 stops game time only: 23:59:58 plus 3.5 seconds still passes midnight, and the odd
    // half second does not show.
    StepSeconds(3.5f);
    EXPECT_EQ(WallClock::Now(), DateTime::Of(2031, 1, 1, 0, 0, 1));
}

struct EventListener : Component {
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.insert(heard.end(), 2, value); }
    std::vector<int> heard;
};

TEST_F(Core, EventsAreRaisedOverASnapshot) {
    const auto listener = SceneObject::Create("Listener")->Add<EventListener>();
    Event<int> event;
    // Raise(1) still reaches Hear, which was in the snapshot, but not the newly added HearTwice:
    // 1. Raise(2) finds Hear gone and HearTwice in place: 2, 2.
    event.Add(listener, [&](int value) {
        event.Remove(listener, &EventListener::Hear);
        if (value == 1) event.Add(listener, &EventListener::HearTwice);
    });
    event.Add(listener, &EventListener::Hear);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(listener->heard, ElementsAre(1, 2, 2));
}

TEST_F(Core, AFailingOrDestroyedListenerDoesNotStopTheOthers) {
    const auto gone = SceneObject::Create("Gone")->Add<EventListener>();
    const auto listener = SceneObject::Create("Listener")->Add<EventListener>();
    auto event = std::make_unique<Event<int>>();
    event->Add(gone, [] { FAIL(); });
    // Deletes the event in the middle of its own Raise, so the listeners after this one can only
    // be reached if Raise no longer needs the event.
    event->Add(listener, [&] { event.reset(); });
    // The captured reference is empty by the time of the raise; the error is reported under the
    // owner's path, and the next listener still hears 7.
    event->Add(listener, [gone] { gone->Hear(0); });
    event->Add(listener, &EventListener::Hear);
    Destroy(gone->Object());
    Step();

    ExpectError("/Listener:EventListener: used an empty reference");
    event->Raise(7);
    EXPECT_THAT(listener->heard, ElementsAre(7));
}

}  // namespace
}  // namespace pundo
