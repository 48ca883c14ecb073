/*
 * Runs lists of quest executions in order and binds the lists for each turn of a step to their
 * keys in the data.
 */
#include "game/quests/executions/QuestExecutions.h"

namespace pundo {

void BaseQuestExecution::Describe(Type<BaseQuestExecution>& type) {
    type.Register();
}

void Executes(const QuestExecutionList& executions, const QuestExecutionContext& context) {
    for (const auto& execution : executions) {
        // Each condition is tested just before its own execution, not for the whole list
        // beforehand, so an earlier entry can change whether a later one runs. Entries must not be
        // null.
        if (execution->CanExecute(context)) execution->Execute(context);
    }
}

void QuestExecutions::Describe(Type<QuestExecutions>& type) {
    using Self = QuestExecutions;
    type.Field("questID", &Self::questID).Names("quest");
    type.Field("levelNotMetExecution", &Self::levelNotMetExecution);
    type.Field("initializeQuest", &Self::initializeQuest);
    type.Field("startQuest", &Self::startQuest);
    type.Field("finishQuest", &Self::finishQuest);
    type.Field("onDayStartExecution", &Self::onDayStartExecution);
    type.Field("onNightStartExecution", &Self::onNightStartExecution);
    type.Field("persistentAfterFinishExecution", &Self::persistentAfterFinishExecution);
}

}  // namespace pundo
