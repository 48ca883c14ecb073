#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace pundo {

struct GalleryPicture {
    std::string album;
    std::string name;  // without an extension
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;    // red, green, blue, alpha; the top row first
    std::string mimeType = "image/png";  // how the gallery files it; the local one always writes a PNG
};

// The player's collection of pictures.
class Gallery : public Service {
public:
    virtual void SavePicture(GalleryPicture picture, ServiceReply reply) = 0;
};

}  // namespace pundo
