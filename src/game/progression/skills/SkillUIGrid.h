#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Image;
class LanguageText;
class Rect;
class SkillData;
class SkillUIGrid;
class SkillUIScreen;
class Text;

// The line from a node to one that follows it.
struct SkillConnectorLine {
    static void Describe(Type<SkillConnectorLine>& type);

    Ref<Rect> line;  // sits where the line starts; its three children are the line's pieces
    Ref<SkillUIGrid> target;
};

// One node of the skill tree.
class SkillUIGrid : public Component {
public:
    static void Describe(Type<SkillUIGrid>& type);

    void Init(Ref<SkillUIScreen> owner);
    void RefreshUI();
    void SetSelected(bool selected) { selectedBorder->SetActive(selected); }
    void OnClick();

    Ref<SkillData> skill;

private:
    void OnFirstFrame() override;
    static void Draw(const SkillConnectorLine& connector);

    Ref<Image> icon;
    Ref<Text> levelText;
    Ref<SceneObject> pricePanel;
    Ref<Image> priceIcon;
    Ref<Text> priceText;
    Ref<SceneObject> rankLockedPanel;
    Ref<LanguageText> minLevelText;
    Ref<SceneObject> prevSkillLockedPanel;
    Ref<SceneObject> boughtIndicator;
    Ref<SceneObject> selectedBorder;
    Ref<Rect> prevSkillLineConnectPoint;
    std::vector<SkillConnectorLine> lines;
    Ref<SkillUIScreen> screen;
};

}  // namespace pundo
