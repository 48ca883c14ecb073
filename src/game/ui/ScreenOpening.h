#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/TutorialLock.h"
#include "game/ui/IUIScreen.h"

namespace pundo {

// The blend with which a screen's camera comes and goes.
enum class CameraRigUITweenDurEnum { Tween0_25s, Tween0_5s, Tween0_75s, Tween1s, Tween0_3s, Instant };

// What may stand open beneath a screen when it opens. Closing a screen that is not Nothing leads back to the pause
// panel, or for PcDesktop to the desktop, where that is open beneath it.
enum class ScreenOver {
    Nothing,     // refused while any screen is open
    PausePanel,  // refused while a screen other than the pause panel is open
    Any,         // not refused for another screen; the manager still opens nothing over a screen but the pause panel
    PcDesktop,   // refused while a screen other than the PC's desktop is open; closing it leads back to the desktop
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
    Pc,       // an app on the PC's desktop, which must be on; the desktop stays the current screen (Pc/Window)
    Phone,    // an app on the phone's display: the phone stays as it is, and the app closes itself (PhoneApp)
};

// How a screen opens, beside its IUIScreen component: whether it pauses, its sound, what refuses it and its camera.
// The screen manager finds a screen by its id, and opens every screen by the same path, so that a new screen is a
// data file and nothing in the manager.
//
//     ScreenOpening: {id: newspaperScreen, sound: Newspaper}
//     onClick: ~Newspaper Screen ScreenOpening.Open
class ScreenOpening : public Component {
public:
    static void Describe(Type<ScreenOpening>& type);

    // The screen component on this object.
    Ref<IUIScreen> Screen() const;
    bool RefusedBy(ScreenRefusal refusal) const;
    // Whether that refuses a screen now, for any screen that lists it.
    static bool Holds(ScreenRefusal refusal);
    // How a refusal is judged, given once for each by a static initialiser beside the feature that knows it: the
    // player's hands and phone (player/PlayerScript.cpp), the cashier's place (customers/cashier/CashierManager.cpp)
    // and the first day's tutorial (quests/Quests.cpp). Loading is judged here. One that nothing judges never holds.
    static bool Judge(ScreenRefusal refusal, bool (*holds)());
    // How the first day's locks are judged, given by a static initialiser beside the tutorials (quests/Quests.cpp).
    static bool JudgeLocks(bool (*locked)(TutorialLock lock));
    // Its tutorialLock holds now: the screen is refused with "finish-tutorial-first".
    bool IsLockedNow() const;
    // By its refusedWhen, with the notice of the first that says why. What stands open is for the manager to judge.
    bool IsRefusedNow() const;
    // Opens the screen as its data says; false when refused.
    bool Open();

    std::string id;  // unique in the scene
    bool pauses = false;
    std::string sound;        // none when empty
    bool soundAfter = false;  // played only once the screen is open, rather than before the tutorial's test
    ScreenOver over = ScreenOver::Nothing;
    std::vector<ScreenRefusal> refusedWhen;
    TutorialLock tutorialLock = TutorialLock::None;  // while the first day holds it, "finish-tutorial-first"
    ScreenHost host = ScreenHost::Screens;
    Ref<SceneObject> cameraRig;  // switched on while the screen is open; the caller may give another
    CameraRigUITweenDurEnum blend = CameraRigUITweenDurEnum::Tween0_25s;
    bool clearsTriggersOnClose = false;  // the player's trigger list, for a screen that hides the world's triggers
    Event<> onOpened;                    // once the screen has opened, for what it sets up for the moment
};

}  // namespace pundo
