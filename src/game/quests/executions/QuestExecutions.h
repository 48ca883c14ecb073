#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Type.h"

namespace pundo {

// The step for which executions are run.
struct QuestExecutionContext {
    std::string storyID;
    std::string questID;
};

// Something that a story does at a turn of a step, written in data as {kind: NPCMoveExecution, ...}.
struct BaseQuestExecution {
    static void Describe(Type<BaseQuestExecution>& type);
    virtual ~BaseQuestExecution() = default;

    virtual void Execute(const QuestExecutionContext& context) const = 0;
    virtual bool CanExecute(const QuestExecutionContext& /*context*/) const { return true; }
};

using QuestExecutionList = std::vector<std::shared_ptr<BaseQuestExecution>>;

void Executes(const QuestExecutionList& executions, const QuestExecutionContext& context);

// What a story does at each turn of one step.
struct QuestExecutions {
    static void Describe(Type<QuestExecutions>& type);

    std::string questID;
    QuestExecutionList levelNotMetExecution;
    QuestExecutionList initializeQuest;  // the scene begins at this step; not when it is reached in play
    QuestExecutionList startQuest;
    QuestExecutionList finishQuest;
    QuestExecutionList onDayStartExecution;
    QuestExecutionList onNightStartExecution;
    QuestExecutionList persistentAfterFinishExecution;  // at the finish, and whenever the scene begins after it
};

}  // namespace pundo
