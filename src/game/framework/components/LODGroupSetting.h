#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "game/framework/Singleton.h"

namespace pundo {

// A size on screen, in percent of its height, below which a model loses detail. The game uses the mobile value.
struct LODGroupPlatform {
    static void Describe(Type<LODGroupPlatform>& type);

    float lODGroupCullPC = 0;      // percent of the screen's height, as is the mobile one
    float lODGroupCullMobile = 0;  // percent of the screen's height
};

// The scene's sizes at which models switch to their coarsest level, and at which they vanish.
class LODGroupManager : public SceneInstance<LODGroupManager> {
public:
    static void Describe(Type<LODGroupManager>& type);

    LODGroupPlatform enemyCullLODGroup;
    LODGroupPlatform enemyLevel1LODGroup;
    LODGroupPlatform pedistrianCullLODGroup;
    LODGroupPlatform pedistrianLevel1LODGroup;
    LODGroupPlatform generalCullLODGroup;
};

// Gives the LodGroup on its object the scene's sizes for its kind of thing. People need two levels at least.
class LODGroupSetting : public Component {
public:
    enum class LODTypeEnum { General, Pedestrian, Enemy };

    static void Describe(Type<LODGroupSetting>& type);

private:
    void OnFirstFrame() override;

    LODTypeEnum LODType = LODTypeEnum::Enemy;
};

struct LODSettingContainer {
    static void Describe(Type<LODSettingContainer>& type);

    int id = 0;  // the setting's id
    LODGroupPlatform cullLODGroup;
};

// A table of vanishing sizes by id.
class LODSettingSO : public Asset {
public:
    static void Describe(Type<LODSettingSO>& type);

    // Null when there is none.
    const LODGroupPlatform* GetLODGroupPlatform(int id) const;

private:
    std::vector<LODSettingContainer> container;
};

}  // namespace pundo
