/*
 * Forwards calls wired up in data to the parts of the game that do the work. UtilityFunctions
 * passes ids to the notices and the audio manager, ImageChangeColor changes one image, and
 * OpenUrlScript hands its link to the web service. The Describe methods publish the operations
 * that events can name.
 */
#include "game/framework/components/WiredActions.h"

#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/ObtainLeftNotifierScript.h"
#include "game/ui/notices/PopupTextManager.h"

namespace pundo {

void UtilityFunctions::Describe(Type<UtilityFunctions>& type) {
    type.Operation("ShowLeftPopUp", &UtilityFunctions::ShowLeftPopUp);
    type.Operation("ShowTopPopUp", &UtilityFunctions::ShowTopPopUp);
    type.Operation("PlaySFX", &UtilityFunctions::PlaySFX);
}

void UtilityFunctions::ShowLeftPopUp(const std::string& stringID) {
    // The left notice goes straight to the popup that the manager holds, so both must exist by the
    // time an event fires.
    PopupTextManager::Instance()->leftPopup->AddNotify(LeftNotifyData{stringID});
}

void UtilityFunctions::ShowTopPopUp(const std::string& stringID) {
    Notify(stringID);
}

void UtilityFunctions::PlaySFX(const std::string& audioID) {
    AudioManager::Instance()->PlaySFX(audioID);
}

void ImageChangeColor::Describe(Type<ImageChangeColor>& type) {
    type.Field("image", &ImageChangeColor::_image);
    type.Operation("SetColor", &ImageChangeColor::SetColor);
    type.Operation("SetAlpha", &ImageChangeColor::SetAlpha);
}

// Looks the image up at first use and keeps it, so one set in the data takes precedence. With none
// set, the object must have an Image, because the result is dereferenced.
Image& ImageChangeColor::GetImage() {
    if (!_image) _image = Get<Image>();
    return *_image;
}

void ImageChangeColor::SetColor(const std::string& hexacode) {
    // "FF0000" is parsed as "#FF0000". The image is looked up only once the text has proved to be
    // a colour.
    if (const std::optional<Color> color = Color::FromHex("#" + hexacode)) GetImage().SetColor(*color);
}

void ImageChangeColor::SetAlpha(float val) {
    // Values outside 0 to 1 are brought to the nearer end: 1.5 becomes 1.
    GetImage().SetAlpha(Clamp01(val));
}

void OpenUrlScript::Describe(Type<OpenUrlScript>& type) {
    type.Field("link", &OpenUrlScript::link).Required();
    type.Operation("OpenUrl", &OpenUrlScript::OpenUrl);
}

void OpenUrlScript::OpenUrl() {
    const ServiceResult result = Services::Web().OpenLink(link);
    if (!result) Log::Warning("Could not open {}: {}", link, result.error);
}

}  // namespace pundo
