/*
 * Plays the game for a test: requests such as walking, aiming and tapping become calls on a Hands
 * object, and the application is stepped so that the game reacts. Walks and looks are loops in
 * which every pass measures the camera and the target afresh and corrects the turn and the stick,
 * until LetGo ends them with a few settling frames. Taps first wait in WaitForPressPoint. What
 * stays down is recorded in heldActions, heldControls, pointerHeld and pressing, for
 * IsHoldingDown. An operation that cannot finish throws a DriverError, except that CloseIn and
 * WaitAtMost return false.
 */
#include "support/driver/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <exception>

#include "engine/core/EnumNames.h"
#include "engine/core/World.h"
#include "engine/data/ProjectFolder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Widget.h"
#include "support/TestApp.h"
#include "support/driver/Route.h"

namespace pundo {
namespace {

// Counts a press or a tap under way, however it ends.
struct Pressing {
    explicit Pressing(int& count) : count(count) { ++count; }
    ~Pressing() { --count; }
    Pressing(const Pressing&) = delete;
    Pressing& operator=(const Pressing&) = delete;
    int& count;
};

constexpr float kAimTolerance = 0.4f;  // degrees
// Also degrees: how near the vertical a direction must be for LookAt to treat it as straight up or
// down, and the miss allowed there.
constexpr float kBlindCone = 3;
constexpr int kSettlingFrames = 4;    // for input on its way, and the view's smoothing
constexpr float kEyesAboveWaist = 1;  // metres

std::string Written(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

SceneObject& Eyes() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw DriverError("there is no main camera");
    return *camera->Object();
}

Vec3 Waist() {
    return Eyes().Position() + kDown * kEyesAboveWaist;
}

// The degrees to the right and up from the view to a direction.
Vec2 TurnTo(Vec3 direction) {
    const auto elevation = [](Vec3 way) { return Degrees(std::atan2(way.y, Length(Flat(way)))); };
    const Vec3 view = Eyes().Forward();
    return {DeltaAngle(Yaw(view), Yaw(direction)), elevation(direction) - elevation(view)};
}

// A text on a screen canvas lies over every text in the world, such as a signpost's behind an open screen.
Ref<Text> TopmostText(std::string_view part) {
    Ref<Text> onScreen, inWorld;
    for (const VisibleText& text : Ui::VisibleTexts()) {
        if (text.text.find(part) == std::string::npos) continue;
        // A text without a canvas counts as on the screen. Later matches replace earlier ones, so
        // the last of each kind is kept.
        const Ref<Canvas> canvas = text.component->GetInParents<Canvas>();
        (canvas && canvas->IsInWorld() ? inWorld : onScreen) = text.component;
    }
    return onScreen ? onScreen : inWorld;
}

// Lets go of the stick and the view when a walk or a look is left by an error, as a hand comes off the keys: else the
// player walks on by itself, into whatever lies ahead, while the caller goes on to the next thing.
class LetGoOnError {
public:
    // Notes how many exceptions are already in flight, so that a guard made during unwinding
    // reacts only to a new one.
    explicit LetGoOnError(Hands& hands) : hands(hands), errors(std::uncaught_exceptions()) {}
    LetGoOnError(const LetGoOnError&) = delete;
    LetGoOnError& operator=(const LetGoOnError&) = delete;
    ~LetGoOnError() {
        // On a normal end LetGo does this and steps the settling frames. Here the reports are only
        // sent, without a step.
        if (std::uncaught_exceptions() <= errors) return;
        hands.Move({}, false);
        hands.Turn({});
    }

private:
    Hands& hands;
    int errors;
};

}  // namespace

Target::Target(Vec3 point) : point(point), name(Written(point)) {}

Ref<SceneObject> Target::Object() const {
    // A name is searched for on every call, so a target can be made before its object appears. A
    // point gives an empty object.
    return object || point ? object : Scenes::FindObject(name);
}

Bounds Target::Extent() const {
    if (point) return {*point, *point};
    const Ref<SceneObject> found = Object();
    if (!found) throw DriverError(fmt::format("there is no active '{}'", name));
    // The first enabled collider decides alone. An object whose colliders are all disabled is
    // measured by its model instead.
    for (const Ref<Collider>& collider : found->GetAllInChildren<Collider>())
        if (collider->IsEnabled()) return collider->WorldBounds();
    if (const Ref<Model> model = found->GetInChildren<Model>()) return model->WorldBounds();
    return {found->Position(), found->Position()};
}

Driver::Driver(TestApp& app, Scheme scheme) : app(app), hands(Hands::For(scheme, app)) {}

void Driver::WalkTo(const Target& target, float within, float limitSeconds) {
    Route route(within);
    const LetGoOnError guard(*hands);
    const bool ended = app.WaitUntil(
        [&] {
            const std::optional<Vec3> heading = route.Steer(Waist(), target.Extent(), app.frameSeconds);
            // No heading means either arrived or out of corners. Both end the wait, and IsInReach
            // tells them apart afterwards.
            if (!heading) return true;
            const Vec2 turn = TurnTo(*heading);
            hands->Turn(turn);
            // Relative to the view, which may still be turning: a heading 90 degrees to the right
            // gives (1, 0), one straight ahead (0, 1), so the walk keeps its course meanwhile.
            hands->Move({std::sin(Radians(turn.x)), std::cos(Radians(turn.x))}, sprint && route.HasRoomToRun());
            return false;
        },
        limitSeconds);
    LetGo();
    // Where the way ends short, Route allows an arm's reach more: with the default 1.2 metres, a
    // last distance of up to 2.7 passes. A timeout throws however near the walk came.
    if (ended && route.IsInReach()) return;
    throw DriverError(fmt::format("{} '{}' at {}: stopped at {}", ended ? "no way leads to" : "did not get to",
                                  target.Name(), Written(target.Extent().Center()), Written(Waist())));
}

void Driver::Walk(Vec2 direction, float seconds) {
    const LetGoOnError guard(*hands);
    // Half a second at 0.02 seconds a frame makes 25 frames. Move is repeated in each, because a
    // touch thumb only goes down on the first call and tilts the stick from the second.
    for (int frame = RoundToInt(seconds / app.frameSeconds); frame > 0; --frame) {
        hands->Move(Normalized(direction), sprint);
        app.Step();
    }
    LetGo();
}

void Driver::LookAt(const Target& target) {
    int steadyFrames = 0;
    const LetGoOnError guard(*hands);
    const bool aimed = app.WaitUntil([&] {
        const Vec3 way = target.Extent().Center() - Eyes().Position();
        const Vec2 turn = TurnTo(way);
        // Something that moves is never dead ahead, but being well inside its outline will do.
        const Vec3 extents = target.Extent().Extents();
        // Half the smallest extent, seen as an angle: 0.4 metres at a distance of 2 gives
        // atan2(0.2, 2), about 5.7 degrees. A point has no extent and gets no slack.
        const float slack = Degrees(std::atan2(std::min({extents.x, extents.y, extents.z}) / 2, Length(way)));
        // The view stops short of the vertical, where its heading no longer matters.
        const bool upright = std::abs(Normalized(way).y) > std::cos(Radians(kBlindCone));
        const float miss = Angle(Eyes().Forward(), way);
        // Counts frames in a row. One miss starts it again, so a view that merely swings past the
        // target does not pass.
        steadyFrames = miss < (upright ? kBlindCone : kAimTolerance) + slack ? steadyFrames + 1 : 0;
        hands->Turn(turn);
        return steadyFrames >= kSettlingFrames;
    });
    LetGo();
    if (!aimed) throw DriverError(fmt::format("the view does not turn to '{}'", target.Name()));
}

// Heads straight for the target without a Route, so nothing leads it round walls. The result dates
// from before LetGo's settling frames, in which the target may move off again.
bool Driver::CloseIn(const Target& target, float within, float limitSeconds) {
    const LetGoOnError guard(*hands);
    const bool near = app.WaitUntil(
        [&] {
            const Bounds goal = target.Extent();
            const Vec3 waist = Waist();
            if (FlatDistance(waist, goal.ClosestPoint(waist)) <= within) return true;
            const Vec2 turn = TurnTo(goal.Center() - Eyes().Position());
            hands->Turn(turn);
            hands->Move({std::sin(Radians(turn.x)), std::cos(Radians(turn.x))}, sprint);
            return false;
        },
        limitSeconds);
    LetGo();
    return near;
}

void Driver::Use(const Target& target, std::string_view action) {
    // Walking comes first, since it leaves the view along its last heading and not on the target.
    WalkTo(target);
    LookAt(target);
    Press(action);
}

void Driver::Press(std::string_view action) {
    // SetHeld steps two frames after going down, so even a hold of zero seconds lasts that long.
    Hold(action, 0);
}

void Driver::Hold(std::string_view action, float seconds) {
    SetHeld(action, true);
    Wait(seconds);
    SetHeld(action, false);
}

void Driver::SetHeld(std::string_view action, bool down) {
    // Goes first, so that an unknown action throws before it is entered as held.
    hands->SetAction(action, down);
    const auto held = std::ranges::find(heldActions, action);
    if (down && held == heldActions.end()) heldActions.emplace_back(action);
    if (!down && held != heldActions.end()) heldActions.erase(held);
    app.Step(2);
}

void Driver::PressControl(Control control) {
    const Pressing down(pressing);
    hands->PressControl(control);
}

void Driver::SetControlHeld(Control control, bool down) {
    hands->HoldControl(control, down);
    // Counts calls, not controls: each press needs a release of its own to bring the count back to
    // zero.
    heldControls += down ? 1 : -1;
    app.Step();
}

void Driver::Type(std::string_view text) {
    World<Input>().Send(device::Text{std::string(text)});
    app.Step();
}

void Driver::Tap(const Target& target) {
    // Waits before the press is counted, as nothing is down yet. A bare point has no object and
    // would time out here; TapAt takes those.
    const Vec2 point = WaitForPressPoint(target);
    const Pressing down(pressing);
    hands->Tap(*target.Object(), point);
}

void Driver::TapText(std::string_view part) {
    WaitForText(part);
    const Ref<Text> text = TopmostText(part);
    // WaitForPressPoint looks for a widget only on the object itself, so tapping the bare text
    // would not wait until the widget round it is interactable.
    const Ref<Widget> widget = text->GetInParents<Widget>();
    Tap(widget ? widget->Object() : text->Object());
}

void Driver::TapAt(Vec2 screenPoint) {
    hands->PointAt(screenPoint);
    const Pressing down(pressing);
    hands->Click();
}

void Driver::Drag(const Target& from, const Target& to) {
    // The start is found last, so that the press follows straight on the check of the point it
    // lands on.
    const Vec2 end = WaitForPressPoint(to);
    Swipe(WaitForPressPoint(from), end);
}

void Driver::Swipe(Vec2 fromScreenPoint, Vec2 toScreenPoint, float seconds) {
    hands->PointAt(fromScreenPoint);
    SetPointerHeld(true);
    // 0.2 seconds at 0.02 a frame give 10 moves, the tenth exactly on the end. The minimum of one
    // avoids a division by zero and still reaches the end.
    const int frames = std::max(RoundToInt(seconds / app.frameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        hands->PointAt(Lerp(fromScreenPoint, toScreenPoint, static_cast<float>(frame) / static_cast<float>(frames)));
    SetPointerHeld(false);
}

void Driver::SetPointerHeld(bool down) {
    hands->SetPointer(down);
    pointerHeld = down;
    app.Step();
}

bool Driver::SeesText(std::string_view part) const {
    return static_cast<bool>(TopmostText(part));
}

void Driver::WaitForText(std::string_view part, float limitSeconds) {
    WaitUntil(
        fmt::format("the text '{}' shows", part), [&] { return SeesText(part); }, limitSeconds);
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
    if (!app.WaitUntil(condition, limitSeconds))
        throw DriverError(fmt::format("waited {} s in vain until {}", limitSeconds, what));
}

bool Driver::WaitAtMost(float seconds, const std::function<bool()>& condition) {
    return app.WaitUntil(condition, seconds);
}

void Driver::Wait(float seconds) {
    app.StepSeconds(seconds);
}

void Driver::WaitForStillTexts(float limitSeconds) {
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const VisibleText& text : Ui::VisibleTexts()) {
            // Clocks, counters and scores go on changing, and so does what people in the world say.
            if (std::ranges::any_of(text.text, [](char c) { return c >= '0' && c <= '9'; })) continue;
            if (text.component->Object()->GetInParents<WorldCanvas>()) continue;
            texts.push_back(text.text);
        }
        return texts;
    };
    // Taken first after a frame, which lays out what has just changed.
    std::optional<std::vector<std::string>> last;
    std::string changed;
    const bool still = app.WaitUntil(
        [&] {
            // The first pass stores an empty list only to let a frame go by. The second compares
            // with that list, so it succeeds only when there is no text to compare; otherwise it
            // takes at least a third.
            if (!last) return last.emplace(), false;
            std::vector<std::string> now = shown();
            // Both iterators reach their ends only if length and content agree. With A, B before
            // and A, B, C now, only the old one does, and C is reported as the change.
            const auto [was, is] = std::ranges::mismatch(*last, now);
            const bool same = was == last->end() && is == now.end();
            if (!same)
                changed = fmt::format("'{}' became '{}'", was == last->end() ? "" : *was, is == now.end() ? "" : *is);
            *last = std::move(now);
            return same;
        },
        limitSeconds);
    if (!still)
        throw DriverError(
            fmt::format("waited {} s in vain until the texts shown stand still: {}", limitSeconds, changed));
}

void Driver::Screenshot(std::string_view name) const {
    const std::filesystem::path folder = ProjectFolder() / "build" / "screenshots";
    std::filesystem::create_directories(folder);
    World<Graphics>().Screenshot().SavePng(folder / fmt::format("{}.png", name));
}

void Driver::ExpectNoTextCutOff(std::string_view picture) const {
    // EXPECT_FALSE does not stop the test, so one call reports every text that is cut off.
    for (const VisibleText& text : Ui::VisibleTexts()) EXPECT_FALSE(text.cutOff) << picture << ": " << text.text;
}

// Also waits for a widget that is sliding in to come to rest, and for one that is not yet interactable, unless it is a
// greyed button that says why when it is pressed.
Vec2 Driver::WaitForPressPoint(const Target& target) {
    constexpr float kStill = 3;  // pixels a frame
    std::optional<Vec2> point;
    WaitUntil(fmt::format("'{}' can be pressed", target.Name()), [&] {
        const Ref<SceneObject> object = target.Object();
        if (object) Ui::Reveal(*object);
        // Stores this frame's point and hands back the last one. A missing object or point clears
        // it, so two good frames in a row are needed.
        const std::optional<Vec2> before = std::exchange(point, object ? Ui::PressPoint(*object) : std::nullopt);
        // From x 100 to 110 in one frame counts as still sliding, from 118 to 120 as at rest.
        if (!point || !before || Distance(*point, *before) > kStill) return false;
        const Ref<Widget> widget = object->Get<Widget>();
        const Ref<Button> button = widget.As<Button>();
        return !widget || widget->IsInteractable() ||
               (button && button->IsGreyed() && button->onRefused.HasListeners());
    });
    return *point;
}

void Driver::LetGo() {
    hands->Move({}, false);
    hands->Turn({});
    // Lets the view come to rest before the next operation measures from it.
    app.Step(kSettlingFrames);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Scheme.
void PrintTo(Scheme scheme, std::ostream* stream) {
    *stream << EnumName(scheme);
}

}  // namespace pundo
