#pragma once

#include <string>
#include <vector>

#include "game/devices/phone/PhoneApp.h"
#include "game/devices/phone/redeem/CouponCodeRewards.h"

namespace pundo {

class Image;
class LanguageText;
class OpenClosePopUp;
struct RandomizedRedeemCodeSaveData;
class Text;
class TextField;

// The app in which a typed code gives its coupon's rewards, once for each saved game.
class RedeemCodeScript : public PhoneApp {
public:
    static void Describe(Type<RedeemCodeScript>& type);

    std::vector<RandomizedRedeemCodeSaveData> Save() const;
    // Draws the codes that the saved game lacks.
    void Load(const std::vector<RandomizedRedeemCodeSaveData>& saved);
    // Empty for a fixed coupon and for an unknown one.
    std::string GetRandomizedRedeemCode(std::string_view couponID) const;

    // Refused during the tutorial.
    void OpenMenu() override;
    void BackBtnPressed() override;
    void OnClickSubmitCode();
    void ShowFailResult(const std::string& textID);
    void ShowSuccessResult(const std::string& text, const Sprite& icon);

private:
    const CouponCodeRewards* FindCoupon(const std::string& code) const;
    void Grant(const CouponCodeRewards& coupon);

    Ref<TextField> inputCode;
    std::vector<CouponCodeRewards> rewards;
    Ref<OpenClosePopUp> resultPanel;  // for failures
    Ref<LanguageText> resultDesc;
    Ref<OpenClosePopUp> successResultPanel;
    Ref<Text> successText;
    Ref<Image> successIcon;
};

// A text in the world that shows the code drawn for a coupon.
class DisplayRedeemCodeScript : public Component {
public:
    static void Describe(Type<DisplayRedeemCodeScript>& type);

private:
    void OnFirstFrame() override;
    void ShowCode();

    std::string redeemCodeID;
    Ref<Text> text;
};

}  // namespace pundo
