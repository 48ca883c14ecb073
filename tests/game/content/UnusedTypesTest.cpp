/*
 * Makes sure that a component type declared under src/ is either used by content or listed with a
 * reason in tests/content/dormant. One helper scans the sources line by line for type names and
 * another reads the dormant lists; the first test sets both against the type registry and the
 * fixture's survey. The second test defines small assets with broken references and checks which
 * of them the survey reports.
 */
#include <fstream>
#include <regex>

#include "content/ContentTest.h"
#include "engine/core/Format.h"
#include "engine/data/ProjectFolder.h"

namespace pundo {
namespace {

// The engine's and the game's own types, as against the tests', are those that have a Describe under src/, by their
// class's name or the one their description gives, and the classes declared there, which may take their description
// from a base (the relays do).
std::set<std::string> ProjectTypeNames() {
    constexpr std::string_view kMark = "static void Describe(Type<";
    constexpr std::string_view kNameMark = "type.Name(\"";
    // Only a declaration with a base on the same line matches: "struct SampleLink : Component {"
    // yields SampleLink, while a forward declaration such as "class Text;" yields nothing.
    static const std::regex declared(R"(^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?\w)");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectFolder() / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            if (const std::size_t named = line.find(kNameMark); named != std::string::npos) {
                const std::size_t start = named + kNameMark.size();
                names.insert(line.substr(start, line.find('"', start) - start));
            }
            // The plain search spares most lines the much slower regular expression.
            const bool declares = line.find("class ") != std::string::npos || line.find("struct ") != std::string::npos;
            if (std::smatch match; declares && std::regex_search(line, match, declared)) names.insert(match[1]);
            const std::size_t mark = line.find(kMark);
            if (mark == std::string::npos) continue;
            // The name runs from the mark to the next '>', so "Describe(Type<SampleLink>& type)"
            // yields SampleLink.
            const std::size_t start = mark + kMark.size();
            names.insert(line.substr(start, line.find('>', start) - start));
        }
    }
    return names;
}

// Each entry reads "Name: reason"; blank lines and those starting with '#' are skipped. An entry
// without a reason fails the running test, yet its name is still returned, so the caller does not
// report it a second time as unused.
std::set<std::string> DormantTypeNames() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder() / "tests/content/dormant")) {
        std::ifstream list(entry.path());
        for (std::string line; std::getline(list, line);) {
            if (line.empty() || line.starts_with('#')) continue;
            const std::vector<std::string> parts = Split(line, ": ");
            EXPECT_TRUE(parts.size() > 1 && !parts[1].empty()) << entry.path() << " gives no reason in: " << line;
            names.insert(parts[0]);
        }
    }
    return names;
}

TEST_F(ContentTest, NoComponentIsUnusedWithoutAReason) {
    const std::set<std::string> projectTypes = ProjectTypeNames();
    std::set<std::string> unused;
    for (const TypeInfo* type : TypeRegistry::All()) {
        // The name check leaves out components that only tests declare, such as SampleLink below.
        const bool isComponent =
            type->createEntity && type->IsA(TypeOf<Component>()) && projectTypes.contains(type->name);
        if (isComponent && !survey.componentTypes.contains(type->name)) unused.insert(type->name);
    }
    for (const std::string& name : DormantTypeNames()) {
        // erase returns how many names it removed, so 0 exposes a stale or misspelt entry. What
        // remains in the set afterwards is unused and unexplained.
        EXPECT_TRUE(unused.erase(name)) << name << " is listed as dormant, but is in use or is no component";
    }
    EXPECT_TRUE(unused.empty()) << "In no scene or template, and not in tests/content/dormant/: "
                                << Join({unused.begin(), unused.end()}, " ");
}

struct SampleLink : Component {
    static void Describe(Type<SampleLink>& type) {
        type.Field("target", &SampleLink::target);
        type.Field("id", &SampleLink::id).Names("sample");
    }

    Ref<SceneObject> target;
    std::string id;
};

using Survey = AppTest;

TEST_F(Survey, ChecksWhatNothingUsesButAllowsItReferencesToTheOutside) {
    // "~Elsewhere" brings no error here or as the scene's parent, whereas the local "./Gone" does,
    // and so does "~Nowhere" in the manager.
    Define("Templates/SampleLoose", "{SampleLink: {target: ~Elsewhere, id: soto}, SampleLink#2: ./Gone}");
    Define("Scenes/Sample/Loose", "- {parent: ~Elsewhere, SampleLink: {typo: 1}}");
    Define("Managers/SampleLink", "SampleLink: ~Nowhere");
    for (const char* error : {"'./Gone' leads to nothing", "no field 'typo'", "'~Nowhere' leads to nothing"})
        ExpectError(error);

    const DataSurvey& survey = DataSurvey::Take();
    // The entry joins the group given by Names("sample"), the field's value and the file with its
    // line.
    EXPECT_TRUE(survey.names.contains({"sample", "soto", "Resources/Templates/SampleLoose.yaml:1"}));
}

}  // namespace
}  // namespace pundo
