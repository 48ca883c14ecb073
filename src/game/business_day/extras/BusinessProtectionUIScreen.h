#pragma once

#include "game/ui/AnimatedScreen.h"

namespace pundo {

// Offers a day without thieves, ghosts and other trouble, for an advert.
class BusinessProtectionUIScreen : public AnimatedScreen {
public:
    static void Describe(Type<BusinessProtectionUIScreen>& type);

    void OnClickWatchAdProtection();
    void SetStateProtection(bool state);

private:
    void OnFirstFrame() override;
    void Protect();

    std::vector<Ref<SceneObject>> protectionActive;
    std::vector<Ref<SceneObject>> protectionInactive;
};

}  // namespace pundo
