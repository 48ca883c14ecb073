/*
 * Declares the selectable entry for a quest chain and a variant with a bar. Filling, refreshing
 * and clicking are virtual, so a variant changes those steps and shares the state queries.
 */
#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Button;
class Image;
class LanguageText;
class QuestJournal;
class QuestNPCHolder;
class Slider;

// A chain's entry in the journal.
class QuestChainCard : public Component {
public:
    static void Describe(Type<QuestChainCard>& type);

    virtual void Init(Ref<QuestNPCHolder> holder, Ref<QuestJournal> journal);
    // An override should call the base version, which alone can reach the private lock, name and
    // completion widgets.
    virtual void RefreshCard();
    virtual void OnBtnClicked();
    void SetSelectedIndicator(Ref<QuestNPCHolder> selected);

    bool IsFirstQuestAvailable() const;
    bool IsQuestChainCompleted() const;
    bool IsQuestChainActive() const;
    bool IsFirstQuestLevelRequirementMet() const;

protected:
    // Both are set by Init and are protected because derived entries use them when refreshing and
    // handling clicks.
    Ref<QuestNPCHolder> questNpcHolder;
    Ref<QuestJournal> questJournal;

private:
    Ref<Image> questChainIcon;
    Ref<LanguageText> questChainName;
    Ref<SceneObject> iconNamePanel;
    Ref<Button> selectBtn;
    Ref<SceneObject> selectedIndicator;
    Ref<SceneObject> levelLockedPanel;
    Ref<LanguageText> levelLockedText;
    Ref<SceneObject> chainCompletedPanel;
};

// The entry of a character whom the player can befriend.
class RelationshipQuestChainCard : public QuestChainCard {
public:
    static void Describe(Type<RelationshipQuestChainCard>& type);

    void RefreshCard() override;
    void OnBtnClicked() override;

private:
    Ref<Slider> friendshipBar;
};

}  // namespace pundo
