#pragma once

#include <deque>
#include <unordered_set>

#include "engine/data/loading/DataErrors.h"
#include "engine/data/loading/Expansion.h"
#include "engine/data/loading/ObjectPlan.h"
#include "engine/data/loading/ResourceFiles.h"

namespace pundo {

// Works out the tree of objects that a file asks for: its templates, repeats, includes and overrides. What is wrong
// is reported and left out.
class ObjectPlanner {
public:
    // A fragment is a template or a place that is checked apart from the scene it is meant for.
    ObjectPlanner(DataErrors& errors, bool isFragment);

    void AddTemplate(const Definition& definition);
    void AddFile(const ResourceFile& file);
    // Carries out every `parent` and `extend`, which need the whole tree.
    void Finish();

    ObjectPlan& Top() { return plans.front(); }
    ObjectPlan& WithId(int id) { return plans.at(id); }

private:
    // What a key of an object means, and for a component the type named before any '#'.
    enum class KeyKind { Property, Structure, Override, Component, Parameter };
    struct KeyMeaning {
        KeyKind kind;
        const TypeInfo* componentType = nullptr;
    };

    // One key of an object.
    struct Entry {
        std::string_view key;
        const Node* value;
    };
    using Entries = std::vector<Entry>;

    // A `parent` of an object, or an `extend` with its body.
    struct Postponed {
        ObjectPlan* from;
        const Node* path;
        const Node* extension = nullptr;
        Variables variables;
    };

    static KeyMeaning WorkOutMeaning(std::string_view key);
    KeyMeaning MeaningOf(std::string_view key);
    KeyKind KindOfKey(std::string_view key) { return MeaningOf(key).kind; }
    template <class Function>
    void Reporting(const ObjectPlan& subject, Function function);
    static Entries EntriesOf(const Node& body);
    const Node& Expanded(const Node& node, const Variables& variables);

    void AddItems(ObjectPlan& parent, const Node& items, const Variables& variables);
    void AddRound(ObjectPlan& parent, const Node& item, const Variables& round);
    void AddObject(ObjectPlan& parent, const Node& item, const Variables& round);
    void Include(ObjectPlan& parent, const Node& item, const Variables& round);
    void IncludeFile(ObjectPlan& parent, const ResourceFile& file, std::vector<Argument>& arguments,
                     const Node& caller);
    ObjectPlan& NewPlan(ObjectPlan& parent);

    // `known` gives what each entry's key means, where that is known already.
    void Define(ObjectPlan& plan, const Entries& entries, const Variables& variables, std::vector<Argument>& arguments,
                const std::vector<KeyMeaning>* known = nullptr);
    void Instantiate(ObjectPlan& plan, const Definition& definition, std::vector<Argument>& arguments,
                     const Node& caller);
    void Override(ObjectPlan& plan, const Node& body, const Variables& variables);
    void ApplyEntry(ObjectPlan& plan, Entry entry, const Variables& variables, KeyMeaning meaning);
    void ApplyProperty(ObjectPlan& plan, std::string_view key, const Node& value);
    void ApplyOverride(ObjectPlan& plan, const std::string& path, const Node& body, const Variables& variables);
    void ApplyComponent(ObjectPlan& plan, const TypeInfo& type, std::string_view label, const Node& fields);
    bool TryPostponed(const Postponed& task);
    // The objects of the tree by name, with the plans added or renamed since it was last asked for.
    const NameIndex& Names();

    DataErrors& errors;
    bool isFragment;
    ResourceFiles& files;
    std::deque<ObjectPlan> plans;
    std::deque<Node> madeNodes;     // expanded and merged data, which plans point into
    std::vector<const Node*> open;  // the templates and files being planned, outermost first
    std::vector<Postponed> postponed;
    std::unordered_map<std::string, KeyMeaning, NameHash, std::equal_to<>> meanings;
    std::unordered_map<const Node*, std::vector<KeyMeaning>> bodyMeanings;  // of each template's body, key by key
    std::unordered_set<const Node*> paramsChecked;                          // the bodies whose `params` are sound
    NameIndex names;
    std::size_t plansNamed = 1;        // the plans listed in it, the top first, which has no name
    std::vector<ObjectPlan*> renamed;  // listed plans renamed since, by an override
};

}  // namespace pundo
