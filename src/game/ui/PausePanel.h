#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// The pause panel's buttons that follow the moment, set each time the panel opens: the save button, or in its place
// the greyed one that says what keeps the game from saving, and the first day's button that skips the tutorial.
//
//     ScreenOpening: {id: pausePanel, onOpened: [~Pause Panel PausePanel.ShowWhatTheMomentAllows]}
class PausePanel : public Component {
public:
    static void Describe(Type<PausePanel>& type);
    // What keeps the game from saving besides the first day, each given once by a static initialiser beside the
    // feature that knows it, as the running shift (business_day/BusinessManager.cpp).
    static bool RefuseSavingWhile(bool (*holds)());

    void ShowWhatTheMomentAllows();
    // The greyed save button, pressed: the refusal's sound, as its label already says why.
    void RefuseSave();

private:
    Ref<SceneObject> pauseSaveBtn;
    Ref<SceneObject> pauseSaveDisabledBtn;  // its "Label" child says why
    Ref<SceneObject> pauseSkipTutorialBtn;  // shown only while the first day's tutorial runs
};

}  // namespace pundo
