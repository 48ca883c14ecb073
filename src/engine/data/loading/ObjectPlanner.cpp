/*
 * Turns templates and files into a tree of object plans, on which a builder can create the real
 * objects. Items are expanded for each round of their loops, and each object gathers its
 * template's entries before its own, so that the instance has the last word. Work that depends on
 * the finished tree, which is new parents and extensions, is postponed until Finish. Plans,
 * expanded nodes and postponed tasks refer to each other by pointer, so the planner and the files
 * it read must outlive the use of the plans. Mistakes are caught close to where they arise and
 * reported with the object's path.
 */
#include "engine/data/loading/ObjectPlanner.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/data/DataSurvey.h"
#include "engine/data/loading/MathValues.h"
#include "engine/data/loading/ValueReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {
namespace {

constexpr std::string_view kProperties[] = {"name", "at",    "rotate", "scale", "active",
                                            "tag",  "layer", "order",  "parent"};
// Listing these keeps them from being taken for parameters. ApplyEntry itself acts on `children`
// alone.
constexpr std::string_view kStructure[] = {"children", "template", "params", "slot",  "for",
                                           "if",       "grid",     "step",   "extend"};

bool IsRemoval(const Node& node) {
    // A quoted "remove" is ordinary text.
    return node.text == "remove" && !node.quoted;
}

// References in an argument start from the object that gave it, wherever the template uses them.
void MarkOrigin(Node& node, int origin) {
    // The first mark stays, so an argument passed on through several templates still belongs to
    // its first giver. Zero means unmarked.
    if (!node.origin) node.origin = origin;
    for (Node& item : node.items) MarkOrigin(item, origin);
}

void RejectUnused(const std::vector<Argument>& arguments) {
    // Whatever is still in the list was taken by no template. Optional arguments come from loop
    // variables, which nobody has to use.
    for (const Argument& argument : arguments) {
        if (!argument.optional) argument.value.Fail(fmt::format("unknown key or parameter '{}'", argument.name));
    }
}

Vec3 StepOffset(const Node& item, const Variables& round) {
    const Vec3 step = ReadVector(Expand(item["step"], round), 3);
    const auto index = [&](std::string_view name) {
        if (!round.Find(name)) item.Fail("'step' needs a 'for' or a 'grid'");
        return round.Find(name)->AsFloat();
    };
    // With a step of (2, 0, 3), a grid cell with ix 1 and iz 2 is offset by (2, 0, 6); in a plain
    // loop, i = 3 gives (6, 0, 9).
    return item.Find("grid") ? step * Vec3(index("ix"), index("iy"), index("iz")) : step * index("i");
}

// Keeps a template or a file on the list of those being planned.
class Opened {
public:
    Opened(std::vector<const Node*>& open, const Node& body, const std::string& path, const Node& caller) : open(open) {
        // Bodies are compared by address. The check comes before the push, because the destructor
        // does not run when a constructor throws, and nothing would then take the entry off again.
        if (Contains(open, &body)) caller.Fail(fmt::format("'{}' contains itself", path));
        if (DataSurvey* survey = FindInWorld<DataSurvey>()) survey->usedParts.insert(path);
        open.push_back(&body);
    }
    // A copy would pop the shared list a second time.
    Opened(const Opened&) = delete;
    ~Opened() { open.pop_back(); }

private:
    std::vector<const Node*>& open;
};

}  // namespace

// The list starts with one plan, the parentless top that stands for the scene, with id 0.
ObjectPlanner::ObjectPlanner(DataErrors& errors, bool isFragment)
    : errors(errors), isFragment(isFragment), files(World<ResourceFiles>()), plans(1) {}

