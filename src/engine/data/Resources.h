#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/data/Node.h"

namespace pundo {

// The game's data, by path under Resources/ without the file's ending. Each thing is loaded once.
struct Resources {
    // An asset; a template's root (T is SceneObject); or the T on a template's root. A template is a dormant
    // object tree: read it or Instantiate it. Empty, without complaint, when there is no such resource.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return dynamic_cast<T*>(LoadEntity(path, &CastEntity<T>));
    }

    // Everything of that type in a folder or a file, in path order and then in written order.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view path) {
        std::vector<Ref<T>> found;
        for (Entity* entity : LoadEntities(path, &CastEntity<T>)) found.emplace_back(dynamic_cast<T*>(entity));
        return found;
    }

    // Answers on a later frame.
    template <class T>
    static void LoadAsync(std::string path, Callback<Ref<T>> done) {
        Later(Unowned([path, done] { done(Load<T>(path)); }));
    }

    // The path of a loaded template or asset; empty for anything else.
    static std::string PathOf(const Entity& resource);

    // A YAML or JSON file as it is written; a null node when there is none.
    static const Node& Read(std::string_view path);
    // Adds a file that is not on disk, or stands in for one that has not been read yet.
    static void Define(std::string path, std::string yaml);
    // A colour of the palette, by name.
    static std::optional<Color> PaletteColor(std::string_view name);

    static Entity* LoadEntity(std::string_view path, EntityCast cast);
    static std::vector<Entity*> LoadEntities(std::string_view path, EntityCast cast);

private:
    static void Later(Callback<> call);
};

}  // namespace pundo
