/*
 * Redeems typed codes against the configured coupons and keeps the randomly drawn codes in the
 * saved game. Loading restores or draws those codes, and gathering hands them back for saving. A
 * submitted code passes the redeemed, known and bag checks before its rewards are granted. The
 * saved game remembers a redeemed coupon by its id, whichever code was typed, so the ids must stay
 * stable between saves. The display component reads a drawn code back through the player's phone.
 */
#include "game/devices/phone/redeem/RedeemCodeScript.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/TextField.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/quests/Quests.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

// Text ids for ShowFailResult, which sets them on resultDesc.
constexpr const char* FAIL_INVALID = "redeem_fail_reason_1";
constexpr const char* FAIL_SAME = "redeem_fail_reason_2";
constexpr const char* FAIL_INVENTORY_FULL = "redeem_fail_reason_3";

}  // namespace

void RedeemCodeScript::Describe(Type<RedeemCodeScript>& type) {
    using Self = RedeemCodeScript;
    type.Base<AnimatedScreen>();
    type.Field("inputCode", &Self::inputCode).Required();
    type.Field("rewards", &Self::rewards);
    type.Field("resultPanel", &Self::resultPanel).Required();
    type.Field("resultDesc", &Self::resultDesc).Required();
    type.Field("successResultPanel", &Self::successResultPanel).Required();
    type.Field("successText", &Self::successText).Required();
    type.Field("successIcon", &Self::successIcon).Required();
    type.Operation("OnClickSubmitCode", &Self::OnClickSubmitCode);
}

std::vector<RandomizedRedeemCodeSaveData> RedeemCodeScript::Save() const {
    std::vector<RandomizedRedeemCodeSaveData> records;
    for (const CouponCodeRewards& coupon : rewards) {
        // A fixed coupon has no drawn code and leaves no record. Its code is its id, which needs
        // no saving.
        if (!coupon.randomizedCode.empty()) records.push_back({coupon.obscuredRewardId, coupon.randomizedCode});
    }
    return records;
}

void RedeemCodeScript::Load(const std::vector<RandomizedRedeemCodeSaveData>& saved) {
    for (CouponCodeRewards& coupon : rewards) {
        if (!coupon.isRedeemCodeRandomized) continue;
        // A saved code wins over a new draw, so a code the player has already seen keeps working.
        // A coupon added since the save has no record and gets its first code here.
        if (const auto* record = FindBy(saved, &RandomizedRedeemCodeSaveData::rewardID, coupon.obscuredRewardId)) {
            coupon.randomizedCode = record->randomizedRedeemCode;
        } else {
            coupon.RandomizeCode();
        }
    }
}

std::string RedeemCodeScript::GetRandomizedRedeemCode(std::string_view couponID) const {
    // The id alone is not enough: a coupon without a drawn code counts as not found.
    const auto* found = FindIf(rewards, [&](const CouponCodeRewards& coupon) {
        return coupon.obscuredRewardId == couponID && !coupon.randomizedCode.empty();
    });
    return found ? found->randomizedCode : "";
}

void RedeemCodeScript::OpenMenu() {
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    PhoneApp::OpenMenu();
    inputCode->SetText("");
}

void RedeemCodeScript::BackBtnPressed() {
    // An open result pop-up takes the back button first and the app stays open. The next press,
    // with both pop-ups closed, closes the app.
    for (const auto& popUp : {resultPanel, successResultPanel}) {
        if (popUp->Object()->IsActiveSelf()) return popUp->CloseMenu();
    }
    CloseMenu();
}

