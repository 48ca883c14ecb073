#include "game/devices/pc/PcOpScript.h"

#include "game/devices/pc/PcTutorial.h"
#include "game/quests/Quests.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void PcOpScript::Describe(Type<PcOpScript>& type) {
    type.Field("cameraRigVCam", &PcOpScript::cameraRigVCam).Required();
    type.Operation("Interacted", &PcOpScript::Interacted);
}

void PcOpScript::Interacted() {
    if (Quests::InTutorialBefore("Story0-6")) return Notify("finish-tutorial-first");
    const auto lesson = PcTutorial::AdvanceOnUse();
    if (!lesson) return OpenDesktop();
    const Callback<> open(this, &PcOpScript::OpenDesktop);
    OneTimePopUpManagers::Instance()->TryShowPopUp(lesson->popup, open, open, lesson->showAgain);
}

void PcOpScript::OpenDesktop() {
    GameUIScreensManager::Instance()->OpenPcOpScreen(cameraRigVCam);
}

}  // namespace pundo
