#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/data/loading/Expression.h"

namespace pundo {

struct ResourceFile;

// One template or asset as it is written.
struct Definition {
    std::string path;
    const Node* body = nullptr;
    const ResourceFile* file = nullptr;
    bool isAsset = false;

    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
};

// A parsed file. One that cannot be parsed has a null root.
struct ResourceFile {
    std::string path;
    Node root;
    Variables constants;  // the `params` that a file of several templates or assets shares among them
    std::vector<Definition> definitions;

    // The list of objects of a scene or a place, else null.
    const Node* Objects() const { return root.IsList() ? &root : root.Find("objects"); }
};

// The files under Resources/, each parsed when it is first asked for.
class ResourceFiles {
public:
    ResourceFiles();

    void Define(std::string path, std::string yaml);
    bool Exists(std::string_view path) const { return sources.contains(path); }
    const ResourceFile* Find(std::string_view path);
    // Parses these files on helper threads, so that each is ready, or nearly, when it is first asked for. What is
    // found, and what is logged of it, stays as it would be without. Returns how many it set out to parse.
    std::size_t ReadAhead(const std::vector<std::string>& paths);
    // The paths of the files in and below a folder, in order. The empty name is the top folder.
    std::vector<std::string> PathsIn(std::string_view folder) const;

    // All that a path may mean, best first: an entry of the file it is written in, the path from the top, and the
    // path from Templates/.
    std::vector<const Definition*> FindDefinitions(std::string_view path, const Node* writtenAt = nullptr);
    std::vector<const Definition*> FindAssetsNamed(std::string_view name);

private:
    struct Reading;
    struct Source {
        std::filesystem::path location;  // empty for a file that was defined in memory
        std::string text;
        std::optional<ResourceFile> parsed;
        std::shared_ptr<Reading> ahead;  // while it is read ahead and not yet asked for
    };

    // What a path written in a template or a field means from the top and from Templates/, either maybe null.
    struct Meanings {
        const Definition* fromTop;
        const Definition* inTemplates;
    };
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
    };

    static const std::string& TextOf(Source& source);
    const Definition* FindDefinition(std::string_view path);

    std::map<std::string, Source, std::less<>> sources;
    std::map<std::string_view, const Definition*> definitions;  // of the parsed files
    std::multimap<std::string_view, const Definition*> assetsByName;
    // The names, as their nodes hold them, of the files that hold several templates or assets.
    std::unordered_set<const std::string*> filesOfEntries;
    // Once a path has been looked for, every file that could define it has been parsed, so the answer holds until a
    // file is defined.
    std::unordered_map<std::string, Meanings, PathHash, std::equal_to<>> meanings;
    bool allAssetsParsed = false;
    std::vector<std::jthread> readers;  // last, so that they stop before the rest goes
};

}  // namespace pundo
