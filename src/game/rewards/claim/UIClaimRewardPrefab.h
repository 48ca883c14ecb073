#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/rewards/RewardData.h"

namespace pundo {

class Image;
class Text;
class LanguageText;

// One card of the claim screen.
class UIClaimRewardPrefab : public Component {
public:
    static void Describe(Type<UIClaimRewardPrefab>& type);

    // Cards are reused, so this sets every part.
    void SetReward(const RewardData& reward);

private:
    using Particles = std::vector<Ref<SceneObject>>;

    // A kind without an amount shows the reward's own name.
    struct Look {
        Color color;
        const Particles& particles;
        bool hasAmount = false;
        const char* nameID = nullptr;
    };

    Look LookOf(RewardTypeEnum kind) const;

    Ref<Image> itemImage;
    Ref<LanguageText> itemText;
    Ref<Text> valueText;
    Particles particleItem, particleLP, particleCrystal, particleXP, particleMaterial;
    Color lpBgColor, crystalBgColor, xpBgColor, itemBgColor, ticketBgColor, materialBgColor;
};

}  // namespace pundo
