#pragma once

#include <string>

#include "engine/scene/Component.h"

// Components that only offer operations for events and buttons to call.
namespace pundo {

class Image;

// Notices and sounds by id.
class UtilityFunctions : public Component {
public:
    static void Describe(Type<UtilityFunctions>& type);

    void ShowLeftPopUp(const std::string& stringID);
    void ShowTopPopUp(const std::string& stringID);
    void PlaySFX(const std::string& audioID);
};

// Recolours an image, by default the one on its own object.
class ImageChangeColor : public Component {
public:
    static void Describe(Type<ImageChangeColor>& type);

    // "FF0000", without the "#". Anything that is no colour changes nothing.
    void SetColor(const std::string& hexacode);
    void SetAlpha(float val);

private:
    Image& GetImage();

    Ref<Image> _image;
};

// Opens a link in the player's browser.
class OpenUrlScript : public Component {
public:
    static void Describe(Type<OpenUrlScript>& type);

    void OpenUrl();

private:
    std::string link;
};

}  // namespace pundo
