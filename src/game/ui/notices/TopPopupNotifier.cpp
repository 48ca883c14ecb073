/*
 * Runs a banner that works through a queue of notices with a small state machine. AddNotify
 * appends a notice and DisplayNotif starts the front one, but only when the machine is Idle and
 * nothing holds it. The banner then slides in, counts down its seconds and slides out, after which
 * DoneNotifying removes the notice and tries the next. The notice on show stays at the front of
 * the queue all that time, and showsHead tells whether the front is really the one on the banner.
 * Code that empties or trims the queue must keep that flag in step.
 */
#include "game/ui/notices/TopPopupNotifier.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/PopupTextManager.h"

namespace pundo {
namespace {

constexpr float _transitionDur = 0.5f;  // real seconds
constexpr float _fadingDur = 0.2f;

// An inactive line keeps its old words. The substitute text is used only for a text id, not for
// raw words.
void ShowLine(LanguageText& line, bool shown, const std::string& words, const NotifyData& notice) {
    line.SetActive(shown);
    if (!shown) return;
    if (notice.useTextID) {
        line.SetStringIDText(words, notice.substituteText);
    } else {
        line.SetRawText(words);
    }
}

// Given by a static initialiser, before the application exists; never changed after.
TopPopupNotifier::Copier& CopyTo() {
    // A static inside the function is made at the first call, so a static initialiser in another
    // source file can set it whatever the order of initialisation.
    static TopPopupNotifier::Copier copy = nullptr;
    return copy;
}

}  // namespace

// The result carries no news; it lets a static variable be initialised by this call.
bool TopPopupNotifier::CopyEachTo(Copier copy) {
    CopyTo() = copy;
    return true;
}

void TopPopupNotifier::Describe(Type<TopPopupNotifier>& type) {
    type.Field("objTransform", &TopPopupNotifier::objTransform).Required();
    type.Field("canvasGroup", &TopPopupNotifier::canvasGroup).Required();
    type.Field("leftGroup", &TopPopupNotifier::leftGroup).Required();
    type.Field("messageIcon", &TopPopupNotifier::messageIcon).Required();
    type.Field("nosubtexttext", &TopPopupNotifier::nosubtexttext).Required();
    type.Field("text", &TopPopupNotifier::text).Required();
    type.Field("subtext", &TopPopupNotifier::subtext).Required();
    type.Field("popupIcon", &TopPopupNotifier::popupIcon).Required();
    type.Field("defaultIcon", &TopPopupNotifier::defaultIcon);
    type.Field("warningIcon", &TopPopupNotifier::warningIcon);
    type.Field("startingPos", &TopPopupNotifier::_startingPos);
    type.Field("endingPos", &TopPopupNotifier::_endingPos);
    type.Field("sideMargin", &TopPopupNotifier::sideMargin);
    type.Operation("HoldNotif", &TopPopupNotifier::HoldNotif);
    type.Operation("ReleaseNotif", &TopPopupNotifier::ReleaseNotif);
    type.Operation("SkipNotif", &TopPopupNotifier::SkipNotif);
    type.Operation("ClearAllPopup", &TopPopupNotifier::ClearAllPopup);
}

void TopPopupNotifier::OnCreate() {
    using Self = TopPopupNotifier;
    _fsm.Initialize(this, {{NotifyState::Idle},
                           {NotifyState::Displaying, nullptr, &Self::UpdateDisplaying},
                           {NotifyState::TransitionIN, &Self::EnterTransitionIn, &Self::UpdateTransitionIn},
                           {NotifyState::TransitionOUT, &Self::EnterTransitionOut, &Self::UpdateTransitionOut}});
    _fsm.ChangeState(NotifyState::Idle);
    // The limits are read before ResetComponent, which writes sizeLimits back to the transform and
    // would otherwise overwrite the ones set in the data.
    sizeLimits = {{objTransform->Limited(0, 0), objTransform->Limited(1, 0)},
                  {objTransform->Limited(0, kInfinity), objTransform->Limited(1, kInfinity)}};
    ResetComponent();
    DisplayNotif();
}

void TopPopupNotifier::OnFrame() {
    _fsm.Update();
}

void TopPopupNotifier::AddNotify(const std::string& textID, NoticeOptions options) {
    const auto manager = PopupTextManager::Existing();
    if (manager && manager->StopNotify && !options.bypassStopNotify) return;
    // The queue still holds the notice on show, so its text is refused until it has slid out.
    if (FindBy(_queue, &NotifyData::textID, textID)) return;

    // The copier and the listeners get this local notice, not the queue's element, so it stays
    // valid even if one of them clears the queue.
    const NotifyData notice{std::move(options), textID};
    _queue.push_back(notice);
    DisplayNotif();
    if (CopyTo()) CopyTo()(notice);
    onAccepted.Raise(notice);
}

void TopPopupNotifier::ReleaseNotif() {
    _holdDisplay = false;
    DisplayNotif();
}

void TopPopupNotifier::SkipNotif() {
    if (_fsm.currentstate == NotifyState::Idle) return;
    // SetNotify adds to what is left here, so unspent seconds would lengthen the next notice.
    _displayDuration = 0;
    _fsm.ChangeState(NotifyState::TransitionOUT);
}

void TopPopupNotifier::ClearAllPopup() {
    _queue.clear();
    // With the flag down, the end of a slide out removes nothing, and a notice added during that
    // slide keeps its place.
    showsHead = false;
    if (_fsm.currentstate == NotifyState::Displaying) _fsm.ChangeState(NotifyState::TransitionOUT);
    // A banner still sliding in is taken down where it is: it was cleared, so it must not come on to show.
    if (_fsm.currentstate == NotifyState::TransitionIN) _fsm.ChangeState(NotifyState::Idle);
    ResetComponent();
    _displayDuration = 0;
}

void TopPopupNotifier::Withdraw(std::string_view screen) {
    // An empty name would match the notices that carry no screen.
    if (screen.empty()) return;
    const auto raisedThere = [&](const NotifyData& notice) { return notice.raisedOn == screen; };
    const bool headThere = showsHead && !_queue.empty() && raisedThere(_queue.front());
    // A head on show is passed over because DoneNotifying removes it later. With A on show and B
    // and C waiting, all from this screen, B and C go now and A after it has left the banner.
    _queue.erase(std::remove_if(_queue.begin() + (showsHead ? 1 : 0), _queue.end(), raisedThere), _queue.end());
    if (!headThere) return;
    _displayDuration = 0;
    if (_fsm.currentstate == NotifyState::Displaying) return _fsm.ChangeState(NotifyState::TransitionOUT);
    // One still sliding in is taken down where it is, and the next may come.
    _fsm.ChangeState(NotifyState::Idle);
    DoneNotifying();
}

void TopPopupNotifier::DisplayNotif() {
    const bool isFree = HasWoken() && _fsm.currentstate == NotifyState::Idle && !_holdDisplay;
    if (isFree && !_queue.empty()) SetNotify(_queue.front());
}

void TopPopupNotifier::SetNotify(const NotifyData& notice) {
    leftGroup->SetActive(static_cast<bool>(notice.messageIcon));
    messageIcon->SetSprite(notice.messageIcon);
    popupIcon->SetSprite(notice.type == PopUpType::Warning ? warningIcon : defaultIcon);

    const bool twoLines = !notice.SubtextID.empty();
    ShowLine(*nosubtexttext, !twoLines, notice.textID, notice);
    ShowLine(*text, twoLines, notice.textID, notice);
    ShowLine(*subtext, twoLines, notice.SubtextID, notice);

    // The count can end a little below zero, and the next notice pays for it: with -0.02 left
    // over, a notice of 3 seconds stays 2.98.
    _displayDuration += notice.duration;
    showsHead = true;
    _fsm.ChangeState(NotifyState::TransitionIN);
}

void TopPopupNotifier::EnterTransitionIn() {
    // Takes back the narrowed width and the sideways place of the notice before, so that each
    // placing starts from the middle.
    ResetComponent();
    PlaceBesideTheScreen();
    _timer = 0;
}

void TopPopupNotifier::PlaceBesideTheScreen() {
    const auto screens = GameUIScreensManager::Existing();
    const Ref<IUIScreen> screen = screens ? screens->CurrOpenScreen() : nullptr;
    const Ref<SceneObject> parent = objTransform->Object()->Parent();
    const Ref<Rect> room = parent ? parent->Get<Rect>() : nullptr;
    const Ref<SceneObject> window = screen ? screen->sceneObject()->FindDescendant("Window") : nullptr;
    const Ref<Rect> windowRect = window && window->IsActive() ? window->Get<Rect>() : nullptr;
    // In these cases the banner stays in the middle at its usual width. The room's width is also a
    // divisor below.
    if (!room || !windowRect || room->Width() <= 0) return;

    // In window pixels, then in the banner's units.
    const Area whole = room->ScreenArea();
    // As the window stands once open: it may still be growing in as the notice comes.
    const Area seen = windowRect->ScreenArea();
    const float grown = window->LocalScale().x;
    // Scales the window back to full size about its centre: one seen 400 pixels wide at scale 0.5
    // counts as 800 wide.
    const Area covered = grown > 0 ? Area::Around(seen.Center(), seen.Size() / grown) : seen;
    const float pixelsPerUnit = whole.Size().x / room->Width();
    // The lowest edge at the largest height, with y growing upwards. For a room with its top at
    // 1080, 2 pixels to the unit, an end at -40 and a height of 100, it is 1080 - 140 * 2 = 800.
    const float bannerBottom = whole.max.y + (_endingPos.y - sizeLimits.max.y) * pixelsPerUnit;
    const float halfWidth = sizeLimits.max.x / 2 * pixelsPerUnit;
    const bool overTitle = covered.max.y > bannerBottom && covered.min.x < whole.Center().x + halfWidth &&
                           covered.max.x > whole.Center().x - halfWidth;
    // The free strip to the right, less a margin on both sides. With a room from 0 to 1920, a
    // window ending at 1200, 2 pixels to the unit and a margin of 16, it is 360 - 32 = 328 units.
    const float besideWidth = (whole.max.x - covered.max.x) / pixelsPerUnit - 2 * sideMargin;
    if (!overTitle || besideWidth < sizeLimits.min.x) return;
    objTransform->SetSizeLimits(sizeLimits.min, {std::min(besideWidth, sizeLimits.max.x), sizeLimits.max.y});
    // The middle of that strip, measured from the room's middle: (1560 - 960) / 2 = 300 units in
    // the same example.
    besideX = ((covered.max.x + whole.max.x) / 2 - whole.Center().x) / pixelsPerUnit;
}

void TopPopupNotifier::UpdateTransitionIn() {
    if (Slide(0, 1, _startingPos.y, _endingPos.y)) _fsm.ChangeState(NotifyState::Displaying);
}

void TopPopupNotifier::UpdateDisplaying() {
    _displayDuration -= Time::RealDelta();
    if (_displayDuration <= 0) _fsm.ChangeState(NotifyState::TransitionOUT);
}

void TopPopupNotifier::EnterTransitionOut() {
    // A skip can come midway through the slide in, so the banner is first put where the slide out
    // begins.
    objTransform->SetOffset({besideX, _endingPos.y});
    canvasGroup->SetAlpha(1);
    _timer = 0;
}

void TopPopupNotifier::UpdateTransitionOut() {
    if (!Slide(1, 0, _endingPos.y, _startingPos.y)) return;
    _fsm.ChangeState(NotifyState::Idle);
    DoneNotifying();
}

// Fading ends after 0.2 seconds and moving after 0.5. At 0.1 seconds the alpha of a slide in is
// 0.875, while the height has gone about 0.49 of its way, from 150 to about 57 with the default
// places. The clamps make the last frame land exactly on the target.
bool TopPopupNotifier::Slide(float fromAlpha, float toAlpha, float fromHeight, float toHeight) {
    _timer += Time::RealDelta();
    canvasGroup->SetAlpha(Lerp(fromAlpha, toAlpha, Eased(Ease::OutCubic, Clamp01(_timer / _fadingDur))));
    objTransform->SetOffset(
        {besideX, Lerp(fromHeight, toHeight, Eased(Ease::OutCubic, Clamp01(_timer / _transitionDur)))});
    return _timer >= _transitionDur;
}

void TopPopupNotifier::DoneNotifying() {
    // Pops only a notice that the banner carries; after ClearAllPopup the queue may be empty here.
    if (std::exchange(showsHead, false)) _queue.pop_front();
    ResetComponent();
    DisplayNotif();
}

void TopPopupNotifier::ResetComponent() {
    besideX = 0;
    objTransform->SetSizeLimits(sizeLimits.min, sizeLimits.max);
    objTransform->SetOffset(_startingPos);
    canvasGroup->SetAlpha(0);
}

}  // namespace pundo
