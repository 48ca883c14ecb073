#pragma once

#include <vector>

#include "game/framework/Singleton.h"
#include "game/quests/map/QuestMarkableIDEnum.h"

namespace pundo {

// A point that quest steps can lead the player to.
class QuestMarkableScript : public Component {
public:
    enum class QuestMarkableOnScreenIndicatorColorTypeEnum { MainQuest, SideQuest, Challenges, Custom, Tutorial };

    static void Describe(Type<QuestMarkableScript>& type);

    Color OnScreenIndicatorColor();

    QuestMarkableIDEnum markableIDEnum{};
    bool useOnScreenIndicator = true;
    Vec3 onScreenIndicatorOffsetPos{0};

private:
    using ColorType = QuestMarkableOnScreenIndicatorColorTypeEnum;

    ColorType onScreenIndicatorColorType = ColorType::Custom;
    Color onScreenIndicatorColor;
};

// The scene's points that belong to no story: those listed, and then those below it.
class QuestMarkableListScript : public SceneInstance<QuestMarkableListScript> {
public:
    static void Describe(Type<QuestMarkableListScript>& type);

    // The first active point with that id, if any.
    Ref<QuestMarkableScript> GetMarkablePos(QuestMarkableIDEnum id) const;

private:
    void OnCreate() override;

    std::vector<Ref<QuestMarkableScript>> markableTargetsList;
};

}  // namespace pundo
