#pragma once

#include <vector>

#include "game/framework/Singleton.h"
#include "game/progression/BusinessFeatureIDEnum.h"

namespace pundo {

class Land;

// The farm's plots, as many of them usable as the land feature's tier allows; none before the land is bought.
class LandManager : public SceneInstance<LandManager> {
public:
    static void Describe(Type<LandManager>& type);

    void UnlockLand(int count);
    // Rain. During the turn of a night into the next morning, the plots of the new day are the ones watered.
    void AutoWaterAllLand();
    void OnFeatureUpgraded(BusinessFeatureIDEnum feature);
    int LandUnlocked() const { return landUnlocked; }
    const std::vector<Ref<Land>>& Lands() const { return lands; }

private:
    void OnFirstFrame() override;
    void Initialize();
    void OnChangeDay();
    void WaterNow();

    std::vector<Ref<Land>> lands;
    int landUnlocked = 0;  // plots
    bool waterOnNewDay = false;
};

}  // namespace pundo
