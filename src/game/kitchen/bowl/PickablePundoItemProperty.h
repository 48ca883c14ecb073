#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/items/inventory/IItemProperties.h"

namespace pundo {

class GenericMangkukVisual;
class PundoIngredientVisual;

// What a bowl shows and whom it is for, and the same as a text: "dish#customer#True#id;position;rotation;scale;|...",
// or "dish#customer#False#no-visual-data" for the dish's ready-made look.
class PickablePundoItemProperty : public Component, public IItemProperties {
public:
    static constexpr int MAX_VISUAL_POOL = 15;  // looks kept for reuse

    static void Describe(Type<PickablePundoItemProperty>& type);

    std::string GetItemProperties() const override;
    // Adds to what the bowl already shows. An entry that does not read is skipped.
    void SetItemProperties(const std::string& properties) override;
    void IgnoreVisualProperty(bool ignore) { setVisualByProperty = !ignore; }

    // A further visual in the bowl; empty for an ingredient that has none.
    Ref<PundoIngredientVisual> GetIngredientVisual(std::string_view itemID, bool isActive);
    Ref<SceneObject> GetIngredientVisualObject(std::string_view itemID, bool isActive);
    void ReturnVisualToPool(Ref<PundoIngredientVisual> visual);

    std::string _buildItemID;
    int _customerNumber = 0;  // -1 for a bowl made without a ticket

protected:
    virtual void InitializePundoVisual();

    std::vector<Ref<PundoIngredientVisual>> _currentVisual;
    bool setVisualByProperty = true;

private:
    void ShowEntry(std::string_view entry);
    void ShowDishLook(bool shown);

    std::vector<Ref<PundoIngredientVisual>> visualPrefab;
    Ref<SceneObject> visualRoot;
    Ref<SceneObject> poolRoot;
    std::vector<Ref<PundoIngredientVisual>> visualPool;
    Ref<GenericMangkukVisual> genericVisual;
    Ref<SceneObject> defaultVisual;
};

}  // namespace pundo