ObjectPlanner::KeyMeaning ObjectPlanner::WorkOutMeaning(std::string_view key) {
    // A capital letter makes the key a component even if its type is not found. The null type is
    // then reported by ApplyEntry as an unknown component rather than as an unknown parameter.
    if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) {
        const std::string_view typeName = key.substr(0, std::min(key.find('#'), key.size()));
        return {KeyKind::Component, TypeRegistry::Find(typeName, TypeOf<Component>())};
    }
    if (Contains(kProperties, key)) return {KeyKind::Property};
    if (Contains(kStructure, key)) return {KeyKind::Structure};
    // A key in small letters may still be the name of a component type; failing that, it is a
    // parameter.
    const TypeInfo* type = TypeRegistry::Find(key, TypeOf<Component>());
    return {type ? KeyKind::Component : KeyKind::Parameter, type};
}

// The same few keys come back for every object, so what each means is kept.
ObjectPlanner::KeyMeaning ObjectPlanner::MeaningOf(std::string_view key) {
    // Paths are told by their first character, so they are neither looked up nor kept.
    if (key.starts_with('.') || key.starts_with('~')) return {KeyKind::Override};
    if (const auto found = meanings.find(key); found != meanings.end()) return found->second;
    return meanings.emplace(key, WorkOutMeaning(key)).first->second;
}

template <class Function>
void ObjectPlanner::Reporting(const ObjectPlan& subject, Function function) {
    // An error skips the rest of `function` but not what follows this call, so calls nested inside
    // one another decide how much work a mistake costs.
    try {
        function();
    } catch (const DataError& error) {
        errors.Report(error, subject.Path());
    }
}

ObjectPlanner::Entries ObjectPlanner::EntriesOf(const Node& body) {
    // A null body passes as an object without entries.
    if (!body.IsMap() && !body.IsNull()) body.FailExpecting("an object");
    Entries entries;
    entries.reserve(body.keys.size());
    // Entries point into `body` and do not own anything, so it has to outlive them.
    for (std::size_t i = 0; i < body.keys.size(); ++i) entries.push_back({body.keys[i], &body.items[i]});
    return entries;
}

const Node& ObjectPlanner::Expanded(const Node& node, const Variables& variables) {
    // An expanded node is stored because plans keep pointers to it long after this call. A node
    // with nothing to expand is returned as it is.
    return NeedsExpansion(node) ? madeNodes.emplace_back(Expand(node, variables)) : node;
}

ObjectPlan& ObjectPlanner::NewPlan(ObjectPlan& parent) {
    ObjectPlan& plan = plans.emplace_back();
    // The id is the plan's index, with 0 taken by the top. Plans are referred to while more are
    // added, so the container must not move its elements.
    plan.id = Count(plans) - 1;
    plan.MoveUnder(&parent);
    return plan;
}

void ObjectPlanner::AddTemplate(const Definition& definition) {
    ObjectPlan& plan = NewPlan(Top());
    Reporting(plan, [&] {
        std::vector<Argument> arguments;
        // No data asked for this instance, so the body itself serves as the place for errors.
        Instantiate(plan, definition, arguments, *definition.body);
        RejectUnused(arguments);
    });
    // By itself a template has no scene in which to find another parent.
    std::erase_if(postponed, [&](const Postponed& task) { return task.from == &plan && !task.extension; });
}

void ObjectPlanner::AddFile(const ResourceFile& file) {
    std::vector<Argument> none;
    Reporting(Top(), [&] { IncludeFile(Top(), file, none, file.root); });
}

void ObjectPlanner::AddItems(ObjectPlan& parent, const Node& items, const Variables& variables) {
    for (const Node& item : items.AsItems()) {
        Reporting(parent, [&] {
            // A map is one item, perhaps repeated; a list or an expression is expanded and its
            // items added in turn. Null matches no branch and adds nothing, while any other scalar
            // is a mistake.
            if (item.IsMap()) {
                ForEachRound(item, item.Find("grid"), variables,
                             [&](const Variables& round) { AddRound(parent, item, round); });
            } else if (item.IsList() || NeedsExpansion(item)) {
                // The variables are already worked into the expanded items, so these go on with
                // none.
                AddItems(parent, Expanded(item, variables), {});
            } else if (item.IsScalar()) {
                item.FailExpecting("an object");
            }
        });
    }
}

