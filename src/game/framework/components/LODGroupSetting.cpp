/*
 * Sets the switch-over heights of a model's LodGroup once, on its first frame, from the
 * percentages the scene's LODGroupManager holds for that kind of thing. OnFirstFrame picks the
 * sizes and SetThreshold writes them into levels counted from the coarsest end, so models with
 * different numbers of levels can share one set. The table in LODSettingSO is separate:
 * OnFirstFrame does not read it.
 */
#include "game/framework/components/LODGroupSetting.h"

#include "engine/render/effects/LodGroup.h"

namespace pundo {
namespace {

// With 3 levels, 0 means index 2, whose height is where the model vanishes, and 1 means index 1,
// where it gives way to the coarsest level. Percent becomes a fraction: 5 is stored as 0.05. The
// group must have more than levelsFromCoarsest levels.
void SetThreshold(LodGroup& group, int levelsFromCoarsest, const LODGroupPlatform& threshold) {
    group.levels.at(group.levels.size() - 1 - levelsFromCoarsest).screenHeight = threshold.lODGroupCullMobile / 100;
}

}  // namespace

void LODGroupPlatform::Describe(Type<LODGroupPlatform>& type) {
    type.Field("mobile", &LODGroupPlatform::lODGroupCullMobile);
    type.Field("pc", &LODGroupPlatform::lODGroupCullPC);
}

void LODGroupManager::Describe(Type<LODGroupManager>& type) {
    type.Field("enemyCullLODGroup", &LODGroupManager::enemyCullLODGroup);
    type.Field("enemyLevel1LODGroup", &LODGroupManager::enemyLevel1LODGroup);
    type.Field("pedistrianCullLODGroup", &LODGroupManager::pedistrianCullLODGroup);
    type.Field("pedistrianLevel1LODGroup", &LODGroupManager::pedistrianLevel1LODGroup);
    type.Field("generalCullLODGroup", &LODGroupManager::generalCullLODGroup);
}

void LODGroupSetting::Describe(Type<LODGroupSetting>& type) {
    type.Field("LODType", &LODGroupSetting::LODType);
}

void LODGroupSetting::OnFirstFrame() {
    const LODGroupManager& sizes = *LODGroupManager::Instance();
    const Ref<LodGroup> found = Get<LodGroup>();
    // One level for each SetThreshold call below: a new kind that sets more sizes must raise this
    // number too.
    const int needed = LODType == LODTypeEnum::General ? 1 : 2;
    if (!found || Count(found->levels) < needed) {
        Log::Error("{}: the detail sizes need a LodGroup with {} levels or more", Path(), needed);
        return;
    }
    LodGroup& group = *found;
    switch (LODType) {
        case LODTypeEnum::General: SetThreshold(group, 0, sizes.generalCullLODGroup); break;
        case LODTypeEnum::Pedestrian:
            SetThreshold(group, 0, sizes.pedistrianCullLODGroup);
            SetThreshold(group, 1, sizes.pedistrianLevel1LODGroup);
            break;
        case LODTypeEnum::Enemy:
            SetThreshold(group, 0, sizes.enemyCullLODGroup);
            SetThreshold(group, 1, sizes.enemyLevel1LODGroup);
            break;
    }
    group.RecalculateBounds();
}

void LODSettingContainer::Describe(Type<LODSettingContainer>& type) {
    type.Field("id", &LODSettingContainer::id);
    type.Field("cullLODGroup", &LODSettingContainer::cullLODGroup);
}

void LODSettingSO::Describe(Type<LODSettingSO>& type) {
    type.Field("container", &LODSettingSO::container);
}

// The pointer leads into the container, so it holds only while the table is alive and unchanged.
const LODGroupPlatform* LODSettingSO::GetLODGroupPlatform(int id) const {
    const LODSettingContainer* entry = FindBy(container, &LODSettingContainer::id, id);
    return entry ? &entry->cullLODGroup : nullptr;
}

}  // namespace pundo
