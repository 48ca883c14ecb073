#include "game/devices/pc/PcOpScript.h"

#include "game/devices/pc/PcTutorial.h"
#include "game/framework/GameInputManager.h"
#include "game/quests/Tutorials.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void PcOpScript::Describe(Type<PcOpScript>& type) {
    type.Field("cameraRigVCam", &PcOpScript::cameraRigVCam).Required();
    type.Operation("Interacted", &PcOpScript::Interacted);
}

void PcOpScript::Interacted() {
    if (Tutorials::Locked(TutorialLock::Pc)) return Refuse("finish-tutorial-first", {.silent = true});
    const auto lesson = PcTutorial::AdvanceOnUse();
    if (!lesson) return OpenDesktop();
    const Callback<> open(this, &PcOpScript::OpenDesktop);
    OneTimePopUpManagers::Instance()->TryShowPopUp(lesson->popup, open, open, lesson->showAgain);
}

void PcOpScript::OpenDesktop() {
    StartRoutine(OpenOnceFree());
}

// A lesson may begin by giving the price of what it wants bought, and that reward is shown first.
Routine PcOpScript::OpenOnceFree() {
    const auto screens = GameUIScreensManager::Instance();
    const auto modes = GameInputManager::Instance();
    // The claim screen is no screen of the manager's, and on closing it hands the pointer back to the game.
    co_await Until([&] { return !screens->IsScreenOpen() && !modes->isInClaimRewardPanel; });
    screens->OpenPcOpScreen(cameraRigVCam);
}

}  // namespace pundo