void ObjectPlanner::AddRound(ObjectPlan& parent, const Node& item, const Variables& round) {
    // The first of `do`, `include` and `extend` that is present decides what the item is; without
    // them it is an object.
    if (const Node* items = item.Find("do")) return AddItems(parent, *items, round);
    if (item.Find("include")) return Include(parent, item, round);
    if (const Node* path = item.Find("extend")) {
        // The target may not be planned yet, so the extension waits for Finish. Its variables are
        // flattened because the outer ones they point to may be gone by then.
        return postponed.push_back({&parent, &Expanded(*path, round), &item, round.Flattened()});
    }
    AddObject(parent, item, round);
}

void ObjectPlanner::AddObject(ObjectPlan& parent, const Node& item, const Variables& round) {
    ObjectPlan& plan = NewPlan(parent);
    Entries entries = EntriesOf(item);
    std::vector<Argument> arguments;
    // The round's own variables can fill in keys of the object. For parameters and properties,
    // what the item writes itself wins and the variable is dropped. Components and overrides are
    // appended even when written, so they are applied after the item's own and merge over them.
    for (const auto& [name, value] : round.own) {
        if (value.IsNull()) continue;
        const KeyKind kind = KindOfKey(name);
        const bool isWritten = item.Find(name);
        if (kind == KeyKind::Parameter) {
            // Marked optional, so a loop variable that no template takes is not rejected.
            if (!isWritten) MarkOrigin(arguments.emplace_back(Argument{name, value, true}).value, plan.id);
        } else if (!isWritten || kind == KeyKind::Component || kind == KeyKind::Override) {
            entries.push_back({name, &madeNodes.emplace_back(value)});
        }
    }
    Reporting(plan, [&] {
        Define(plan, entries, round, arguments);
        // Added after Define has set `at`: with x at 10, a step of 2 and i = 3, the object ends up
        // at 16.
        if (item.Find("step")) plan.position += StepOffset(item, round);
        RejectUnused(arguments);
    });
    // Outside the reporting block, so an object whose definition failed gets a name too.
    if (plan.name.empty()) plan.name = plan.components.empty() ? "Object" : plan.components[0].type->name;
}

void ObjectPlanner::Include(ObjectPlan& parent, const Node& item, const Variables& round) {
    const Node& path = Expanded(item["include"], round);
    std::vector<Argument> given;
    for (const auto [key, value] : EntriesOf(item)) {
        // Every other key beside `include` is an argument for the file.
        if (key != "include" && key != "for" && key != "if") given.push_back({std::string(key), Expand(*value, round)});
    }
    if (path.AsString().ends_with("/*")) {
        for (const std::string& filePath : files.PathsIn(path.text.substr(0, path.text.size() - 1))) {
            const ResourceFile& file = *files.Find(filePath);
            // Each file gets a fresh copy, so what one takes is still there for the next.
            // Leftovers are not rejected here, unlike for a single file.
            std::vector<Argument> arguments = given;
            if (file.Objects()) Reporting(parent, [&] { IncludeFile(parent, file, arguments, path); });
        }
        return;
    }
    const ResourceFile* file = files.Find(path.text);
    if (!file) path.Fail(fmt::format("no file '{}' to include", path.text));
    IncludeFile(parent, *file, given, path);
    RejectUnused(given);
}

void ObjectPlanner::IncludeFile(ObjectPlan& parent, const ResourceFile& file, std::vector<Argument>& arguments,
                                const Node& caller) {
    const Opened opened(open, file.root, file.path, caller);
    const Node* objects = file.Objects();
    // A file without an object list is itself taken as the items.
    AddItems(parent, objects ? *objects : file.root, BindParameters(file.root["params"], arguments, nullptr, caller));
}

