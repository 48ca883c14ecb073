#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class Image;
class LanguageText;
class Text;

// One reward's card: on a loot box's strip, in its list of chances and on the pop-up of what was won.
class CaseItemBase : public Component {
public:
    static void Describe(Type<CaseItemBase>& type);

    virtual void Setup(Sprite icon, const std::string& nameTextID);
    virtual void Setup(Sprite icon, Sprite rarityIcon, const std::string& rarityTextID, const std::string& nameTextID);

    float ProbabilityInheritedFromGroup() const { return probability; }
    void SetProbabilityInheritedFromGroup(float percent);
    // Writes a chance on the card without changing the group's that it keeps.
    void ShowChance(float percent);

    Ref<Image> itemIcon;
    Ref<Image> itemRarity;
    Ref<LanguageText> rarityText;
    Ref<Text> itemNameText;
    Ref<Text> percentageText;

private:
    float probability = 0;  // percent
};

// A card that can show that a skin is owned already, with the skin's own icon in its corner.
class CaseSkinItem : public CaseItemBase {
public:
    static void Describe(Type<CaseSkinItem>& type);

    void Setup(bool owned);

    Ref<Image> cornerIconIMG;
    Ref<SceneObject> ownedObj;
};

struct RewardData;

// Fills a card for a reward: its name, its icon and its own chance in percent, and for a skin on a skin card its
// wearer, its own icon in the corner and, when asked, whether it is owned.
void SetUpRewardCard(const RewardData& reward, CaseItemBase& card, bool markOwned, float chance);

}  // namespace pundo
