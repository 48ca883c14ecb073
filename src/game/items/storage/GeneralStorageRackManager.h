#pragma once

#include "game/framework/Singleton.h"
#include "game/items/ItemSaveData.h"

namespace pundo {

class BuildItem;
class GeneralStorageRackScript;

// Knows the scene's racks, finds one for the staff, and saves them by their place in its list.
class GeneralStorageRackManager : public SceneInstance<GeneralStorageRackManager> {
public:
    using Rack = Ref<GeneralStorageRackScript>;

    static void Describe(Type<GeneralStorageRackManager>& type);

    // The first that is in use, empty and not reserved; failing that, if asked, the first that is in use at all.
    Rack GetEmptyRack(bool getAnyRackIfEmptyNotExist) const;
    // The first that is in use and not reserved, and holds stock of one of these ingredients.
    Rack GetStorageRackIngredientStock(const std::vector<Ref<BuildItem>>& ingredients) const;

    std::vector<GeneralStorageRackSaveData> Save() const;
    void Load(const std::vector<GeneralStorageRackSaveData>& records);

    std::vector<Rack> storageRackList;  // its order is part of the save: add only at the end
};

}  // namespace pundo
