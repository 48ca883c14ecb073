/*
 * Shows the one ready-made look whose id matches the dish and hides the rest.
 */
#include "game/kitchen/bowl/GenericMangkukVisual.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"

namespace pundo {

void VisualContainer::Describe(Type<VisualContainer>& type) {
    type.Field("visualID", &VisualContainer::visualID).Names("item");
    type.Field("visualObject", &VisualContainer::visualObject);
}

void GenericMangkukVisual::Describe(Type<GenericMangkukVisual>& type) {
    type.Field("visualContainers", &GenericMangkukVisual::visualContainers);
}

void GenericMangkukVisual::SetVisual(const std::string& dishID) {
    const VisualContainer* wanted = FindBy(visualContainers, &VisualContainer::visualID, dishID);
    // An unknown id leaves the present look alone, while an empty one goes on to the loop.
    if (!wanted && !dishID.empty()) return;

    // Looks are compared by address. With nothing wanted the pointer is null, matches no entry,
    // and all are hidden.
    for (const VisualContainer& look : visualContainers) look.visualObject->SetActive(&look == wanted);
    if (wanted) _currentActiveVisual = wanted->visualObject;
}

}  // namespace pundo
