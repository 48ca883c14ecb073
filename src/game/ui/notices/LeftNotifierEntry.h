#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/simpleFSM.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

class Image;
class LanguageText;
class Rect;
class UiGroup;

// One notice for the column at the left edge.
struct LeftNotifyData {
    std::string textID;
    PopUpType type = PopUpType::Default;
    bool useStringID = true;  // false shows textID as it is
    Sprite icon;
    std::string subTextID;      // a text id, whose text replaces "{{item}}"
    std::string subTextString;  // or else the words that do
    float lifetime = 0;         // real seconds; 0 stays until it is removed
};

// One place in that column. It slides in from the left, and out again when its notice ends or is hidden.
class LeftNotifierEntry : public Component {
public:
    enum class EntryState { Idle, TransitionIN, TransitionOUT, Hide, Displaying };

    static void Describe(Type<LeftNotifierEntry>& type);

    void InitializeEntry();
    void DisplayNotif(const LeftNotifyData& notice);
    // Glides to a height in the column.
    void AdjustEntry(float height);
    void DeactivateNotif();
    void HideNotif(bool hide);

    bool isActive() const { return _fsm.currentstate != EntryState::Idle; }
    bool isTransitioningIn() const { return _fsm.currentstate == EntryState::TransitionIN; }
    bool isTransitioningOut() const { return _fsm.currentstate == EntryState::TransitionOUT; }
    const std::string& EntryID() const { return entryID; }

private:
    void OnFrame() override { _fsm.Update(); }
    void SetText(const LeftNotifyData& notice);
    void SetType(PopUpType type);
    void EnterIdle();
    void EnterTransition();
    void UpdateTransition();
    void UpdateDisplaying();

    Ref<UiGroup> canvasGroup;
    Ref<Rect> parentTransform;  // moves up and down
    Ref<Rect> popupTransform;   // moves sideways
    Ref<LanguageText> obtainText;
    Ref<Image> popupIcon;
    Ref<Image> popupBody;
    Color normalColor;
    Color warningColor;
    Ref<Image> popupOutline;
    Sprite normalOutline;
    Sprite warningOutline;

    std::string entryID;
    float _lifetimeCounter = 0;  // real seconds left
    float _timer = 0;            // real seconds into the slide
    bool _isHiding = false;
    Tween adjusting;
    simpleFSM<EntryState> _fsm;
};

}  // namespace pundo
