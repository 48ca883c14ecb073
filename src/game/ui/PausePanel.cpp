#include "game/ui/PausePanel.h"

#include <algorithm>
#include <vector>

#include "engine/data/Type.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/ScreenOpening.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

// Filled by static initialisers, before the application exists; never changed after.
std::vector<bool (*)()>& Refusals() {
    static std::vector<bool (*)()> refusals;
    return refusals;
}

}  // namespace

bool PausePanel::RefuseSavingWhile(bool (*holds)()) {
    Refusals().push_back(holds);
    return true;
}

void PausePanel::Describe(Type<PausePanel>& type) {
    type.Field("pauseSaveBtn", &PausePanel::pauseSaveBtn);
    type.Field("pauseSaveDisabledBtn", &PausePanel::pauseSaveDisabledBtn);
    type.Field("pauseSkipTutorialBtn", &PausePanel::pauseSkipTutorialBtn);
    type.Operation("ShowWhatTheMomentAllows", &PausePanel::ShowWhatTheMomentAllows);
    type.Operation("RefuseSave", &PausePanel::RefuseSave);
}

// The first day is never saved, as no shift is: the greyed button says which keeps it from saving.
void PausePanel::ShowWhatTheMomentAllows() {
    const bool firstDay = ScreenOpening::Holds(ScreenRefusal::InTutorial);
    const bool refused = firstDay || std::ranges::any_of(Refusals(), [](const auto holds) { return holds(); });
    if (pauseSkipTutorialBtn) pauseSkipTutorialBtn->SetActive(firstDay);
    if (pauseSaveBtn) pauseSaveBtn->SetActive(!refused);
    if (!pauseSaveDisabledBtn) return;
    pauseSaveDisabledBtn->SetActive(refused);
    if (const Ref<SceneObject> label = pauseSaveDisabledBtn->FindDescendant("Label")) {
        if (const auto text = label->Get<LanguageText>())
            text->SetStringID(firstDay ? "pause-save-first-day" : "pause-save-disabled");
    }
}

void PausePanel::RefuseSave() {
    Refuse();
}

}  // namespace pundo
