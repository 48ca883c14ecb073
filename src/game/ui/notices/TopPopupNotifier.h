#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"
#include "game/framework/simpleFSM.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

class Image;
class LanguageText;
class Rect;
class UiGroup;

// One notice for the banner.
struct NotifyData : NoticeOptions {
    std::string textID;
};

// The banner that slides down from the top edge to say that something was refused or has happened. Notices show one
// at a time, also while the game is paused. Over a screen narrow enough to leave room beside it, as the pause panel,
// it comes down beside the screen's window rather than over its title.
class TopPopupNotifier : public Component {
public:
    enum class NotifyState { Idle, Displaying, TransitionIN, TransitionOUT };

    static void Describe(Type<TopPopupNotifier>& type);
    // Where a copy of each accepted notice goes as well: the phone's chat, which gives it once by a static initialiser
    // beside itself (devices/phone/apps/SmartphoneChatScreen.cpp). While nothing is given, none is copied.
    using Copier = void (*)(const NotifyData& notice);
    static bool CopyEachTo(Copier copy);

    // Dropped while notices are stopped, and when the same text is waiting or showing.
    void AddNotify(const std::string& textID, NoticeOptions options = {});
    // While held, no new notice starts.
    void HoldNotif() { _holdDisplay = true; }
    void ReleaseNotif();
    void SkipNotif();
    void ClearAllPopup();
    // The refusals raised on that screen, shown or waiting, as it closes.
    void Withdraw(std::string_view screen);

    // In order of arrival. A notice stays here until it has slid out.
    const std::deque<NotifyData>& Queue() const { return _queue; }

    Event<const NotifyData&> onAccepted;

private:
    void OnCreate() override;
    void OnFrame() override;
    void DisplayNotif();
    void SetNotify(const NotifyData& notice);
    void EnterTransitionIn();
    void UpdateTransitionIn();
    void UpdateDisplaying();
    void EnterTransitionOut();
    void UpdateTransitionOut();
    // True when the slide has ended.
    bool Slide(float fromAlpha, float toAlpha, float fromHeight, float toHeight);
    void PlaceBesideTheScreen();
    void DoneNotifying();
    void ResetComponent();

    Ref<Rect> objTransform;
    Ref<UiGroup> canvasGroup;
    Ref<SceneObject> leftGroup;
    Ref<Image> messageIcon;
    Ref<LanguageText> nosubtexttext;
    Ref<LanguageText> text;
    Ref<LanguageText> subtext;
    Ref<Image> popupIcon;
    Sprite defaultIcon;
    Sprite warningIcon;
    Vec2 _startingPos{0, 150};
    Vec2 _endingPos{0, -40};
    float sideMargin = 16;  // between the banner, a screen's window beside it and the edge
    Area sizeLimits;        // as its data sets them: the smallest size in min, the largest in max
    float besideX = 0;      // where it comes down across, from the middle

    float _displayDuration = 0;  // real seconds left
    float _timer = 0;            // real seconds into the slide
    bool _holdDisplay = false;
    bool showsHead = false;  // the banner carries the queue's head, and not a notice that was cleared
    std::deque<NotifyData> _queue;
    simpleFSM<NotifyState> _fsm;
};

}  // namespace pundo