// Arguments that a template does not take go on to the template that it is an instance of, ahead of its own.
void ObjectPlanner::Define(ObjectPlan& plan, const Entries& entries, const Variables& variables,
                           std::vector<Argument>& arguments, const std::vector<KeyMeaning>* known) {
    // The entries are gone through twice. The first pass collects the name, the template and the
    // arguments, which the template needs before it can be planned. The second applies the rest
    // after the template has been, so that the instance's values replace or merge over it.
    const Node* templateName = nullptr;
    std::vector<KeyMeaning> worked;
    if (!known) {
        worked.reserve(entries.size());
        for (const Entry& entry : entries) worked.push_back(MeaningOf(entry.key));
    }
    // These run parallel to `entries`, index by index.
    const std::vector<KeyMeaning>& meant = known ? *known : worked;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto [key, value] = entries[i];
        if (key == "template") templateName = &Expanded(*value, variables);
        // The first name found stays. Instances are defined before the templates they are made
        // from, so the outermost name wins.
        if (key == "name" && plan.name.empty()) plan.name = Expanded(*value, variables).text;
        if (meant[i].kind != KeyKind::Parameter) continue;
        Reporting(plan, [&] {
            Node argument = Expand(*value, variables);
            MarkOrigin(argument, plan.id);
            arguments.push_back({std::string(key), std::move(argument)});
        });
    }

    if (templateName && !templateName->IsNull()) {
        const std::vector<const Definition*> found = files.FindDefinitions(templateName->AsString(), templateName);
        // A file's `Button` may be an instance of the `Button` in Templates/.
        auto definition = std::ranges::find_if(found, [&](const Definition* candidate) {
            // Bodies still being planned are passed over at first, so that a template can build on
            // another of the same name.
            return !candidate->isAsset && !Contains(open, candidate->body);
        });
        // If only open ones are left, one of them is taken after all, and Instantiate then fails
        // with the message that it contains itself.
        if (definition == found.end()) definition = std::ranges::find(found, false, &Definition::isAsset);
        if (definition == found.end()) templateName->Fail(fmt::format("no template '{}'", templateName->text));
        Instantiate(plan, **definition, arguments, *templateName);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Reported entry by entry, so one bad value does not cost the object its other entries.
        // The name was settled above.
        if (entries[i].key != "name") Reporting(plan, [&] { ApplyEntry(plan, entries[i], variables, meant[i]); });
    }
}

void ObjectPlanner::Instantiate(ObjectPlan& plan, const Definition& definition, std::vector<Argument>& arguments,
                                const Node& caller) {
    const Node& body = *definition.body;
    const Opened opened(open, body, definition.path, caller);
    // What the keys of a template's body mean is worked out at its first instance.
    const auto [meant, isFirst] = bodyMeanings.try_emplace(&body);
    if (isFirst) {
        // In the order of the body's keys, which is also the order of EntriesOf, as Define
        // requires.
        for (const std::string& key : body.keys) meant->second.push_back(MeaningOf(key));
    }
    if (!paramsChecked.contains(&body)) {
        for (const std::string& name : body["params"].keys) {
            if (KindOfKey(name) != KeyKind::Parameter) {
                body["params"].Fail(fmt::format("'{}' cannot be a parameter", name));
            }
        }
        // Reached only when all names passed, so a bad template fails at each of its instances and
        // not just the first.
        paramsChecked.insert(&body);
    }
    const Variables variables = BindParameters(body["params"], arguments, &definition.file->constants, caller);
    // The definition's own name is used only if neither the instance nor the body gives one.
    if (plan.name.empty() && !body.Find("name")) plan.name = definition.Name();
    Define(plan, EntriesOf(body), variables, arguments, &meant->second);

    if (const Node* slot = body.Find("slot")) {
        // Looked up after Define, when the body's children exist. Until then `plan.slot` is that
        // of the template beneath, so the body's own children went there, while those of the
        // instance will go into this one.
        const std::vector<ObjectPlan*> found = FollowPath(plan, Expanded(*slot, variables).AsString(), *slot);
        if (found.empty()) slot->Fail(fmt::format("no object '{}' for the slot", slot->text));
        plan.slot = found[0];
    }
}

