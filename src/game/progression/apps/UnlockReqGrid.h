#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"

namespace pundo {

struct BusinessUnlockable;
class LanguageText;
class SceneObject;
template <class T>
class Type;

// One line of what must be reached before a room or a feature can be bought.
struct UnlockReqGrid {
    static void Describe(Type<UnlockReqGrid>& type);

    void ShowRank(const BusinessUnlockable& unlockable) const;
    // Hidden when no room and no cell is needed.
    void ShowRoomsAndCells(const BusinessUnlockable& unlockable) const;

    Ref<SceneObject> gridPanel;
    Ref<SceneObject> checkmark;
    Ref<LanguageText> reqDescText;
};

// False for a rank above the highest that the game offers.
bool IsRankOnOffer(int rank);
// The text id of a room's or a feature's name.
template <class ID>
std::string BlueprintNameID(ID id) {
    return "blueprint-" + EnumName(id);
}

}  // namespace pundo
