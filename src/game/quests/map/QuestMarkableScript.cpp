/*
 * Describes the points that guidance can lead to and looks them up by id. The list completes
 * itself from its children when created, and searches then run through it in order. A point also
 * supplies the look of its indicator, with a colour taken from the game's shared settings unless
 * it has its own.
 */
#include "game/quests/map/QuestMarkableScript.h"

#include "engine/core/Lists.h"
#include "game/framework/GameManager.h"

namespace pundo {

void QuestMarkableScript::Describe(Type<QuestMarkableScript>& type) {
    type.Field("markableIDEnum", &QuestMarkableScript::markableIDEnum).Required();
    type.Field("useOnScreenIndicator", &QuestMarkableScript::useOnScreenIndicator);
    type.Field("onScreenIndicatorColorType", &QuestMarkableScript::onScreenIndicatorColorType);
    type.Field("onScreenIndicatorColor", &QuestMarkableScript::onScreenIndicatorColor);
    type.Field("onScreenIndicatorOffsetPos", &QuestMarkableScript::onScreenIndicatorOffsetPos);
}

// Looked up at each call, and written over the stored colour; only a Custom point keeps the colour
// set on it.
Color QuestMarkableScript::OnScreenIndicatorColor() {
    const auto game = GameManager::Instance();
    switch (onScreenIndicatorColorType) {
        case ColorType::MainQuest: onScreenIndicatorColor = game->onScreenIndicatorMarkerMainQuestColor; break;
        case ColorType::SideQuest: onScreenIndicatorColor = game->onScreenIndicatorMarkerSideQuestColor; break;
        case ColorType::Challenges: onScreenIndicatorColor = game->onScreenIndicatorMarkerChallengeColor; break;
        case ColorType::Tutorial: onScreenIndicatorColor = game->onScreenIndicatorMarkerTutorialColor; break;
        case ColorType::Custom: break;
    }
    return onScreenIndicatorColor;
}

void QuestMarkableListScript::Describe(Type<QuestMarkableListScript>& type) {
    type.Field("markableTargetsList", &QuestMarkableListScript::markableTargetsList);
}

void QuestMarkableListScript::OnCreate() {
    SceneInstance::OnCreate();
    // Inactive points are gathered too, since they may be switched on later. Those already listed
    // are not added twice and keep their earlier place, which decides between points with the same
    // id.
    for (const auto& point : Object()->GetAllInChildren<QuestMarkableScript>(Search::WithInactive)) {
        if (!Contains(markableTargetsList, point)) markableTargetsList.push_back(point);
    }
}

Ref<QuestMarkableScript> QuestMarkableListScript::GetMarkablePos(QuestMarkableIDEnum id) const {
    // Activity is tested at the time of the search, so several points may share an id and the one
    // switched on is found.
    const auto* found = FindIf(markableTargetsList, [&](const auto& point) {
        return point && point->Object()->IsActive() && point->markableIDEnum == id;
    });
    return found ? *found : nullptr;
}

}  // namespace pundo
