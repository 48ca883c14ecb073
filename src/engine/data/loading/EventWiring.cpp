/*
 * Turns what the data says about an event into the calls wired to it. ReadEvent takes the items
 * one by one, and ReadWiredCall brings a call written as a line into the form of a map before
 * resolving it. Each target found gets its own wired call, with the operation looked up on that
 * target and either a constant argument or the one the event gives.
 */
#include <fmt/format.h>

#include <cctype>

#include "engine/core/Format.h"
#include "engine/data/loading/ValueReader.h"
#include "engine/scene/Component.h"

namespace pundo {
namespace {

// `Door.Open` passes; `0.5` fails for its first character and `a/b.c` for its slash.
bool LooksLikeCall(const std::string& word) {
    return !word.empty() && std::isalpha(static_cast<unsigned char>(word[0])) && word.find('.') != std::string::npos &&
           word.find('/') == std::string::npos;
}

// Spells out "TARGET Type.Operation ARGUMENT". Both ends are optional, and may hold spaces.
Node SpellOutCall(const Node& line) {
    const std::vector<std::string> words = Split(line.AsString(), " ");
    auto call = std::ranges::find_if(words, LooksLikeCall);
    // Without a word that looks like a call, the last word is the operation: `Big Door Open` gives
    // the target `Big Door` and the call `Open`. With one, `Big Door Lift.Raise 2 m` gives `Big
    // Door`, `Lift.Raise` and `2 m`.
    if (call == words.end()) --call;
    Node map = line.Blank(Node::Kind::Map);
    if (call != words.begin()) map.Add("target", line.WithText(Join({words.begin(), call}, " ")));
    map.Add("call", line.WithText(*call));
    if (call + 1 != words.end()) map.Add("with", line.WithText(Join({call + 1, words.end()}, " ")));
    return map;
}

// The type name may be that of any base, but the operation is sought from the real type. An empty
// type name matches at once, and an entity of unregistered type has no operations.
const OperationInfo* FindOperationOn(const Entity& entity, std::string_view typeName, std::string_view operation) {
    const auto* component = dynamic_cast<const Component*>(&entity);
    const TypeInfo* real = component ? &component->GetType() : TypeRegistry::Find(typeid(entity));
    for (const TypeInfo* type = real; type; type = type->base) {
        if (typeName.empty() || type->name == typeName) return real->FindOperation(operation);
    }
    return nullptr;
}

// Looks on an object's components first, then on the object itself.
WiredCall FindCall(Entity& target, const Node& call) {
    const std::string_view text = call.AsString();
    const std::size_t dot = text.find('.');
    const std::string_view typeName = dot == std::string_view::npos ? "" : text.substr(0, dot);
    std::vector<Entity*> candidates;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        candidates.assign(object->RawComponents().begin(), object->RawComponents().end());
    }
    // The target itself comes last, so a component's operation wins over one of the same name on
    // the object.
    candidates.push_back(&target);
    for (Entity* candidate : candidates) {
        // Without a dot, `dot` is npos and `dot + 1` wraps to 0, so the whole text is the
        // operation's name.
        if (const OperationInfo* operation = FindOperationOn(*candidate, typeName, text.substr(dot + 1))) {
            return {.target = candidate, .operation = operation};
        }
    }
    call.Fail(fmt::format("{} has no operation '{}'", target.Path(), text));
}

// An Int may go to a Float parameter but not the reverse. Any reference may go to any reference
// parameter, whatever the two refer to.
bool CanPass(const ValueType* argument, const ValueType& parameter) {
    using enum ValueType::Kind;
    if (!argument) return false;
    return argument == &parameter || (argument->kind == Reference && parameter.kind == Reference) ||
           (argument->kind == Int && parameter.kind == Float);
}

}  // namespace

void ValueReader::ReadEvent(const Node& node, const ValueType& type, EventBase& event) {
    if (!authored) return;
    // Reading replaces the event's calls and does not add to them.
    event.wired.clear();
    event.wiredArgument = type.element ? &type.element() : nullptr;
    for (const Node& item : node.AsItems()) {
        // An item may itself be a list, as when a `$` stood for several calls. One such level is
        // opened up.
        if (item.IsList()) {
            for (const Node& inner : item.items) Reporting([&] { ReadWiredCall(inner, event); });
        } else {
            Reporting([&] { ReadWiredCall(item, event); });
        }
    }
}

void ValueReader::ReadWiredCall(const Node& call, EventBase& event) {
    // A null call wires nothing, so a parameter left null can switch a call off.
    if (call.IsNull()) return;
    // The line comes back as a map, so this calls itself only once.
    if (!call.IsMap()) return ReadWiredCall(SpellOutCall(call), event);
    for (const std::string& key : call.keys) {
        if (key != "target" && key != "call" && key != "with") call.Fail(fmt::format("a call has no key '{}'", key));
    }
    if (!call.Find("call")) call.Fail("say which operation to 'call'");

    const Node target = call["target"].IsNull() ? call.WithText(".") : call["target"];
    for (Entity* entity : FindTargets(target, ValueTypeOf<Ref<Entity>>())) {
        WiredCall wired = FindCall(*entity, call["call"]);
        const ValueType* parameter = wired.operation->parameter;
        // A written constant takes the place of the event's argument, so the two types need not
        // fit. It is created and read anew for each target, which gives every wired call its own.
        if (const Node* constant = call.Find("with")) {
            if (!parameter) constant->Fail(fmt::format("{} takes no argument", call["call"].text));
            wired.constant = parameter->create();
            Read(*constant, *parameter, wired.constant.get());
        } else if (parameter && !CanPass(event.wiredArgument, *parameter)) {
            call.Fail(fmt::format("{} needs an argument that the event does not give", call["call"].text));
        }
        event.wired.push_back(std::move(wired));
    }
}

}  // namespace pundo
