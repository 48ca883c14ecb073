#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Button;
class Image;
class LanguageText;

// The moments that the business remembers.
enum class GameMemories {
    FirstEmployee,
    FirstFeature,
    AllSkillUnlocked,
    AllRoomUnlocked,
    AllToolsUpgraded,
    AllEmployee,
    AchieveHighestRank,
};

// One page of the album.
struct MemoriesList {
    static void Describe(Type<MemoriesList>& type);

    GameMemories Memories{};
    Sprite spritePath;
    std::string memoryStringID;
};

// The album of memories. A page stays covered until its moment has come.
class MemoriesUIScript : public AnimatedScreen {
public:
    static void Describe(Type<MemoriesUIScript>& type);
    static bool CheckingMemory(GameMemories memoryType);

    void OpenMenu() override;
    void NextButtonFunction() { TurnTo(_memoryPage + 1); }
    void PrevButtonFunction() { TurnTo(_memoryPage - 1); }

private:
    void TurnTo(int page);
    void ButtonChecker();
    void DisplayingMemories();

    std::vector<MemoriesList> memoriesList;
    Ref<Button> nextButton;
    Ref<Button> prevButton;
    Ref<Image> memoryImage;
    Ref<LanguageText> memoryDescription;
    Ref<SceneObject> lockedCanvas;
    int _memoryPage = 0;  // index of the page shown
};

}  // namespace pundo
