/*
 * Keeps one device copy of each texture, made when it is first asked for and brought up to date,
 * from the rows that changed, at each later request. Entries hold their source weakly, so a
 * texture that has gone is only noticed by the next `Get` for its address or by `DropUnused`. The
 * constructor paints the patterns and clouds once.
 */
#include "engine/render/gl/TextureStore.h"

namespace pundo {

namespace {

constexpr int kCloudPixels = 256;

// Red is the density; green is the same a little aside, from which the shader lights one edge.
Bitmap PaintClouds() {
    Bitmap bitmap(glm::ivec2{kCloudPixels});
    for (int y = 0; y < kCloudPixels; ++y) {
        for (int x = 0; x < kCloudPixels; ++x) {
            // Only the denser part makes clouds, so it gets all the bits.
            const float noise = TiledNoise(Vec2(x, y) / float{kCloudPixels}, {8, 8}, 4);
            const auto density = static_cast<uint8_t>(255 * InverseLerp(0.4f, 0.8f, noise));
            bitmap.At(x, y).r = density;
            // The shift wraps round, so the green tiles as the red does: pixel (255, 254) writes
            // its green to (1, 1).
            bitmap.At((x + 2) % kCloudPixels, (y + 3) % kCloudPixels).g = density;
        }
    }
    return bitmap;
}

void BindPatterns(GLuint name) {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(TextureUnit::Patterns));
    glBindTexture(GL_TEXTURE_2D_ARRAY, name);
}

}  // namespace

TextureStore::Entry::Entry(Texture& source)
    : owner(source.weak_from_this()),
      texture(source.Size(), source.Pixels().pixels.empty() ? nullptr : source.Pixels().pixels.data(),
              source.GetOptions()) {
    // The constructor has just uploaded every row, so the pending ones are dropped here, or `Get`
    // would send them again.
    source.TakeChangedRows();
}

TextureStore::TextureStore() : clouds(glm::ivec2(kCloudPixels), PaintClouds().pixels.data(), {.repeat = true}) {
    std::vector<Rgba8> layers;
    for (int layer = 0; layer < kPatternCount; ++layer) {
        const Bitmap bitmap = PaintPattern(static_cast<Pattern>(layer));
        layers.insert(layers.end(), bitmap.pixels.begin(), bitmap.pixels.end());
    }
    BindPatterns(patterns);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kPatternPixels, kPatternPixels, kPatternCount, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, layers.data());
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    glSamplerParameteri(modelSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

TextureStore::Entry& TextureStore::Get(Texture& texture) {
    // A new texture may have the address of one that has gone.
    if (const auto old = entries.find(&texture); old != entries.end() && old->second.owner.expired()) {
        entries.erase(old);
    }
    // Builds an entry only if there is none. References to entries outlast later insertions, but
    // not the erasing of that entry.
    Entry& entry = entries.try_emplace(&texture, texture).first->second;
    entry.texture.UploadRows(texture.Pixels(), texture.TakeChangedRows());
    return entry;
}

void TextureStore::DropUnused() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.owner.expired(); });
}

void TextureStore::SetHalfResolution(bool half) {
    if (std::exchange(halfResolution, half) == half) return;
    BindPatterns(patterns);
    // Leaves out the full-sized level of the patterns. Pictures get the same through the sampler,
    // so that their other uses stay sharp.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BASE_LEVEL, half ? 1 : 0);
    glSamplerParameterf(modelSampler, GL_TEXTURE_MIN_LOD, half ? 1 : 0);
}

void TextureStore::Bind(Texture& texture, TextureUnit unit) {
    Get(texture).texture.Bind(unit);
}

void TextureStore::BindForModel(Texture& texture) {
    Bind(texture, TextureUnit::Picture);
    // The sampler overrides the texture's own filter, and needs mipmaps to read from.
    if (texture.GetOptions().mipmaps) glBindSampler(static_cast<GLuint>(TextureUnit::Picture), modelSampler);
}

void TextureStore::BindClouds() const {
    clouds.Bind(TextureUnit::Picture);
}

}  // namespace pundo