void ObjectPlanner::Override(ObjectPlan& plan, const Node& body, const Variables& variables) {
    for (const Entry& entry : EntriesOf(body)) {
        Reporting(plan, [&] {
            const KeyMeaning meaning = MeaningOf(entry.key);
            // By now the template has been planned with its arguments, so a new template or
            // parameter would come too late.
            if (entry.key == "template" || meaning.kind == KeyKind::Parameter) {
                entry.value->Fail(fmt::format("an override cannot set '{}': only fields, not parameters", entry.key));
            }
            ApplyEntry(plan, entry, variables, meaning);
        });
    }
}

void ObjectPlanner::ApplyEntry(ObjectPlan& plan, Entry entry, const Variables& variables, KeyMeaning meaning) {
    const auto [key, value] = entry;
    switch (meaning.kind) {
        case KeyKind::Property: return ApplyProperty(plan, key, Expanded(*value, variables));
        case KeyKind::Override:
            // The body is passed on unexpanded, because ApplyOverride expands it as its form
            // requires.
            return ApplyOverride(plan, ExpandKey(std::string(key), *value, variables), *value, variables);
        case KeyKind::Component: {
            const std::size_t mark = std::min(key.find('#'), key.size());
            const TypeInfo* type = meaning.componentType;
            // A type that cannot be created is refused in the same way as one that is not found.
            if (!type || !type->createEntity)
                value->Fail(fmt::format("unknown component type '{}'", key.substr(0, mark)));
            return ApplyComponent(plan, *type, key.substr(mark), Expanded(*value, variables));
        }
        case KeyKind::Structure:
            // Children go into the slot if the template has one, otherwise directly under the
            // object.
            if (key == "children") AddItems(plan.slot ? *plan.slot : plan, *value, variables);
            return;
        case KeyKind::Parameter: return;
    }
}

void ObjectPlanner::ApplyProperty(ObjectPlan& plan, std::string_view key, const Node& value) {
    // Null leaves the property as it was, so an expression that gives nothing keeps the template's
    // value.
    if (value.IsNull()) return;
    if (key == "name") {
        plan.name = value.AsString();
        // A plan that Names has already listed stands there under its old name and must be listed
        // again. Later plans will be listed with the name they have by then.
        if (static_cast<std::size_t>(plan.id) < plansNamed) renamed.push_back(&plan);
    }
    if (key == "at") plan.position = ReadVector(value, 3);
    if (key == "rotate") plan.rotation = ReadRotation(value);
    if (key == "scale") plan.scale = ReadVector(value, 3);
    if (key == "active") plan.active = value.AsBool();
    if (key == "tag") plan.tag = value.AsString();
    if (key == "layer") plan.layer = Layers::FromNode(value);
    if (key == "order") plan.order = value.AsFloat();
    // The parent may not be planned yet, so the move waits for Finish.
    if (key == "parent") postponed.push_back({&plan, &value});
}

void ObjectPlanner::ApplyOverride(ObjectPlan& plan, const std::string& path, const Node& body,
                                  const Variables& variables) {
    const std::vector<ObjectPlan*> targets = FollowPath(plan, path, body);
    // An override may not reach outside its own object, as "../Door" would. For no targets all_of
    // is true, hence the separate test for empty.
    const bool isInside = std::ranges::all_of(targets, [&](ObjectPlan* target) { return target->IsWithin(plan); });
    if (targets.empty() || !isInside) body.Fail(fmt::format("no object '{}' to override", path));
    // A scalar is expanded to see whether it says `remove`. A map is left alone, since Override
    // expands it entry by entry.
    const Node& changes = body.IsScalar() ? Expanded(body, variables) : body;
    for (ObjectPlan* target : targets) {
        if (IsRemoval(changes)) {
            // Only detached: the plan stays in the list, so pointers to it remain valid.
            target->MoveUnder(nullptr);
        } else {
            Override(*target, changes, variables);
        }
    }
}

