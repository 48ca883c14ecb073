#pragma once

#include <algorithm>
#include <vector>
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/kitchen/crackers/CrispStock.h"

namespace pundo {

class BuildItem;
class CrispCanContentVisual;
class CrispCanCounterCanvas;

// A can's room for one kind of cracker.
struct CrispContainer {
    static void Describe(Type<CrispContainer>& description);

    int CurrentCapacity() const { return _currentCapacity; }
    float CapacityPercetage() const { return 100.0f * _currentCapacity / maxCapacity; }
    bool IsFull() const { return _currentCapacity >= maxCapacity; }
    bool IsEmpty() const { return _currentCapacity == 0; }
    void AddCrisp(int amount) { _currentCapacity += amount; }
    void TakeCrisp(int amount) { _currentCapacity = std::max(_currentCapacity - amount, 0); }
    void SetCrispCapacity(int amount) { _currentCapacity = amount; }

    Sprite icon;
    CrispType type = CrispType::Undefined;
    int maxCapacity = 1;   // pieces
    float buyChances = 1;  // percent
    Ref<BuildItem> productItem;
    Ref<CrispCanContentVisual> visual;
    int _currentCapacity = 0;  // a refill may overflow
};

// A can on a dining table, which holds crackers of one kind at a time. Its properties are
// "KerupukPutih#12|KerupukRambak#0|KerupukKulit#0".
class CrispCan : public Component, public IItemProperties {
public:
    static void Describe(Type<CrispCan>& type);

    bool IsEmpty() const { return std::ranges::all_of(crisps, &CrispContainer::IsEmpty); }
    bool IsContain(CrispType type);
    // Both answer null when there is none.
    CrispContainer* GetContainer(CrispType type);
    CrispContainer* GetCurrentCrispContainer();

    // Empties the held pack into the can, unless the can refuses it.
    void AddStock(Ref<SceneObject> stock);
    bool AddStock(CrispType type, int amount);
    bool TakeCrisp(int amount);
    void OnCanPlaced();

    std::string GetItemProperties() const override;
    void SetItemProperties(const std::string& properties) override;

private:
    void ShowContent(const CrispContainer& container);

    std::vector<CrispContainer> crisps;
    Ref<CrispCanCounterCanvas> canvas;
};

}  // namespace pundo
