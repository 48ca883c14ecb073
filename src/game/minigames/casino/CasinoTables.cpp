#include "game/minigames/casino/CasinoTables.h"

#include "engine/data/Type.h"
#include "engine/ui/Text.h"
#include "game/framework/GameManager.h"
#include "game/player/PlayerScript.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

void CasinoTables::OpenTable(const Ref<SceneObject>& sign, const Ref<SceneObject>& camera) {
    if (sign) sign->SetActive(false);
    if (const auto player = PlayerScript::Existing()) player->SetDialogueCam(true);
    camera->SetActive(true);
}

void CasinoTables::CloseTable(const Ref<SceneObject>& sign, const Ref<SceneObject>& camera) {
    if (const auto player = PlayerScript::Existing()) player->SetDialogueCam(false);
    camera->SetActive(false);
    if (sign) sign->SetActive(true);
}

void CasinoTables::Fade(Callback<> whenBlack) {
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = std::move(whenBlack),
                                                  .fadeInType = Ease::InSine,
                                                  .fadeOutType = Ease::OutSine,
                                                  .fadeInDur = 0.2f,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 0.2f});
}

}  // namespace pundo

namespace pundo {

void TableMoneyText::Describe(Type<TableMoneyText>& type) {
    type.Field("text", &TableMoneyText::text).Required();
}

void TableMoneyText::OnEnable() {
    const auto money = GameManager::Instance();
    money->OnLpChange.RemoveOwner(this);
    money->OnLpChange.Add(this, [this](float) { Show(); });
    Show();
}

void TableMoneyText::OnDisable() {
    if (const auto money = GameManager::Existing()) money->OnLpChange.RemoveOwner(this);
}

void TableMoneyText::Show() {
    text->SetText(GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp));
}

}  // namespace pundo
