#pragma once

#include "engine/scene/Component.h"
#include "game/framework/utility/Flags.h"

namespace pundo {

enum class EntityEnum {
    PlayerSpawnPedRadius = 1,
    Trash = 2,
    Sell = 4,
    BasketBall = 8,
    CanOpenDoor = 16,
    SleepArea = 32,
    StoreArea = 64,
    VendingArea = 128,
    MatureArea = 256,
    CanOpenDoorStaffOnly = 512,
    HasSetLodManual = 1024,
};

template <>
struct EnumCandidates<EntityEnum> {
    using Values = std::integer_sequence<int, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024>;
};

// Tells whatever hits or meets this object what it is.
class EntityEnumFlag : public Component {
public:
    static void Describe(Type<EntityEnumFlag>& type);

    // False for an object without the component.
    static bool IsOn(const SceneObject& object, EntityEnum flag);
    bool Has(EntityEnum flag) const { return _entityEnum.Has(flag); }

    Flags<EntityEnum> _entityEnum;
};

// Marks an object that is only there to keep layers and tags in use.
class LayersAndTags : public Component {
public:
    static void Describe(Type<LayersAndTags>& type);
};

}  // namespace pundo
