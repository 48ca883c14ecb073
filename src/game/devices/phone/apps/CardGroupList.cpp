/*
 * Builds pooled groups of quest cards and puts them in order inside one scrolling content object.
 * Callers add groups and cards first, then pass the sorted lists to Arrange, which reorders the
 * existing rows and makes no new ones.
 */
#include "game/devices/phone/apps/CardGroupList.h"

#include "engine/ui/Rect.h"
#include "game/quests/journal/QuestCard.h"
#include "game/quests/journal/QuestCardGroup.h"

namespace pundo {

void CardGroupList::Describe(Type<CardGroupList>& type) {
    type.Field("groupPrefab", &CardGroupList::groupPrefab).Required();
    type.Field("cardPrefab", &CardGroupList::cardPrefab).Required();
    type.Field("content", &CardGroupList::content).Required();
    type.Field("hiddenParent", &CardGroupList::hiddenParent).Required();
    type.Field("divider", &CardGroupList::divider).Required();
}

Ref<QuestCardGroup> CardGroupList::AddGroup() {
    return groups.Add(groupPrefab, content->Object());
}

Ref<QuestCard> CardGroupList::AddCard(QuestCardGroup& group) const {
    return group.questCardsList.Add(cardPrefab, group.questCardPanel);
}

void CardGroupList::Arrange(const Groups& open, const Groups& finished, const Groups& hidden) const {
    const auto append = [this](Ref<SceneObject> row) {
        row->SetParent(content->Object(), false);
        // Moving each row to the end in turn makes the final order that of the calls, even for
        // rows already in the content.
        row->SetAsLastSibling();
    };
    for (const auto& group : open) append(group->Object());
    append(divider);
    divider->SetActive(!open.empty() && !finished.empty());
    for (const auto& group : finished) append(group->Object());
    // This runs last so that hiding wins: a group also listed as open or finished was just put in
    // the content and is taken out again here.
    for (const auto& group : hidden) group->Object()->SetParent(hiddenParent, false);
    LayOut();
}

void CardGroupList::LayOut() const {
    if (content->Object()->IsActive()) content->LayOutNow();
}

}  // namespace pundo
