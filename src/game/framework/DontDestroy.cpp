/*
 * Marks its own object to be kept over scene loads, and hangs others beneath it.
 */
#include "game/framework/DontDestroy.h"

namespace pundo {

void DontDestroy::Describe(Type<DontDestroy>& type) {
    type.Operation("AttachObject", &DontDestroy::AttachObject);
}

void DontDestroy::AttachObject(Ref<SceneObject> child) {
    // The root cannot be its own parent.
    if (child != Object()) child->SetParent(Object());
}

void DontDestroy::OnCreate() {
    Singleton::OnCreate();
    Scenes::Keep(Object());
}

}  // namespace pundo
