#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/quests/Tutorials.h"
#include "game/ui/IUIScreen.h"

namespace pundo {

// The blend with which a screen's camera comes and goes.
enum class CameraRigUITweenDurEnum { Tween0_25s, Tween0_5s, Tween0_75s, Tween1s, Tween0_3s, Instant };

// What may stand open beneath a screen when it opens.
enum class ScreenOver {
    Nothing,     // refused while any screen is open
    PausePanel,  // opens over the pause panel, and closing it leads back there
    Any,         // not refused for another screen
};

// What else refuses a screen. Only the last two say why, as a top notice with the fail sound.
enum class ScreenRefusal {
    HandsBusy,  // the phone is open, or the held tool is busy
    PhoneOpen,
    PhoneClosed,  // for a screen that only the phone opens
    AtCashier,
    Loading,     // the game has not finished loading: "popup-error"
    InTutorial,  // the first-day tutorial runs: "finish-tutorial-first"
};

// Where the screen lives while it is open.
enum class ScreenHost {
    Screens,  // it becomes the screen manager's current screen
    Pc,       // an app on the PC's desktop, which must be open; the desktop stays the current screen
};

// How a screen opens, beside its IUIScreen component: whether it pauses, its sound, what refuses it and its camera.
// The screen manager finds a screen by its id, and opens every screen by the same path.
//
//     ScreenOpening: {id: newspaperScreen, sound: Newspaper}
class ScreenOpening : public Component {
public:
    static void Describe(Type<ScreenOpening>& type);

    // The screen component on this object.
    Ref<IUIScreen> Screen() const;
    bool RefusedBy(ScreenRefusal refusal) const;
    // Opens the screen as its data says; false when refused.
    bool Open();

    std::string id;
    bool pauses = false;
    std::string sound;        // none when empty
    bool soundAfter = false;  // played only once the screen is open, rather than before the tutorial's test
    ScreenOver over = ScreenOver::Nothing;
    std::vector<ScreenRefusal> refusedWhen;
    TutorialLock tutorialLock = TutorialLock::None;  // the first day refuses the screen while it holds this
    ScreenHost host = ScreenHost::Screens;
    Ref<SceneObject> cameraRig;  // switched on while the screen is open; the caller may give another
    CameraRigUITweenDurEnum blend = CameraRigUITweenDurEnum::Tween0_25s;
    bool clearsTriggersOnClose = false;  // the player's trigger list, for a screen that hides the world's triggers
};

}  // namespace pundo
