#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/gl/GlObjects.h"

namespace pundo {

// The device's copy of each texture that has been drawn, and the built-in ones.
class TextureStore {
public:
    struct Entry {
        explicit Entry(Texture& source);

        std::weak_ptr<Texture> owner;
        GlTexture texture;
        std::optional<GlFramebuffer> framebuffer;  // while it is being drawn into
        int drawnPass = -1;                        // -1 until it has been
        float drawnTime = 0;                       // real seconds
    };

    TextureStore();

    // Uploads what has changed.
    Entry& Get(Texture& texture);
    void DropUnused();

    void SetHalfResolution(bool half);
    // Binds a picture for use on a model, where it repeats and follows the resolution setting.
    void BindForModel(Texture& texture);
    void Bind(Texture& texture, TextureUnit unit);
    void BindClouds() const;

private:
    std::unordered_map<const Texture*, Entry> entries;
    GlName patterns{glGenTextures, glDeleteTextures};
    GlName modelSampler{glGenSamplers, glDeleteSamplers};
    GlTexture clouds;
    bool halfResolution = false;
};

}  // namespace pundo
