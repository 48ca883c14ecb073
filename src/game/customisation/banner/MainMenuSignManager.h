#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace pundo {

class Text;

// Dresses the banner in the main menu's backdrop from the saved game: the name, its colour, its layout and the
// stickers that are on it.
class MainMenuSignManager : public Component {
public:
    static void Describe(Type<MainMenuSignManager>& type);

    void LoadBannerContent();
    // An empty name leaves the layout as it is.
    void ApplyBannerText(const std::string& name, const std::string& color, float scaleInput, float x, float y,
                         float z);
    void AdjustWorldBannerTextPosition(float x, float y);
    void AdjustTextScale(float scaleInput);

private:
    void OnFirstFrame() override;
    Routine WaitForSave();

    Ref<Text> _bannerText;
    Vec3 _defaultTextScale{5.5f};
    Vec3 _minTextScale{3};
    Vec3 _maxTextScale{8};
};

}  // namespace pundo
