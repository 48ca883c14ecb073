/*
 * Encodes a picture as PNG in memory, then writes it under a free name in its album's folder. The
 * pixels are checked and encoded before the disk is touched, so a bad picture leaves no empty
 * album behind.
 */
#include "engine/services/local/FolderGallery.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <algorithm>

#include "engine/services/storage/DurableFile.h"

namespace pundo {

namespace {

constexpr int kChannels = 4;

// Keeps a name from leading out of its folder.
std::string AsFileName(std::string name) {
    // "a/b" becomes "a_b", ".." becomes "_.." and an empty name becomes "_", so the result is one
    // visible entry of the folder.
    std::ranges::replace(name, '/', '_');
    return name.empty() || name.starts_with('.') ? "_" + name : name;
}

// Empty when the pixels do not fit the size.
std::string EncodePng(const GalleryPicture& picture) {
    std::string png;
    if (picture.width <= 0 || picture.height <= 0) return png;
    // The product is computed in ptrdiff_t because an int could overflow. A picture of 2 by 3
    // needs 2 * 3 * 4 = 24 values.
    if (std::ssize(picture.pixels) != std::ptrdiff_t{picture.width} * picture.height * kChannels) return png;

    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &png, picture.width, picture.height, kChannels, picture.pixels.data(), 0);
    return png;
}

}  // namespace

void FolderGallery::SavePicture(GalleryPicture picture, ServiceReply reply) {
    Request([this, picture = std::move(picture)] { return Write(picture); }, std::move(reply));
}

ServiceResult FolderGallery::Write(const GalleryPicture& picture) const {
    const std::string png = EncodePng(picture);
    if (png.empty()) return {"the picture cannot be encoded"};

    const auto album = folder / AsFileName(picture.album);
    std::error_code error;
    std::filesystem::create_directories(album, error);
    if (error) return {fmt::format("cannot make {}: {}", album.string(), error.message())};

    const std::string name = AsFileName(picture.name);
    auto path = album / (name + ".png");
    // A second "cat" becomes "cat (2).png", a third "cat (3).png". When the check itself fails,
    // exists returns false and the search ends.
    for (int copy = 2; std::filesystem::exists(path, error); ++copy) {
        path = album / fmt::format("{} ({}).png", name, copy);
    }
    return DurableFile(path).Write(png);
}

}  // namespace pundo
