/*
 * Fills one page of a paged window from its content: a single panel is shown by page type, then
 * the text and the picture go to every listed component, whichever panel is showing. The rest
 * tells the type system which fields the data may set.
 */
#include "game/ui/PopUpWindowContent.h"

#include "engine/ui/Image.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void PopUpWindowContent::Describe(Type<PopUpWindowContent>& type) {
    type.Field("contentStringID", &PopUpWindowContent::contentStringID).Names("text");
    type.Field("pageType", &PopUpWindowContent::pageType);
    type.Field("image", &PopUpWindowContent::image);
    type.Field("contentSubText", &PopUpWindowContent::contentSubText);
    type.Field("spritePath", &PopUpWindowContent::spritePath);
}

void PopUpWindowContentPerPlatform::Describe(Type<PopUpWindowContentPerPlatform>& type) {
    type.Field("allPagesNeedToBeSeenToClose", &PopUpWindowContentPerPlatform::allPagesNeedToBeSeenToClose);
    type.Field("pcPopUpContent", &PopUpWindowContentPerPlatform::pcPopUpContent);
    type.Field("mobilePopUpContent", &PopUpWindowContentPerPlatform::mobilePopUpContent);
}

void PopUpWindowPageScript::Describe(Type<PopUpWindowPageScript>& type) {
    type.Field("panels", &PopUpWindowPageScript::panels).Required();
    type.Field("texts", &PopUpWindowPageScript::texts);
    type.Field("images", &PopUpWindowPageScript::images);
}

void PopUpWindowPageScript::SetUI(const PopUpWindowContent& content) {
    SetAllActive(panels, false);
    // The enum's value is the index, so the panels must stand in the enum's order: TextandImage is
    // 2 and takes the third. A shorter list makes at() throw.
    panels.at(static_cast<int>(content.pageType))->SetActive(true);
    if (!content.contentStringID.empty()) {
        for (const auto& text : texts) text->SetStringIDText(content.contentStringID, content.contentSubText);
    }
    const Sprite picture = content.image ? content.image : Sprite(content.spritePath);
    // A text-only page ignores its picture, and without a picture the images keep the sprite they
    // had.
    if (content.pageType == PopUpWindowPageType::TextOnly || !picture) return;
    for (const auto& image : images) image->SetSprite(picture);
}

}  // namespace pundo
