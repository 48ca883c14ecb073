#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class QuestCard;
class QuestCardGroup;
class Rect;

// A scrolling list of card groups: what is open to the player, a divider, and what is behind them.
struct CardGroupList {
    using Groups = std::vector<Ref<QuestCardGroup>>;

    static void Describe(Type<CardGroupList>& type);

    Ref<QuestCardGroup> AddGroup();
    Ref<QuestCard> AddCard(QuestCardGroup& group) const;
    // The divider shows only between two groups. A hidden group may also be in one of the other lists.
    void Arrange(const Groups& open, const Groups& finished, const Groups& hidden) const;
    void LayOut() const;

    Ref<QuestCardGroup> groupPrefab;
    Ref<QuestCard> cardPrefab;
    Ref<Rect> content;
    Ref<SceneObject> hiddenParent;
    Ref<SceneObject> divider;
    PooledComponent<QuestCardGroup> groups;  // as they were made
};

}  // namespace pundo
