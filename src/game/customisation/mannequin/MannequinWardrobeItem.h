#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/framework/localisation/Language.h"

namespace pundo {

class GenericInteractEventScript;
class Image;
class LanguageText;
class NPCIconData;
class PlayerSkinItem;
class Text;

// The label over a mannequin: whom the clothes are for, what they are and what they cost, or that they are bought.
class UIMannequin : public Component {
public:
    static void Describe(Type<UIMannequin>& type);

    Ref<Image> NPCIconIMG() const { return _npcIconIMG; }
    Ref<LanguageText> NPCNameTMP() const { return _npcNameTMP; }
    Ref<LanguageText> CostumeNameTMP() const { return _costumeNameTMP; }
    Ref<Text> CostumeCostTMP() const { return _costumeCostTMP; }
    Ref<SceneObject> PurchasedGO() const { return _purchasedGO; }
    Ref<SceneObject> LockedGroup() const { return _lockedGroup; }
    Ref<LanguageText> LockedDescTMP() const { return _lockedDescTMP; }

private:
    Ref<Image> _npcIconIMG;
    Ref<LanguageText> _npcNameTMP;
    Ref<LanguageText> _costumeNameTMP;
    Ref<Text> _costumeCostTMP;
    Ref<SceneObject> _purchasedGO;
    Ref<SceneObject> _lockedGroup;
    Ref<LanguageText> _lockedDescTMP;
};

// A dressed figure that sells one thing to wear. While the member of staff who would wear it is not hired, it says so
// and cannot be used.
class MannequinWardrobeItem : public Component {
public:
    static constexpr std::string_view UNLOCK_NPC_FIRST = "mannequin-unlock-npc-first";

    static void Describe(Type<MannequinWardrobeItem>& type);

    void Initialize();
    void UpdateUIAndCheckInteraction();
    void UpdateUI();
    bool IsStaffUnlocked() const;
    bool IsSkinUnlocked() const;
    void Event_PurchaseWardrobe();
    void UnlockWardrobe();
    void OnStaffUnlockedCallback(std::string staffID);
    void OnLanguageChanged(Language language);
    void SetInteractableEvent(bool isActive);

    Ref<PlayerSkinItem> CostumeData() const { return _costumeData; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    Ref<NPCIconData> npcData() const;

    Ref<GenericInteractEventScript> _interactEvent;
    Ref<UIMannequin> _uiMannequin;
    Ref<PlayerSkinItem> _costumeData;
    std::string _sfxPurchased = "Buy";
    bool subscribed = false;
};

}  // namespace pundo
