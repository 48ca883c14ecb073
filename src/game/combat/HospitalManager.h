#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

// Present in a scene with a hospital. It knows where a knocked-out player wakes up.
class HospitalManager : public SceneInstance<HospitalManager> {
public:
    static void Describe(Type<HospitalManager>& type);

    // Does nothing without a spawn point.
    void SpawnPlayer();

private:
    Ref<SceneObject> spawnPosition;
};

}  // namespace pundo
