#pragma once

#include <typeinfo>

#include "game/framework/NPCIconData.h"
#include "game/quests/map/QuestMarkableIDEnum.h"
#include "game/quests/story/BaseStorySceneInstance.h"

namespace pundo {

class QuestMarkableScript;

// The scene's register of story scripts, and what all their cutscenes share.
class StoryReferenceManager : public SceneInstance<StoryReferenceManager> {
public:
    static void Describe(Type<StoryReferenceManager>& type);

    void SetStoryInitialize(std::string_view storyID, const std::string& questID);
    Ref<BaseStorySceneInstance> GetStoryInstance(std::string_view storyID) const;
    // The script of exactly that class.
    template <class Story>
    Ref<Story> GetStoryInstance() const {
        return OfClass(typeid(Story)).As<Story>();
    }

    // The first point below this with that id whose own object is on, whatever its parents are.
    Ref<QuestMarkableScript> GetMarkablePos(QuestMarkableIDEnum id) const;
    void RefreshMarkableTargets();

    void SetObjectDuringTimeline(bool isActive);
    void ShowPartCompleteImage();

    Ref<NPCIconData> playerIconData;
    std::vector<Ref<BaseStorySceneInstance>> allStorySceneInstance;

private:
    void OnCreate() override;
    Ref<BaseStorySceneInstance> OfClass(const std::type_info& type) const;

    std::vector<Ref<SceneObject>> objectsToDeactivateDuringTimeline;
    std::vector<Ref<QuestMarkableScript>> markableTargetsList;
    Ref<SceneObject> partCompleteScreen;
    float partCompleteScreenDur = 4;  // seconds
};

// Empty in a scene without that story: `if (const auto chapter = FindStory<Chapter>()) chapter->Hook();`
template <class Story>
Ref<Story> FindStory() {
    const auto stories = StoryReferenceManager::Existing();
    return stories ? stories->GetStoryInstance<Story>() : nullptr;
}

// The fade through black with which cutscenes begin and end.
void CutsceneFade(Callback<> atBlack, Callback<> whenClear = {});

}  // namespace pundo
