#pragma once

#include <string>

#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class Image;
class Slider;
class Text;

// Three signs, of which one tells whether a character's step is on offer, under way or ready to be claimed.
class QuestMarkers {
public:
    void SetQuestAvailable() const { ShowOnly(availableQuestMarker); }
    void QuestFinished(const std::string& id) const;

protected:
    template <class Owner>
    static void DescribeMarkers(Type<Owner>& type);
    void ShowOnly(Ref<SceneObject> marker) const;
    void Follow(const std::string& id);

    Ref<SceneObject> availableQuestMarker;
    Ref<SceneObject> onProgressQuestMarker;
    Ref<SceneObject> finishedQuestMarker;
    std::string questID;
};

// The sign that floats over a quest character, with the step's icon and progress.
class NPCQuestCanvasScript : public LookAtCamScript, public QuestMarkers {
public:
    static void Describe(Type<NPCQuestCanvasScript>& type);

    void SetQuestOnProgress(const std::string& id);
    void UpdateProgress(const std::string& id);

private:
    Ref<SceneObject> onProgress;
    Ref<SceneObject> onProgressImageOnly;  // for a step that hides its progress
    Ref<Image> icon;
    Ref<Text> progressText;
    Ref<Slider> progressBar;
};

// A quest character's mark on the minimap.
class NPCQuestMapIconScript : public Component, public QuestMarkers {
public:
    static void Describe(Type<NPCQuestMapIconScript>& type);

    void SetQuestOnProgress(const std::string& id);

private:
    void OnFrame() override { Object()->SetEuler(setRotationTo); }

    Vec3 setRotationTo{90, 0, 0};  // flat, however the character turns
};

}  // namespace pundo
