#pragma once

#include <string>

#include "game/items/definitions/ItemData.h"

namespace pundo {

class SceneObject;

// A cosmetic of the building, sold on the PC: its model is a template of its own.
class SignItemData : public ItemData {
public:
    static void Describe(Type<SignItemData>& type);

    // Loaded again at each call; empty when the path names no template.
    Ref<SceneObject> prefab() const;

    std::string _prefabResourcePath;
};

}  // namespace pundo
