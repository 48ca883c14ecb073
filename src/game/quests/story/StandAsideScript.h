#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// One person stands in one place at a time. A side story's character who also plays in the chapters steps out of the
// town while a chapter shows him, and comes back where his own story left him once it no longer does. It sits on an
// object that stays switched on, beside the character.
class StandAsideScript : public Component {
public:
    static void Describe(Type<StandAsideScript>& type);

    bool IsAside() const { return isAside; }

private:
    void OnLateFrame() override;

    Ref<SceneObject> person;
    std::vector<Ref<SceneObject>> sameElsewhere;  // the chapters' own copies of him
    bool isAside = false;
};

}  // namespace pundo
