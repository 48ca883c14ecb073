/*
 * Runs one notice of the left column as a small state machine. The calls to show, hide or end a
 * notice pick a state, and the update on each frame then slides and fades the entry and moves it
 * on to the next state. InitializeEntry has to come first, because it fills the state table and
 * puts the entry into Idle, the one state in which it counts as free for a new notice. Vertical
 * movement is separate: it runs as a tween on the parent rectangle, so an entry can change its
 * height while it slides sideways.
 */
#include "game/ui/notices/LeftNotifierEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {
namespace {

constexpr float _fadingDuration = 0.3f;  // real seconds
constexpr float _transitionDuration = 0.75f;
constexpr float _adjustEntryDur = 0.4f;
constexpr Vec2 _startingPos{-600, 0};
constexpr Vec2 _endingPos{30, 0};

}  // namespace

void LeftNotifierEntry::Describe(Type<LeftNotifierEntry>& type) {
    using Self = LeftNotifierEntry;
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.Field("parentTransform", &Self::parentTransform).Required();
    type.Field("popupTransform", &Self::popupTransform).Required();
    type.Field("obtainText", &Self::obtainText).Required();
    type.Field("popupIcon", &Self::popupIcon).Required();
    type.Field("popupBody", &Self::popupBody).Required();
    type.Field("normalColor", &Self::normalColor);
    type.Field("warningColor", &Self::warningColor);
    type.Field("popupOutline", &Self::popupOutline).Required();
    type.Field("normalOutline", &Self::normalOutline);
    type.Field("warningOutline", &Self::warningOutline);
}

void LeftNotifierEntry::InitializeEntry() {
    using Self = LeftNotifierEntry;
    // Both slides share their handlers, which tell the direction from currentstate, so the machine
    // must have set the new state before it calls the enter handler. Hide has no handlers: the
    // entry rests where the slide out left it, still busy.
    _fsm.Initialize(this, {{EntryState::Idle, &Self::EnterIdle},
                           {EntryState::TransitionIN, &Self::EnterTransition, &Self::UpdateTransition},
                           {EntryState::TransitionOUT, &Self::EnterTransition, &Self::UpdateTransition},
                           {EntryState::Displaying, nullptr, &Self::UpdateDisplaying},
                           {EntryState::Hide}});
    _fsm.ChangeState(EntryState::Idle);
}

void LeftNotifierEntry::DisplayNotif(const LeftNotifyData& notice) {
    entryID = notice.textID;
    _lifetimeCounter = notice.lifetime;
    SetText(notice);
    SetType(notice.type);
    popupIcon->SetSprite(notice.icon);
    SetActive(true);
    _fsm.ChangeState(EntryState::TransitionIN);
}

void LeftNotifierEntry::SetText(const LeftNotifyData& notice) {
    if (notice.useStringID) {
        const std::string item = notice.subTextID.empty() ? notice.subTextString : Localize(notice.subTextID);
        obtainText->SetStringIDText(notice.textID, {{"{{item}}", item}});
    } else {
        obtainText->SetRawText(notice.textID);
    }
}

// A plain warning keeps the look that the entry had.
void LeftNotifierEntry::SetType(PopUpType type) {
    if (type == PopUpType::Warning) return;
    const bool warns = type == PopUpType::PermanentWarning;
    popupBody->SetColor(warns ? warningColor : normalColor);
    popupOutline->SetSprite(warns ? warningOutline : normalOutline);
}

void LeftNotifierEntry::AdjustEntry(float height) {
    adjusting.Cancel();
    // The present x is passed back in so that only the height changes. An earlier glide is
    // cancelled first, or two tweens would pull at the same offset.
    adjusting = parentTransform->TweenOffset({parentTransform->Offset().x, height}, _adjustEntryDur)
                    .With(Ease::OutCubic)
                    .RealTime();
}

// A hidden entry is already out of view and goes straight to Idle. Any other busy one slides out
// first, and clearing _isHiding makes that slide end in Idle instead of Hide.
void LeftNotifierEntry::DeactivateNotif() {
    if (!isActive()) return;
    _isHiding = false;
    _fsm.ChangeState(_fsm.currentstate == EntryState::Hide ? EntryState::Idle : EntryState::TransitionOUT);
}

// The lifetime counts down only in Displaying, so a notice that comes back after being hidden goes
// on with the time it had left.
void LeftNotifierEntry::HideNotif(bool hide) {
    _isHiding = hide;
    _fsm.ChangeState(hide ? EntryState::TransitionOUT : EntryState::TransitionIN);
}

void LeftNotifierEntry::EnterIdle() {
    _isHiding = false;
    // A glide still running would move the parent away from the zero offset set below.
    adjusting.Cancel();
    canvasGroup->SetAlpha(0);
    parentTransform->SetOffset(Vec2(0));
    popupTransform->SetOffset(_startingPos);
    SetActive(false);
}

void LeftNotifierEntry::EnterTransition() {
    _timer = 0;
    canvasGroup->SetAlpha(isTransitioningIn() ? 0 : 1);
    popupTransform->SetOffset(isTransitioningIn() ? _startingPos : _endingPos);
}

// The fade is shorter than the slide. Coming in, after 0.3 s the entry is fully opaque while slid
// is about 0.78, which puts it near x = -106 on its way from -600 to 30.
void LeftNotifierEntry::UpdateTransition() {
    _timer += Time::RealDelta();
    const float faded = Clamp01(_timer / _fadingDuration);
    const float slid = Eased(Ease::OutCubic, Clamp01(_timer / _transitionDuration));
    const bool comes = isTransitioningIn();
    canvasGroup->SetAlpha(comes ? Eased(Ease::InCubic, faded) : 1 - Eased(Ease::OutCubic, faded));
    popupTransform->SetOffset(Lerp(_startingPos, _endingPos, comes ? slid : 1 - slid));
    if (_timer < _transitionDuration) return;
    _fsm.ChangeState(comes ? EntryState::Displaying : _isHiding ? EntryState::Hide : EntryState::Idle);
}

void LeftNotifierEntry::UpdateDisplaying() {
    // A lifetime that starts at 0 stops here each time, so such a notice stays until it is
    // removed.
    if (_lifetimeCounter <= 0) return;
    _lifetimeCounter -= Time::RealDelta();
    if (_lifetimeCounter <= 0) DeactivateNotif();
}

}  // namespace pundo
