#pragma once

#include <vector>
#include "engine/scene/Component.h"

namespace pundo {

class CrispCan;

// The volume over a table top, which knows the cracker cans that stand in it.
class CrispCanContainer : public Component {
public:
    static void Describe(Type<CrispCanContainer>& type);

    // Empty when no can has crackers.
    Ref<CrispCan> GetAvailableRandomCan() const;

private:
    void OnTriggerEnter(Collider& other) override;
    // A can that is put down arrives on the held layer, and changes over inside the volume.
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<CrispCan>> crispCans;
};

}  // namespace pundo
