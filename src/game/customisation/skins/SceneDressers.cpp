/*
 * Puts the equipped skins on characters that stand in a scene, but not before the manager that
 * knows those skins has loaded. On the first frame a component hands its dressing method to that
 * manager's WaitUntilInitialize; the method then reads the equipped ids and passes them to the
 * skin applier. One component works for whichever kind of character it is set to, the other for
 * the player alone.
 */
#include "game/customisation/skins/SceneDressers.h"

#include "game/customers/presentation/NPCSkinManager.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/customisation/skins/PlayerSkinManager.h"

namespace pundo {

void EquipEquippedSkinItem::Describe(Type<EquipEquippedSkinItem>& type) {
    type.Field("_skinApplier", &EquipEquippedSkinItem::_skinApplier);
    type.Field("_skinModelType", &EquipEquippedSkinItem::_skinModelType);
    type.Operation("ChangeToEquippedSkin", &EquipEquippedSkinItem::ChangeToEquippedSkin);
}

void EquipEquippedSkinItem::OnFirstFrame() {
    const Callback<> dress(this, &EquipEquippedSkinItem::ChangeToEquippedSkin);
    if (_skinModelType == SkinModelTypeEnum::Player) {
        PlayerSkinManager::WaitUntilInitialize(dress);
    } else {
        NPCSkinManager::WaitUntilInitialize(dress);
    }
}

void EquipEquippedSkinItem::ChangeToEquippedSkin() {
    // Reads the manager's ids at the time of the call, so calling it again later dresses the
    // character in what is equipped by then.
    WardrobeSkinChanged(_skinModelType, "",
                        _skinModelType == SkinModelTypeEnum::Player
                            ? PlayerSkinManager::Instance()->GetEquippedSkinIds()
                            : NPCSkinManager::Instance()->GetEquippedSkinIds(_skinModelType));
}

void EquipEquippedSkinItem::WardrobeSkinChanged(SkinModelTypeEnum skinModelType, const std::string& equippedSkinColorID,
                                                const std::vector<std::string>& listEquippedSkinID) {
    if (!_skinApplier) return;
    _skinApplier->InstantiateEquippedSkin(skinModelType, equippedSkinColorID, listEquippedSkinID);
    _skinApplier->MatchParentLayer();
    // The cast gives null for another kind of applier, so only a Teruk one has its expression
    // reset.
    if (const auto teruk = _skinApplier.As<TerukSkinApplier>()) teruk->SetExpression(TerukSkinApplier::kNoExpression);
}

void TimelinePlayerSkinApplier::Describe(Type<TimelinePlayerSkinApplier>& type) {
    type.Field("skinApplier", &TimelinePlayerSkinApplier::skinApplier);
}

void TimelinePlayerSkinApplier::OnFirstFrame() {
    // Dress uses the applier without checking it, so without one it must not be registered at all.
    if (skinApplier) PlayerSkinManager::WaitUntilInitialize({this, &TimelinePlayerSkinApplier::Dress});
}

void TimelinePlayerSkinApplier::Dress() {
    const Ref<PlayerSkinManager> wardrobe = PlayerSkinManager::Instance();
    skinApplier->InstantiateEquippedSkin(SkinModelTypeEnum::Player, wardrobe->EquippedSkinColorID(),
                                         wardrobe->GetEquippedSkinIds());
    skinApplier->MatchParentLayer();
}

}  // namespace pundo
