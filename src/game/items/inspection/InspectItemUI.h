#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class BuildItem;
class LanguageText;

// The name and the price of the item being inspected.
class InspectItemUI : public Component {
public:
    static void Describe(Type<InspectItemUI>& type);

    // True until it has finished closing.
    bool IsUIShown() const;
    void ShowInspectUI(const BuildItem& itemOnInspect, bool usePriceInfo);
    void CloseInspectUI();

private:
    Ref<AnimationOpenClose> uiAnim;
    Ref<LanguageText> itemNameText;
    Ref<LanguageText> itemPriceText;
    Ref<SceneObject> itemPriceInfo;
};

}  // namespace pundo
