#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/localisation/Language.h"

namespace pundo {

// The objects that belong to one language.
struct LanguageGameobject {
    static void Describe(Type<LanguageGameobject>& type);

    Language language = Language::English;
    std::vector<Ref<SceneObject>> objectsToActivate;
};

// Switches objects with words in them by the player's language. A language without any gets the English ones.
class GameObjectLanguageActivator : public Component {
public:
    static void Describe(Type<GameObjectLanguageActivator>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void FollowLanguage();
    void SetObjects();

    std::vector<LanguageGameobject> languageGameobjectList;
    RoutineHandle waitForSave;
};

}  // namespace pundo
