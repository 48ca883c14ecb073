#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

// The root under which objects outlive scene loads.
class DontDestroy : public Singleton<DontDestroy> {
public:
    static void Describe(Type<DontDestroy>& type);

    void AttachObject(Ref<SceneObject> child);

private:
    void OnCreate() override;
};

}  // namespace pundo
