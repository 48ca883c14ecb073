#pragma once

#include <map>

#include "game/framework/Singleton.h"
#include "game/items/inventory/ItemSlotList.h"

namespace pundo {

class Chest;

// Knows the scene's chests, holds their slots and remembers which one is open.
class ChestSceneInstance : public SceneInstance<ChestSceneInstance> {
public:
    static void Describe(Type<ChestSceneInstance>& type);

    // Empty while none is open.
    Ref<Chest> CurrChessSelected() const { return _currChessSelected; }
    // Chests with the same id share one list.
    ItemSlotList& GetListChestItem(const Chest& chest);
    void OpenChest(Ref<Chest> chest);
    void CloseChest() { _currChessSelected = nullptr; }

    std::vector<ChestSaveData> SaveListChest() const;
    void LoadListChest(const std::vector<ChestSaveData>& listChestSave);

private:
    void OnCreate() override;
    void PopulateListChest();

    std::vector<Ref<Chest>> _listChest;  // all of the scene's unless set
    Ref<Chest> _currChessSelected;
    std::map<std::string, ItemSlotList> _listChestItemRuntime;
};

}  // namespace pundo
