/*
 * Toggles the aura on use and turns ghosts that enter into lost time, through the base class's
 * DecreaseDuration. That call can use up the last of the time, and the item then destroys itself
 * from within the entry callback.
 */
#include "game/events/aura/PengusirHantu.h"

#include "engine/physics/Collider.h"
#include "game/events/kinds/NPCKuntilanak.h"
#include "game/events/kinds/NPCTuyul.h"

namespace pundo {

namespace {
constexpr float kEffectLife = 3;  // seconds
}  // namespace

void PengusirHantu::Describe(Type<PengusirHantu>& type) {
    type.Base<BaseItemAura>();
    type.Field("particleOnItemAuraEnded", &PengusirHantu::particleOnItemAuraEnded);
}

void PengusirHantu::Execute() {
    // Switching off comes before the level and rank checks, so those only guard switching on.
    if (isActive) return ItemAuraPause();
    if (!IsLevelRequirementMet() || !IsRankRequirementMet()) return;
    TriggerEventBaseClass::Execute();
    ItemAuraStart(false, false);
}

// Each ghost that comes in while it runs is driven out and costs it its share of time.
void PengusirHantu::OnObjectSelectionEntered(Ref<Collider> other) {
    // The base class has already filtered by tagSelection, so a ghost needs this tag as well as
    // one from that list.
    if (!isActive || !other->HasTag("Hantu")) return;
    if (const Ref<NPCKuntilanak> kunti = other->GetInParents<NPCKuntilanak>()) {
        kunti->GetExpelled();
        DecreaseDuration(minusDurationOnTrigger);
    }
    if (const Ref<NPCTuyul> tuyul = other->GetInParents<NPCTuyul>()) {
        tuyul->GetExpelled();
        DecreaseDuration(minusDurationOnTrigger);
    }
}

void PengusirHantu::OnItemAuraEnded() {
    BaseItemAura::OnItemAuraEnded();
    if (particleOnItemAuraEnded) {
        // The effect is a separate object, so it stays for its three seconds after the item is
        // gone.
        Destroy(Instantiate(particleOnItemAuraEnded, Position(), particleOnItemAuraEnded->Rotation()), kEffectLife);
    }
    Destroy(Object());
}

}  // namespace pundo
