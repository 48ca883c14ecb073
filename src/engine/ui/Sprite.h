#pragma once

#include <memory>
#include <string>

namespace pundo {

class Texture;
struct Node;

// A picture, known by one string: an emoji, an icon's name ("close"), "model:Props/Bowl", "key:E", "pad:A", or a name
// from Resources/Settings/Sprites.yaml. A colour may follow after " | ". Code can also wrap a texture.
struct Sprite {
    static Sprite FromNode(const Node& node);

    Sprite() = default;
    Sprite(const char* name) : name(name) {}
    Sprite(std::string name) : name(std::move(name)) {}
    explicit Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}

    explicit operator bool() const { return !name.empty() || texture; }
    bool operator==(const Sprite&) const = default;

    std::string name;
    std::shared_ptr<Texture> texture;
};

}  // namespace pundo
