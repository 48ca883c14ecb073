/*
 * Turns resource paths into parsed files, and the paths and names written in data into the
 * templates and assets they mean. The constructor only lists the files; Find parses one when it is
 * first asked for, keeps it, and enters its definitions in the tables that the other searches use.
 * ReadAhead has helper threads parse YAML beforehand, each file as a Reading that a single thread
 * claims, and Find later collects the result. The helpers touch nothing but these Readings, so the
 * tables stay with the calling thread. Define must come before a path is first parsed, since the
 * tables point into parsed files.
 */
#include "engine/data/loading/ResourceFiles.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Yaml.h"
#include "engine/data/loading/Expansion.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace pundo {
namespace {

constexpr std::string_view kShownFolder = "Resources/";
constexpr std::size_t kFilesForAReader = 8;  // a thread costs about as much to start as parsing a few small files
constexpr std::size_t kMostReaders = 4;

// Leaves one hardware thread to the caller: 4 give 3 readers, and 16 give 4 because of the cap. An
// unknown count is reported as 0 and raised to 1, so the subtraction cannot wrap and no helper is
// used.
std::size_t Readers() {
    static const std::size_t readers =
        std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u) - 1, kMostReaders);
    return readers;
}

std::string ReadText(const std::filesystem::path& location) {
    std::ostringstream text;
    text << std::ifstream(location, std::ios::binary).rdbuf();
    return std::move(text).str();
}

std::string ShownName(std::string_view path) {
    return fmt::format("{}{}.yaml", kShownFolder, path);
}

// Outside the folders meant for templates, a file may also be plain data that some code reads for itself.
bool IsTemplate(const ResourceFile& file) {
    if (!file.root.IsMap() || file.Objects() || file.path.starts_with("Settings/")) return false;
    if (file.path.starts_with("Templates/") || file.path.starts_with("Managers/")) return true;
    return std::ranges::any_of(file.root.keys, [](const std::string& key) {
        return key == "template" || key == "children" || TypeRegistry::Find(key, TypeOf<Component>());
    });
}

// The definitions point into `file.root`, so the root must already be in its final place. A file
// without a map of entries can only be one definition as a whole, under its own path.
void ListDefinitions(ResourceFile& file) {
    const bool holdsAssets = file.root.Find("assets");
    const Node& entries = holdsAssets ? file.root : file.root["templates"];
    if (!entries.IsMap()) {
        const bool isAsset = file.root.Find("asset");
        if (isAsset || IsTemplate(file)) file.definitions.push_back({file.path, &file.root, &file, isAsset});
        return;
    }

    std::vector<Argument> none;
    if (!HasRequiredParameters(file.root["params"])) {
        file.constants = BindParameters(file.root["params"], none, nullptr, file.root);
    }
    for (std::size_t i = 0; i < entries.keys.size(); ++i) {
        const std::string& name = entries.keys[i];
        if (holdsAssets && (name == "assets" || name == "defaults" || name == "params")) continue;
        // The entry `Orc` of the file `Templates/Enemies` gets the path `Templates/Enemies/Orc`.
        file.definitions.push_back({file.path + "/" + name, &entries.items[i], &file, holdsAssets});
    }
    if (holdsAssets) return;
    // The entries are listed before this check, so Find still registers them if it ends in a
    // DataError.
    for (const std::string& key : file.root.keys) {
        if (key != "templates" && key != "params" && key != "objects") {
            file.root[key].Fail(fmt::format("'{}' cannot stand beside 'templates'", key));
        }
    }
}

// Much quicker than parsing. It may say yes wrongly, but never no.
bool MayHoldAssets(const std::string& text) {
    return text.find("assets:") != std::string::npos || text.find("asset:") != std::string::npos;
}

}  // namespace

// A YAML file parsed by whichever thread comes to it first.
struct ResourceFiles::Reading {
    // The stage only moves forward. Whoever claims the Reading has `text`, `root` and `failure` to
    // itself until kRead, and then Find takes them.
    enum Stage { kWaiting, kBeingRead, kRead };

