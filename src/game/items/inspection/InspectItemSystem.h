#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

class BuildItem;
class InspectItemUI;
class ItemInspectRotator;

// Shows a copy of the held item on a turntable, before a camera of its own.
class InspectItemSystem : public SceneInstance<InspectItemSystem> {
public:
    static void Describe(Type<InspectItemSystem>& type);

    // For the held item, if it allows it.
    void InspectItem();
    void ShowInspectItem(const BuildItem& itemToInspect, bool showPriceInfo);
    void StopInspectItem();

private:
    void OnFirstFrame() override { SetStageActive(false); }
    void SetStageActive(bool active);

    Ref<ItemInspectRotator> itemRotator;
    Ref<SceneObject> itemRoot;  // the turntable
    Ref<SceneObject> inspectCamera;
    Ref<SceneObject> lighting;
    Ref<InspectItemUI> inspectItemUI;
    Ref<SceneObject> _itemOnInspect;
};

}  // namespace pundo
