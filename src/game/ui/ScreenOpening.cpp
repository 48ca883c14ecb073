/*
 * Decides whether a screen is refused at this moment, and passes an opening on to the screen
 * manager. Features hand in their judges as plain functions during static initialisation; later
 * each question looks up the judge by the refusal's value. A screen is refused only by what its
 * own data lists.
 */
#include "game/ui/ScreenOpening.h"

#include <algorithm>
#include <array>

#include "game/framework/GameManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

using Judges = std::array<bool (*)(), static_cast<std::size_t>(ScreenRefusal::InTutorial) + 1>;

// Given by static initialisers, before the application exists; never changed after.
Judges& Judged() {
    // A function's static is built at its first use, so a judge may arrive from any file's
    // initialiser, in whatever order they run. The braces make every slot null, which Holds reads
    // as not holding. The size comes from InTutorial being last: 5 + 1 = 6 slots, so a refusal
    // added after it would need the size changed.
    static Judges judges{};
    return judges;
}

// Null is a constant initialiser, set before dynamic ones run, so it cannot overwrite a judge
// given early.
bool (*locksJudge)(TutorialLock lock) = nullptr;

}  // namespace

void ScreenOpening::Describe(Type<ScreenOpening>& type) {
    using Self = ScreenOpening;
    type.Field("id", &Self::id).Required();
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
    type.Field("onOpened", &Self::onOpened);
    type.Operation("Open", [](Self& self) { self.Open(); });
}

Ref<IUIScreen> ScreenOpening::Screen() const {
    return Object()->Get<IUIScreen>();
}

bool ScreenOpening::RefusedBy(ScreenRefusal refusal) const {
    return std::ranges::find(refusedWhen, refusal) != refusedWhen.end();
}

bool ScreenOpening::Judge(ScreenRefusal refusal, bool (*holds)()) {
    Judged()[static_cast<std::size_t>(refusal)] = holds;
    return true;
}

bool ScreenOpening::JudgeLocks(bool (*locked)(TutorialLock lock)) {
    locksJudge = locked;
    return true;
}

bool ScreenOpening::IsLockedNow() const {
    return locksJudge && locksJudge(tutorialLock);
}

bool ScreenOpening::Holds(ScreenRefusal refusal) {
    // Answered before the table is read, so a judge given for Loading would not be asked. Without
    // a game manager the game counts as still loading.
    if (refusal == ScreenRefusal::Loading)
        return !GameManager::HasInstance() || !GameManager::Instance()->isFinishLoading;
    const auto holds = Judged()[static_cast<std::size_t>(refusal)];
    return holds && holds();
}

bool ScreenOpening::IsRefusedNow() const {
    // The silent ones first, so that nothing is said about a screen that could not have opened anyway.
    for (const ScreenRefusal silent :
         {ScreenRefusal::HandsBusy, ScreenRefusal::PhoneOpen, ScreenRefusal::PhoneClosed, ScreenRefusal::AtCashier}) {
        if (RefusedBy(silent) && Holds(silent)) return true;
    }
    // Loading comes before the tutorial, and the first that holds returns, so one press brings one
    // notice at most.
    for (const auto& [refusal, notice] : {std::pair{ScreenRefusal::Loading, "popup-error"},
                                          std::pair{ScreenRefusal::InTutorial, "finish-tutorial-first"}}) {
        if (RefusedBy(refusal) && Holds(refusal)) {
            // The answer to the player's own press, seen over the pause panel too, which hides the HUD.
            Refuse(notice, {.bypassStopNotify = true});
            return true;
        }
    }
    return false;
}

bool ScreenOpening::Open() {
    const auto screens = GameUIScreensManager::Existing();
    return screens && screens->Open(*this);
}

}  // namespace pundo
