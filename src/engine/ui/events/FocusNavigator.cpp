#include "engine/ui/events/FocusNavigator.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Widget.h"

namespace pundo {
namespace {

constexpr size_t kHistoryLength = 16;
constexpr float kScrollStep = 80;  // units

Area AreaOf(const UiElement& element) {
    return element.GetRect()->ScreenArea();
}

bool IsUncovered(const ScrollView& view) {
    const Ref<SceneObject> hit = UiObjectAt(AreaOf(view).Center());
    return hit && hit->IsWithin(*view.Object());
}

// Something scrolled out of sight counts when its list is uncovered.
bool IsReachable(Widget& widget) {
    if (!widget.IsActiveAndEnabled() || !widget.IsFocusable()) return false;
    if (Ui::PressPoint(*widget.Object())) return true;
    for (Ref<ScrollView> view = widget.GetInParents<ScrollView>(); view;) {
        if (!AreaOf(*view).Contains(AreaOf(widget).Center()) && IsUncovered(*view)) return true;
        const Ref<SceneObject> above = view->Object()->Parent();
        view = above ? above->GetInParents<ScrollView>() : nullptr;
    }
    return false;
}

template <class T>
void Collect(Rect& rect, std::vector<Ref<T>>& found) {
    for (const Ref<UiElement>& element : rect.Elements()) {
        if (element->IgnoresPointer() || element->HidesAll()) return;
        if (const Ref<T> wanted = element.As<T>()) found.push_back(wanted);
    }
    for (const Ref<Rect>& child : rect.Children()) Collect(*child, found);
}

// Those of the topmost canvas come first.
template <class T>
std::vector<Ref<T>> AllNavigable() {
    UiSystem& system = World<UiSystem>();
    std::vector<Canvas*> canvases(system.ScreenCanvases().rbegin(), system.ScreenCanvases().rend());
    if (const Ref<Camera> camera = Camera::Main()) {
        std::ranges::copy_if(system.WorldCanvases(), std::back_inserter(canvases),
                             [&](const WorldCanvas* canvas) { return IsWithinReach(*canvas, *camera); });
    }
    std::vector<Ref<T>> found;
    for (Canvas* canvas : canvases) {
        if (canvas->IsNavigable()) Collect(*canvas->GetRect(), found);
    }
    return found;
}

// How far a step in that direction is from one area to another; none when the other does not lie that way.
std::optional<float> StepCost(const Area& from, const Area& to, glm::ivec2 direction) {
    const int axis = direction.x != 0 ? 0 : 1;
    const Vec2 offset = to.Center() - from.Center();
    const Vec2 gap = glm::abs(offset) - (from.Size() + to.Size()) / 2.f;
    const float ahead = offset[axis] * static_cast<float>(direction[axis]);
    const bool nested = from.Contains(to) || to.Contains(from);
    if (ahead < 1 || (!nested && gap[axis] < -0.4f * std::min(from.Size()[axis], to.Size()[axis]))) return std::nullopt;
    return std::max(gap[axis], 0.f) + 2 * std::max(gap[1 - axis], 0.f) + 0.1f * std::abs(offset[1 - axis]);
}

// The candidate with the lowest cost; those without one are passed over.
Ref<Widget> Cheapest(const std::vector<Ref<Widget>>& candidates, auto&& costOf) {
    Ref<Widget> best;
    float lowest = kInfinity;
    for (const Ref<Widget>& candidate : candidates) {
        if (const std::optional<float> cost = costOf(*candidate); cost && *cost < lowest) {
            best = candidate;
            lowest = *cost;
        }
    }
    return best;
}

}  // namespace

void FocusNavigator::Update() {
    const bool wasShown = std::exchange(shown, ShouldShow());
    if (wasShown != shown && focused) focused->GetRect()->Repaint();
    const Ref<Widget> before = focused;
    if (shown && !(focused && IsReachable(*focused))) Focus(ChooseAnew());

    // The step that brings the focus into sight does not also move it.
    const glm::ivec2 step = World<Input>().MenuStep();
    if (shown && wasShown && focused == before && step != glm::ivec2(0)) Step(step);
    FollowSubmit();
}

Ref<Widget> FocusNavigator::Focused() const {
    return shown ? focused : nullptr;
}

void FocusNavigator::Focus(Ref<Widget> widget) {
    if (focused) focused->GetRect()->Repaint();
    focused = widget;
    if (!widget) return;
    widget->GetRect()->Repaint();
    if (shown) Ui::Reveal(*widget->Object());

    std::erase(history, widget);
    history.push_back(widget);
    if (history.size() > kHistoryLength) history.erase(history.begin());
    const Ref<ScrollView> list = widget->GetInParents<ScrollView>();
    lastGroup = list ? list->Object() : widget->Object()->Parent();
    lastPosition = AreaOf(*widget).Center();
}

std::vector<Ref<Widget>> FocusNavigator::Candidates() {
    std::vector<Ref<Widget>> widgets = AllNavigable<Widget>();
    std::erase_if(widgets, [](const Ref<Widget>& widget) { return !IsReachable(*widget); });
    return widgets;
}

// A list is walked to its end before it is left, and is entered only where it shows.
Ref<Widget> FocusNavigator::Neighbour(Widget& from, glm::ivec2 direction) {
    const std::vector<Ref<Widget>> candidates = Candidates();
    const Area start = AreaOf(from);
    const Ref<ScrollView> list = from.GetInParents<ScrollView>();
    const Ref<Widget> inList = Cheapest(candidates, [&](Widget& to) {
        return list && to.Object()->IsWithin(*list->Object()) ? StepCost(start, AreaOf(to), direction) : std::nullopt;
    });
    if (inList) return inList;
    return Cheapest(candidates, [&](Widget& to) {
        return Ui::PressPoint(*to.Object()) ? StepCost(start, AreaOf(to), direction) : std::nullopt;
    });
}

bool FocusNavigator::ShouldShow() const {
    const Input& input = World<Input>();
    if (input.IsCursorLocked() || input.IsGamepadPointerShown()) return false;
    if (input.LastDevice() == InputDevice::Gamepad) return true;
    return input.LastDevice() == InputDevice::Keyboard && (shown || input.MenuStep() != glm::ivec2(0));
}

Ref<Widget> FocusNavigator::ChooseAnew() {
    std::erase_if(history, [](const Ref<Widget>& widget) { return !widget || !widget->IsActiveAndEnabled(); });
    const std::vector<Ref<Widget>> candidates = Candidates();
    // A widget that went away hands the focus to its nearest fellow; one that is only covered does not.
    if (focused && focused->IsActiveAndEnabled() && focused->IsFocusable()) lastGroup = {};
    const Ref<Widget> nearLast = Cheapest(candidates, [&](Widget& widget) {
        const bool inGroup = lastGroup && !lastGroup->Get<Canvas>() && widget.Object()->IsWithin(*lastGroup);
        return inGroup ? std::optional(Distance(AreaOf(widget).Center(), lastPosition)) : std::nullopt;
    });
    if (nearLast) return nearLast;
    lastGroup = {};

    // Back to where the focus was before, unless something has come over that since: then into what came, so that a
    // window opened over the focus starts inside itself and not on what lies beside it.
    for (auto earlier = history.rbegin(); earlier != history.rend(); ++earlier) {
        if (std::ranges::find(candidates, *earlier) != candidates.end()) return *earlier;
        if ((*earlier)->IsFocusable()) break;
    }
    const auto asking = std::ranges::find_if(candidates, [](const auto& widget) { return widget->WantsFirstFocus(); });
    if (asking != candidates.end()) return *asking;
    return candidates.empty() ? nullptr : candidates.front();
}

void FocusNavigator::Step(glm::ivec2 direction) {
    if (focused && focused->TakeStep(direction)) return;
    if (const Ref<Widget> next = focused ? Neighbour(*focused, direction) : nullptr) return Focus(next);
    // With nowhere to go, the step scrolls whatever can be read further.
    for (const Ref<ScrollView>& view : AllNavigable<ScrollView>()) {
        if (IsUncovered(*view) && view->ScrollBy(Vec2(-direction) * kScrollStep)) return;
    }
}

void FocusNavigator::FollowSubmit() {
    const Input& input = World<Input>();
    if (input.MenuSubmitPressed() && Focused() && !held) {
        held = focused->Object();
        const Vec2 center = AreaOf(*focused).Center();
        heldEvent = {.position = center, .pressPosition = center, .over = held, .byFocus = true};
        Dispatch(held, &PressHandler::OnPointerDown, heldEvent);
    }
    if (!held || input.Held(GamepadButton::South) || input.Held(Key::Enter)) return;
    const Ref<SceneObject> released = std::exchange(held, {});
    Dispatch(released, &PressHandler::OnPointerUp, heldEvent);
    if (Focused() && focused->Object() == released) Dispatch(released, &PressHandler::OnPointerClick, heldEvent);
}

}  // namespace pundo
