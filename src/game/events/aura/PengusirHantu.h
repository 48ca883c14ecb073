#pragma once

#include "game/events/aura/BaseItemAura.h"

namespace pundo {

// The ghost repeller: switched on, it drives out every ghost that comes within its sphere, and each one costs it some
// of its time. Spent, it breaks and is gone.
class PengusirHantu : public BaseItemAura {
public:
    static void Describe(Type<PengusirHantu>& type);

    void Execute() override;
    void OnObjectSelectionEntered(Ref<Collider> other) override;
    void OnObjectSelectionExited(Ref<Collider> /*other*/) override {}
    void OnItemAuraEnded() override;

private:
    Ref<SceneObject> particleOnItemAuraEnded;
};

}  // namespace pundo