void ObjectPlanner::ApplyComponent(ObjectPlan& plan, const TypeInfo& type, std::string_view label, const Node& fields) {
    // Type and label together identify a component, so "Light#left" and "Light#right" stand side
    // by side.
    const auto existing = std::ranges::find_if(plan.components, [&](const ComponentPlan& component) {
        return component.type == &type && component.label == label;
    });
    if (existing == plan.components.end()) {
        // Removing a component that is not there does nothing.
        if (!IsRemoval(fields)) plan.components.push_back({&type, std::string(label), &fields});
    } else if (IsRemoval(fields)) {
        plan.components.erase(existing);
    } else {
        // The merge goes into a new node, because the existing fields may be part of a template's
        // body that other instances use too.
        Node& merged = madeNodes.emplace_back(AsFieldMap(*existing->fields, type));
        Merge(merged, AsFieldMap(fields, type));
        existing->fields = &merged;
    }
}

bool ObjectPlanner::TryPostponed(const Postponed& task) {
    // The object was removed from the tree in the meantime, so its task counts as done.
    if (!task.from->IsWithin(Top())) return true;
    bool done = true;
    Reporting(*task.from, [&] {
        const NameIndex& index = Names();
        // An object cannot go under one of its own children, so the search for its parent passes them by.
        std::vector<ObjectPlan*> ownChildren;
        if (!task.extension) ownChildren.swap(task.from->children);
        std::vector<ObjectPlan*> targets;
        // Reported on its own so that a failed search still reaches the swap below, which gives
        // the object its children back.
        Reporting(*task.from, [&] { targets = FollowPath(*task.from, task.path->AsString(), *task.path, &index); });
        if (!task.extension) ownChildren.swap(task.from->children);

        // An extension cannot change the scene itself, and an object cannot become its own parent.
        std::erase(targets, task.extension ? &Top() : task.from);
        done = !targets.empty();
        if (done && !task.extension) {
            // A path that ends in "/." means the object itself: "~Shop" leads into the shop's
            // slot, "~Shop/." directly under the shop.
            const bool intoSlot = targets[0]->slot && !task.path->text.ends_with("/.");
            // This leaves only the lambda; `done` is already true.
            return task.from->MoveUnder(intoSlot ? targets[0]->slot : targets[0]);
        }
        for (ObjectPlan* target : targets) Override(*target, *task.extension, task.variables);
    });
    return done;
}

const NameIndex& ObjectPlanner::Names() {
    // Picks up where the last call stopped, so each plan is listed once under its name at that
    // time.
    for (; plansNamed < plans.size(); ++plansNamed) names[plans[plansNamed].name].push_back(&plans[plansNamed]);
    for (ObjectPlan* plan : std::exchange(renamed, {})) {
        std::vector<ObjectPlan*>& named = names[plan->name];
        // The entry under the old name stays, which FollowPath allows for. The test avoids listing
        // a plan twice when it gets an earlier name back.
        if (!Contains(named, plan)) named.push_back(plan);
    }
    return names;
}

// One task may make the object that another is waiting for, so they are tried until none gets further.
void ObjectPlanner::Finish() {
    for (bool progressed = true; progressed;) {
        progressed = false;
        // The list is taken out first, because a task can postpone new ones while it runs. Those
        // land in the emptied list and get their turn in the next round.
        for (Postponed& task : std::exchange(postponed, {})) {
            if (TryPostponed(task)) {
                progressed = true;
            } else {
                postponed.push_back(std::move(task));
            }
        }
    }
    // In a fragment, what is left may refer to objects outside it, so it is dropped without an
    // error.
    if (isFragment) return;
    for (const Postponed& task : postponed) {
        Reporting(*task.from, [&] { task.path->Fail(fmt::format("no object '{}'", task.path->text)); });
    }
}

}  // namespace pundo
