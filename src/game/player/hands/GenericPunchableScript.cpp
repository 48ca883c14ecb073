/*
 * Treats both kinds of punch alike, raising OnPunched and then reporting the punch as taken.
 */
#include "game/player/hands/GenericPunchableScript.h"

namespace pundo {

void GenericPunchableScript::Describe(Type<GenericPunchableScript>& type) {
    type.Field("OnPunched", &GenericPunchableScript::OnPunched);
}

bool GenericPunchableScript::Punched(bool) {
    OnPunched.Raise();
    return true;
}

}  // namespace pundo