    // The text, when it has been read already (as when looking for assets), is parsed as it stands.
    Reading(std::filesystem::path location, std::string shownName, std::string text)
        : location(std::move(location)), shownName(std::move(shownName)), text(std::move(text)) {}

    bool Claim() {
        int waiting = kWaiting;
        return stage.compare_exchange_strong(waiting, kBeingRead);
    }
    void Read() {
        try {
            if (text.empty()) text = ReadText(location);
            root = ParseYaml(text, shownName);
        } catch (...) {
            // Kept for Find to rethrow, since an exception that leaves a helper thread would end
            // the program.
            failure = std::current_exception();
        }
        // Set last, so that a thread that sees kRead also sees the finished root or failure.
        stage = kRead;
        stage.notify_all();
    }
    // Reads it here unless another thread has begun, and then waits for that one.
    void Finish() {
        if (Claim()) return Read();
        // The wait returns at once if the stage is no longer `now`, so a change just before it is
        // not missed.
        for (int now = stage; now != kRead; now = stage) stage.wait(now);
    }

    const std::filesystem::path location;
    const std::string shownName;
    std::atomic<int> stage = kWaiting;
    std::string text;
    Node root;
    std::exception_ptr failure;
};

ResourceFiles::ResourceFiles() {
    const std::filesystem::path& folder = Application::Options().resourceFolder;
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missingFolder)) {
        const std::filesystem::path& location = entry.path();
        if (location.extension() != ".yaml" && location.extension() != ".json") continue;
        // The key is relative, without extension and with forward slashes: `Templates/Orc.yaml` in
        // the folder becomes `Templates/Orc`.
        sources[location.lexically_relative(folder).replace_extension().generic_string()].location = location;
    }
}

void ResourceFiles::Define(std::string path, std::string yaml) {
    Source& source = sources[path];
    // Definitions already handed out point into the parsed file, so it cannot be replaced any
    // more.
    if (source.parsed) throw std::logic_error(path + " has been read already");
    // This also drops the location and any Reading, so Find parses the given text and not a file
    // on disk.
    source = {.text = std::move(yaml)};
    allAssetsParsed = false;
    // A remembered answer, even that a path means nothing, may change with the new file.
    meanings.clear();
}

const std::string& ResourceFiles::TextOf(Source& source) {
    if (source.text.empty() && !source.location.empty()) source.text = ReadText(source.location);
    return source.text;
}

std::size_t ResourceFiles::ReadAhead(const std::vector<std::string>& paths) {
    auto batch = std::make_shared<std::vector<std::shared_ptr<Reading>>>();
    for (const std::string& path : paths) {
        const auto found = sources.find(path);
        if (found == sources.end()) continue;
        Source& source = found->second;
        if (source.parsed || source.location.extension() != ".yaml") continue;
        if (!source.ahead) source.ahead = std::make_shared<Reading>(source.location, ShownName(path), source.text);
        if (source.ahead->stage == Reading::kWaiting) batch->push_back(source.ahead);
    }
    if (batch->empty()) return 0;
    // The new readers take over what the last ones have not come to yet.
    for (std::jthread& reader : readers) reader.request_stop();
    readers.clear();
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    // 20 files make 2 readers. Fewer than 8 make none, and Find then parses each file when asked.
    for (std::size_t i = 0; i < std::min(batch->size() / kFilesForAReader, Readers()); ++i) {
        // Sharing ownership of the batch keeps a Reading alive while a helper finishes with it,
        // even after Find has let go of it.
        readers.emplace_back([batch, next](const std::stop_token& stop) {
            for (std::size_t at = (*next)++; at < batch->size() && !stop.stop_requested(); at = (*next)++) {
                if (Reading& reading = *(*batch)[at]; reading.Claim()) reading.Read();
            }
        });
    }
    return batch->size();
}

