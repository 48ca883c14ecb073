#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pundo {

// One pixel or vertex colour: red, green, blue and alpha, 0..255.
using Rgba8 = glm::u8vec4;

// A rectangle of pixels in main memory. Row 0 is the bottom one.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Rgba8 fill = Rgba8(0))
        : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

    Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Rgba8& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    std::vector<uint8_t> EncodePng() const;
    // Makes the folder when it is missing; throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 size{0};
    std::vector<Rgba8> pixels;
};

// A picture that can be drawn, with premultiplied alpha and (0, 0) at its bottom left. Making one needs no
// graphics device: it reaches the device, or is rendered, only when something really draws it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Source { Pixels, Camera, Template };

    struct Options {
        bool mipmaps = false;
        bool repeat = false;
    };

    static std::shared_ptr<Texture> FromPixels(Bitmap pixels, Options options);
    static std::shared_ptr<Texture> FromPixels(Bitmap pixels) { return FromPixels(std::move(pixels), {}); }
    // A texture for `Camera::target`.
    static std::shared_ptr<Texture> ForCamera(glm::ivec2 size);
    // A picture of a template's models. Ask `Graphics::Picture` for it, which makes each only once.
    static std::shared_ptr<Texture> OfTemplate(std::string path, glm::ivec2 size);

    // Overwrites a rectangle of a pixel texture; `pixels` holds its rows from the bottom up.
    void Update(glm::ivec2 corner, glm::ivec2 extent, std::span<const Rgba8> pixels);

    Source GetSource() const { return source; }
    glm::ivec2 Size() const { return bitmap.size; }
    const Options& GetOptions() const { return options; }
    // Holds no pixels unless the source is `Pixels`; see `Graphics::ReadBack`.
    const Bitmap& Pixels() const { return bitmap; }
    // The rows [x, y) written since the last call, which the renderer uploads.
    glm::ivec2 TakeChangedRows();

    std::string name;  // for a template's picture, the template's path

private:
    Texture(Source source, Bitmap bitmap, Options options);

    Source source;
    Bitmap bitmap;
    Options options;
    glm::ivec2 changedRows{0};
};

}  // namespace pundo
