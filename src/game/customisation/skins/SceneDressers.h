#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/customisation/skins/SkinModelTypeEnum.h"

namespace pundo {

class PlayerSkinApplier;

// Dresses a character that stands in a scene in what its kind is wearing at present.
class EquipEquippedSkinItem : public Component {
public:
    static void Describe(Type<EquipEquippedSkinItem>& type);

    void ChangeToEquippedSkin();
    virtual void WardrobeSkinChanged(SkinModelTypeEnum skinModelType, const std::string& equippedSkinColorID,
                                     const std::vector<std::string>& listEquippedSkinID);

private:
    void OnFirstFrame() override;

    Ref<PlayerSkinApplier> _skinApplier;
    SkinModelTypeEnum _skinModelType = SkinModelTypeEnum::Player;
};

// Dresses the player's double in a cutscene, skin colour included.
class TimelinePlayerSkinApplier : public Component {
public:
    static void Describe(Type<TimelinePlayerSkinApplier>& type);

private:
    void OnFirstFrame() override;
    void Dress();

    Ref<PlayerSkinApplier> skinApplier;
};

}  // namespace pundo