const ResourceFile* ResourceFiles::Find(std::string_view path) {
    const auto found = sources.find(path);
    if (found == sources.end()) return nullptr;
    Source& source = found->second;
    if (source.parsed) return &*source.parsed;

    // Filled before parsing, so a file that fails with a DataError is logged once and then found
    // with a null root. Map entries do not move, so pointers to the file stay good.
    ResourceFile& file = source.parsed.emplace();
    file.path = path;
    try {
        if (const std::shared_ptr<Reading> ahead = std::exchange(source.ahead, nullptr)) {
            ahead->Finish();
            source.text = std::move(ahead->text);
            // Rethrown on the asking thread, so a failure is logged just as if the file had been
            // parsed here.
            if (ahead->failure) std::rethrow_exception(ahead->failure);
            file.root = std::move(ahead->root);
            ListDefinitions(file);
        } else if (source.location.extension() == ".json") {
            std::optional<Node> root = ParseJson(TextOf(source));
            if (!root) throw DataError(fmt::format("{}{}.json: not JSON", kShownFolder, path));
            file.root = std::move(*root);
        } else {
            file.root = ParseYaml(TextOf(source), ShownName(path));
            ListDefinitions(file);
        }
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    for (const Definition& definition : file.definitions) {
        if (definition.path != file.path) filesOfEntries.insert(definition.body->file.get());
        // The first definition of a path stays. An entry `C` of file `A/B` clashes with a file
        // `A/B/C`, for example.
        if (!definitions.emplace(definition.path, &definition).second) {
            Log::Error("{}: '{}' is defined twice", definition.body->Place(), definition.path);
        }
        if (definition.isAsset) assetsByName.emplace(definition.Name(), &definition);
    }
    return &file;
}

std::vector<std::string> ResourceFiles::PathsIn(std::string_view folder) const {
    // The closing slash keeps `Maps` from matching `MapsOld/One`.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    std::vector<std::string> paths;
    for (auto source = sources.lower_bound(prefix); source != sources.end() && source->first.starts_with(prefix);
         ++source) {
        paths.push_back(source->first);
    }
    return paths;
}

const Definition* ResourceFiles::FindDefinition(std::string_view path) {
    auto found = definitions.find(path);
    if (found != definitions.end()) return found->second;
    Find(path);
    // An entry's own name may hold slashes, so any leading part of the path may be its file.
    for (std::size_t slash = path.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        if (definitions.contains(path)) break;
        Find(path.substr(0, slash));
    }
    found = definitions.find(path);
    return found != definitions.end() ? found->second : nullptr;
}

std::vector<const Definition*> ResourceFiles::FindDefinitions(std::string_view path, const Node* writtenAt) {
    std::vector<const Definition*> found;
    if (writtenAt && writtenAt->file && filesOfEntries.contains(writtenAt->file.get()) &&
        writtenAt->file->starts_with(kShownFolder)) {
        const std::string_view shown = std::string_view(*writtenAt->file).substr(kShownFolder.size());
        const auto entry = definitions.find(fmt::format("{}/{}", shown.substr(0, shown.rfind('.')), path));
        // Another file may have defined the same path first, so the entry must come from the very
        // file that `writtenAt` is in.
        if (entry != definitions.end() && entry->second->body->file == writtenAt->file) found.push_back(entry->second);
    }
    auto known = meanings.find(path);
    if (known == meanings.end()) {
        // Nulls are remembered too, which spares a repeated search for a path that means nothing.
        const Meanings meant{FindDefinition(path), FindDefinition(fmt::format("Templates/{}", path))};
        known = meanings.emplace(path, meant).first;
    }
    for (const Definition* definition : {known->second.fromTop, known->second.inTemplates}) {
        if (definition) found.push_back(definition);
    }
    return found;
}

std::vector<const Definition*> ResourceFiles::FindAssetsNamed(std::string_view name) {
    if (!std::exchange(allAssetsParsed, true)) {
        for (auto& [path, source] : sources) {
            // Find adds nothing to `sources`, so the loop may call it. Text read here is kept for
            // a later parse.
            if (!source.parsed && source.location.extension() != ".json" && MayHoldAssets(TextOf(source))) Find(path);
        }
    }
    std::vector<const Definition*> found;
    for (auto [asset, end] = assetsByName.equal_range(name); asset != end; ++asset) found.push_back(asset->second);
    // Equal names stand in the order their files were parsed, so sorting makes the result
    // independent of that.
    std::ranges::sort(found, {}, &Definition::path);
    return found;
}

}  // namespace pundo
