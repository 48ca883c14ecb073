#pragma once

#include <filesystem>

#include "engine/services/Gallery.h"

namespace pundo {

// Saves pictures as PNG files in the user's pictures folder, with a subfolder for each album.
class FolderGallery : public Gallery {
public:
    explicit FolderGallery(std::filesystem::path folder) : folder(std::move(folder)) {}

    void SavePicture(GalleryPicture picture, ServiceReply reply) override;

private:
    ServiceResult Write(const GalleryPicture& picture) const;

    std::filesystem::path folder;
};

}  // namespace pundo
