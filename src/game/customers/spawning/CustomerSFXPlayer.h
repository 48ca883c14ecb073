#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class CustomerBaseClass;

// A sound to wire to a customer's events.
class CustomerSFXPlayer : public Component {
public:
    static void Describe(Type<CustomerSFXPlayer>& type);

    void PlaySFXAtCustomer(Ref<CustomerBaseClass> customer);
    void PlaySFX();

private:
    std::string sfxID;
};

}  // namespace pundo
