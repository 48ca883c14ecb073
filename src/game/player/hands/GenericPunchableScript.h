#pragma once

#include "engine/scene/Component.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

// Takes every punch, and raises an event for it.
class GenericPunchableScript : public Component, public IPunchableObject {
public:
    static void Describe(Type<GenericPunchableScript>& type);

    bool Punched(bool is1HitPunch) override;

    Event<> OnPunched;
};

}  // namespace pundo
