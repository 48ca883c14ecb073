#pragma once

#include <vector>

#include "game/framework/Singleton.h"
#include "game/minigames/MinigameSaveData.h"
#include "game/progression/BusinessFeatureIDEnum.h"

namespace pundo {

class BirdPole;

// The bird poles, as many of them usable as the pole feature's tier allows; none before the poles are bought.
class BirdPoleManager : public SceneInstance<BirdPoleManager> {
public:
    static void Describe(Type<BirdPoleManager>& type);

    void UnlockBirdPole(int count);
    void UnlockPoleTest() { UnlockBirdPole(poleUnlocked + 1); }
    void OnFeatureUpgraded(BusinessFeatureIDEnum feature);
    int PoleUnlocked() const { return poleUnlocked; }
    const std::vector<Ref<BirdPole>>& Poles() const { return birdPole; }

    std::vector<BirdPoleSaveData> Save() const;
    void Load(const std::vector<BirdPoleSaveData>& saved);

private:
    void OnFirstFrame() override;
    void Initialize();

    std::vector<Ref<BirdPole>> birdPole;
    int poleUnlocked = 0;  // poles
};

}  // namespace pundo