void RedeemCodeScript::OnClickSubmitCode() {
    const std::string code = inputCode->GetText();
    // An empty code must stop here. FindCoupon would otherwise match it to the first coupon whose
    // randomizedCode is still empty, which is the state of a fixed coupon.
    if (!GameManager::HasInstance() || code.empty()) return;

    const auto save = OfflineDataManager::Instance();
    // Catches an id that was already redeemed. This runs before the lookup, so the id of a
    // redeemed coupon with a drawn code is reported as used, while the same id before redemption
    // is reported as invalid.
    if (save->IsRedeemCodeRewardIdExists(code)) return ShowFailResult(FAIL_SAME);
    const CouponCodeRewards* coupon = FindCoupon(code);
    if (!coupon) return ShowFailResult(FAIL_INVALID);
    // A drawn code is not what the save stores, so its coupon has to be found before its id can be
    // checked.
    if (save->IsRedeemCodeRewardIdExists(coupon->obscuredRewardId)) return ShowFailResult(FAIL_SAME);
    // The bag is checked before anything is granted. A refusal here leaves the coupon unredeemed,
    // and the player can make room and submit the code again.
    if (InventoryManager::Instance()->CheckInventoryIsFull(InventoryTypeEnum::GlobalBag, coupon->ItemCount()))
        return ShowFailResult(FAIL_INVENTORY_FULL);

    VelmarindoAdsManager::Instance()->ShowInterstitial(AdType::InterstitialGeneral);
    Grant(*coupon);
    PlaySFX("Claim Reward HP");
    inputCode->SetText("");
}

// The id of a coupon with a drawn code does not redeem it.
const CouponCodeRewards* RedeemCodeScript::FindCoupon(const std::string& code) const {
    // An id match settles the search. A coupon with a drawn code gives null here instead of going
    // on to compare drawn codes.
    if (const auto* named = FindBy(rewards, &CouponCodeRewards::obscuredRewardId, code))
        return named->isRedeemCodeRandomized ? nullptr : named;
    return FindBy(rewards, &CouponCodeRewards::randomizedCode, code);
}

void RedeemCodeScript::Grant(const CouponCodeRewards& coupon) {
    const auto save = OfflineDataManager::Instance();
    // The id is recorded rather than the typed code, because both checks in OnClickSubmitCode
    // compare ids.
    save->redeemedCodesList.push_back(coupon.obscuredRewardId);
    for (const RewardData& reward : coupon.rewardsMobile) reward.ReceiveReward();
    SmartphoneUIScript::OfPlayer()->OpenClaimRewardScreen(coupon.rewardsMobile);
    PlaySFX("Special Code Success");
    // Saving comes last, after the id is on the list and the rewards are handed out. Saving
    // earlier could store one without the other.
    save->SaveAllData({.toCloud = true});
}

void RedeemCodeScript::ShowFailResult(const std::string& textID) {
    resultPanel->OpenMenu();
    resultDesc->SetStringID(textID);
    PlaySFX("Fail");
}

// Takes finished text, where ShowFailResult takes a text id.
void RedeemCodeScript::ShowSuccessResult(const std::string& text, const Sprite& icon) {
    successResultPanel->OpenMenu();
    successText->SetText(text);
    successIcon->SetSprite(icon);
    PlaySFX("Special Code Success");
}

void DisplayRedeemCodeScript::Describe(Type<DisplayRedeemCodeScript>& type) {
    type.Field("redeemCodeID", &DisplayRedeemCodeScript::redeemCodeID).Required();
    type.Field("text", &DisplayRedeemCodeScript::text).Required();
}

void DisplayRedeemCodeScript::OnFirstFrame() {
    // The code is read through the player's phone, so the lookup waits for the game manager to be
    // initialised. The text is set once and does not follow a later change of the code.
    GameManager::WaitUntilInitialize({this, &DisplayRedeemCodeScript::ShowCode});
}

void DisplayRedeemCodeScript::ShowCode() {
    text->SetText(SmartphoneUIScript::OfPlayer()->redeemCodePanel->GetRandomizedRedeemCode(redeemCodeID));
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "redeem-codes",
    .load =
        [](OfflineDataManager& save) {
            if (const auto phone = SmartphoneUIScript::OfPlayer())
                phone->redeemCodePanel->Load(save.randomizedRedeemCodesList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a phone the list keeps what it held, so the codes from the last load are not
            // replaced by an empty list.
            if (const auto phone = SmartphoneUIScript::OfPlayer())
                save.randomizedRedeemCodesList = phone->redeemCodePanel->Save();
        },
});

}  // namespace

}  // namespace pundo
