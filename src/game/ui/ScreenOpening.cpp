#include "game/ui/ScreenOpening.h"

#include <algorithm>

#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void ScreenOpening::Describe(Type<ScreenOpening>& type) {
    using Self = ScreenOpening;
    type.Field("id", &Self::id);
    type.Field("pauses", &Self::pauses);
    type.Field("sound", &Self::sound).Names("sound");
    type.Field("soundAfter", &Self::soundAfter);
    type.Field("over", &Self::over);
    type.Field("refusedWhen", &Self::refusedWhen);
    type.Field("tutorialLock", &Self::tutorialLock);
    type.Field("host", &Self::host);
    type.Field("cameraRig", &Self::cameraRig);
    type.Field("blend", &Self::blend);
    type.Field("clearsTriggersOnClose", &Self::clearsTriggersOnClose);
    type.Operation("Open", [](Self& self) { self.Open(); });
}

Ref<IUIScreen> ScreenOpening::Screen() const {
    return Object()->Get<IUIScreen>();
}

bool ScreenOpening::RefusedBy(ScreenRefusal refusal) const {
    return std::ranges::find(refusedWhen, refusal) != refusedWhen.end();
}

bool ScreenOpening::Open() {
    const auto screens = GameUIScreensManager::Existing();
    return screens && screens->Open(*this);
}

}  // namespace pundo
