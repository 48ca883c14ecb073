#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/localisation/SubstituteText.h"

namespace pundo {

class Image;
class LanguageText;

enum class PopUpWindowTypeEnum { Notice, Alert, Success, Tutorial };
enum class PopUpWindowPageType { TextOnly, ImageOnly, TextandImage };

// One page of the paged window.
struct PopUpWindowContent {
    static void Describe(Type<PopUpWindowContent>& type);

    PopUpWindowPageType pageType = PopUpWindowPageType::TextOnly;
    std::string contentStringID;
    Substitutions contentSubText;
    Sprite image;
    std::string spritePath;  // names the sprite when there is no image
};

// The pages of a window for each platform. The game shows the mobile ones everywhere.
struct PopUpWindowContentPerPlatform {
    static void Describe(Type<PopUpWindowContentPerPlatform>& type);

    const std::vector<PopUpWindowContent>& PopUpContent() const { return mobilePopUpContent; }

    bool allPagesNeedToBeSeenToClose = false;
    std::vector<PopUpWindowContent> pcPopUpContent;
    std::vector<PopUpWindowContent> mobilePopUpContent;
};

// A place for one page in the paged window, with a panel for each type of page.
class PopUpWindowPageScript : public Component {
public:
    static void Describe(Type<PopUpWindowPageScript>& type);

    void SetUI(const PopUpWindowContent& content);

private:
    std::vector<Ref<SceneObject>> panels;  // by PopUpWindowPageType
    std::vector<Ref<LanguageText>> texts;
    std::vector<Ref<Image>> images;
};

}  // namespace pundo
