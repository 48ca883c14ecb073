#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

namespace pundo {

// When asked, shows its objects if all of its steps are claimed, and hides them otherwise.
class QuestDoneChecker : public Component {
public:
    static void Describe(Type<QuestDoneChecker>& type);
    void CheckQuestsCompleted();

private:
    void OnFirstFrame() override;

    bool checkOnStart = false;
    std::vector<std::string> questToCheckIsCompleted;
    std::vector<Ref<SceneObject>> gameobjectsToActivate;
};

// Switches its objects over as soon as a step, or all or any of several, is claimed. It also works in a scene that
// has no quest manager, from the saved game.
class QuestCompleteGameobjectActivator : public Component {
public:
    static void Describe(Type<QuestCompleteGameobjectActivator>& type);

private:
    void OnCreate() override { objects.DeactivateAllObjects(); }
    void OnFirstFrame() override;
    void Decide();
    void OnQuestClaimed();
    bool IsMet() const;

    std::string questID;
    ObjectsToActivateDeactivate objects;
    bool checkMultipleQuests = false;
    bool checkMultipleUsingAnd = false;
    std::vector<std::string> multipleQuestID;
};

// Hides something for good once it has been used.
class QuestUniqueInteractableChecker : public Component {
public:
    static void Describe(Type<QuestUniqueInteractableChecker>& type);
    void InteractAndDisableGameobjects();

private:
    void OnEnable() override;
    void ShowUnlessUsed();

    std::string interactableID;
    std::vector<Ref<SceneObject>> objectsToActivate;
};

}  // namespace pundo
