/*
 * Keeps a texture's pixels in main memory and writes bitmaps as PNG. The three factories set the
 * source: pixel textures hold real data, while camera and template textures hold only a size.
 * Update writes into the pixels and widens a range of changed rows, which TakeChangedRows hands
 * over and empties.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace pundo {

std::vector<uint8_t> Bitmap::EncodePng() const {
    std::vector<uint8_t> png;
    // Without pixels there is no last row to point at below. SavePng turns the empty result into
    // an error.
    if (pixels.empty()) return png;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // vector through `context`.
    auto append = [](void* context, void* data, int length) {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
        const auto* first = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + length);
    };
    // A PNG starts with its top row, hence the negative stride.
    stbi_write_png_to_func(append, &png, size.x, size.y, 4, &At(0, size.y - 1), -size.x * 4);
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::vector<uint8_t> png = EncodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so that a late failure shows in the stream's state
    // before it is tested.
    stream.close();
    if (png.empty() || !stream) throw std::runtime_error("Cannot write the picture " + file.string());
}

Texture::Texture(Source source, Bitmap bitmap, Options options)
    : source(source), bitmap(std::move(bitmap)), options(options) {}

std::shared_ptr<Texture> Texture::FromPixels(Bitmap pixels, Options options) {
    return std::shared_ptr<Texture>(new Texture(Source::Pixels, std::move(pixels), options));
}

std::shared_ptr<Texture> Texture::ForCamera(glm::ivec2 size) {
    std::shared_ptr<Texture> texture(new Texture(Source::Camera, {}, {}));
    // Each side is at least one pixel, whatever was asked for.
    texture->bitmap.size = glm::max(size, 1);
    return texture;
}

std::shared_ptr<Texture> Texture::OfTemplate(std::string path, glm::ivec2 size) {
    std::shared_ptr<Texture> texture(new Texture(Source::Template, {}, {.mipmaps = true}));
    texture->bitmap.size = glm::max(size, 1);
    texture->name = std::move(path);
    return texture;
}

void Texture::Update(glm::ivec2 corner, glm::ivec2 extent, std::span<const Rgba8> pixels) {
    // An empty rectangle is accepted even where its corner lies outside.
    if (extent.x <= 0 || extent.y <= 0) return;
    const glm::ivec2 end = corner + extent;
    if (source != Source::Pixels || corner.x < 0 || corner.y < 0 || end.x > bitmap.size.x || end.y > bitmap.size.y ||
        pixels.size() < static_cast<size_t>(extent.x) * extent.y) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    for (int row = 0; row < extent.y; ++row) {
        std::copy_n(&pixels[static_cast<size_t>(row) * extent.x], extent.x, &bitmap.At(corner.x, corner.y + row));
    }
    // One range covers all writes: rows [2, 5) and then [8, 10) give [2, 10). An empty range must
    // not take part in the minimum, or its 0 would pull the start down to the bottom row.
    const bool clean = changedRows.x == changedRows.y;
    changedRows = {clean ? corner.y : std::min(changedRows.x, corner.y), std::max(changedRows.y, end.y)};
}

glm::ivec2 Texture::TakeChangedRows() {
    return std::exchange(changedRows, glm::ivec2(0));
}

}  // namespace pundo
