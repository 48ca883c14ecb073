/*
 * Reads nodes into memory, guided by ValueType and TypeInfo descriptions. Read switches on the
 * kind and comes back to itself for what lies inside records, lists, maps and shared values.
 * Fields, list items and map entries are each read under Reporting, so a subclass whose Report
 * does not throw gets the rest of the data. References go through FindTargets, to the
 * ResourceLibrary or to the FindObjects of a subclass. The flag `authored` parts two modes:
 * hand-written data with short forms and strict names, and stored data, where unknown keys are
 * skipped and references are not bound.
 */
#include "engine/data/loading/ValueReader.h"

#include <fmt/format.h>

#include <charconv>
#include <cstring>
#include <span>

#include "engine/core/Format.h"
#include "engine/data/DataSurvey.h"
#include "engine/data/loading/Expansion.h"
#include "engine/data/loading/MathValues.h"
#include "engine/data/loading/ResourceLibrary.h"
#include "engine/scene/Component.h"

namespace pundo {
namespace {

using Kind = ValueType::Kind;

// T comes from the value read, so a case in Read must yield exactly the type of the field: a float
// stored into a double would overwrite only part of it.
template <class T>
void Store(void* value, T read) {
    *static_cast<T*>(value) = std::move(read);
}

bool IsFinite(float number) {
    return std::isfinite(number);
}
bool IsFinite(double number) {
    return std::isfinite(number);
}
template <glm::length_t Size>
bool IsFinite(const glm::vec<Size, float>& vector) {
    for (glm::length_t i = 0; i < Size; ++i) {
        if (!std::isfinite(vector[i])) return false;
    }
    return true;
}
bool IsFinite(const Quat& rotation) {
    return IsFinite(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
}
bool IsFinite(const Color& color) {
    return IsFinite(color.ToVec4());
}

// A stored value from elsewhere may hold infinities, which nothing in the game is ready for.
template <class Number>
Number FiniteIf(bool required, const Node& node, Number number) {
    // NaN is refused along with the infinities.
    if (required && !IsFinite(number)) node.FailExpecting("a finite number");
    return number;
}

template <class Named>
std::string NamesOf(const Named& things) {
    std::vector<std::string> names;
    for (const auto& thing : things) names.push_back(thing.name);
    return names.empty() ? "none" : Join(names, ", ");
}

// Goes by the integer digits themselves. Text that from_chars does not use up, such as "12.0",
// where it stops at the dot, is left to AsInt to accept or refuse.
std::int64_t ReadInt64(const Node& node) {
    std::int64_t number = 0;
    const char* end = node.text.data() + node.text.size();
    const std::from_chars_result result = std::from_chars(node.text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? number : node.AsInt();
}

// Only the first character counts: "./Door" is an object path, but "Door.main" is not, as its dot
// is found at 4. Empty text is none either.
bool IsObjectPath(const Node& node) {
    return node.IsScalar() && node.text.find_first_of("./~") == 0;
}

bool IsWildcard(const Node& node) {
    return IsObjectPath(node) && node.text.find('*') != std::string::npos;
}

std::size_t VectorSize(Kind kind) {
    return kind == Kind::Vec2 ? 2 : kind == Kind::Vec3 ? 3 : kind == Kind::Vec4 ? 4 : 0;
}

// For a first field of these kinds a list is the field's own value. With a Vec3 first, [1, 2, 3]
// sets that one field and not three fields.
bool IsWrittenAsList(Kind kind) {
    return VectorSize(kind) > 0 || kind == Kind::Quat || kind == Kind::Curve || kind == Kind::Gradient ||
           kind == Kind::List || kind == Kind::Event || kind == Kind::Node || kind == Kind::Custom;
}

// Short forms begin at a record's first field, but at the first that a component's own class adds.
std::size_t FirstShortField(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>())) return 0;
    // Inherited fields come first in `fields`, so the size of a base is the index of the first
    // field added after it. Bases that have just as many fields are passed over: with 5 fields in
    // the class, 5 in its base and 2 in the next, short forms begin at index 2.
    const TypeInfo* base = type.base;
    while (base && base->fields.size() == type.fields.size()) base = base->base;
    return base ? base->fields.size() : type.fields.size();
}

void NoteNames(const std::string& meaning, const Node& value, DataSurvey& survey) {
    if (!value.text.empty()) survey.names.insert({meaning, value.text, value.Place()});
    for (const Node& item : value.items) NoteNames(meaning, item, survey);
}

// Bind gets the entity and also the pointer cast to the declared type, as the two addresses can
// differ under multiple inheritance.
void BindReference(void* reference, const ValueType& type, Entity* target) {
    static_cast<RefBase*>(reference)->Bind(target, type.cast(target));
}

}  // namespace

void ValueReader::Read(const Node& node, const ValueType& type, void* value) {
    if (node.IsNull()) {
        // In stored data null means empty, so an old value must go. In authored data it means not
        // given, and the value stays.
        if (type.kind == Kind::Optional && !authored) type.resize(value, 0);
        if (type.kind == Kind::Shared && !authored) type.setShared(value, nullptr);
        return;
    }
    switch (type.kind) {
        case Kind::Bool: return Store(value, node.AsBool());
        case Kind::Int: return Store(value, node.AsInt());
        case Kind::Int64: return Store(value, ReadInt64(node));
        case Kind::Float: return Store(value, FiniteIf(!authored, node, node.AsFloat()));
        case Kind::Double: {
            // Parsed as a double first, since AsFloat would round 0.1 to the nearest float.
            // AsFloat is left with text that is no number.
            const std::optional<double> number = ParseDouble(node.text);
            return Store<double>(value, FiniteIf(!authored, node, number ? *number : node.AsFloat()));
        }
        case Kind::String: return Store(value, node.AsString());
        case Kind::Vec2: return Store(value, Vec2(FiniteIf(!authored, node, ReadVector(node, 2))));
        case Kind::Vec3: return Store(value, Vec3(FiniteIf(!authored, node, ReadVector(node, 3))));
        case Kind::Vec4: return Store(value, FiniteIf(!authored, node, ReadVector(node, 4)));
        case Kind::Quat: return Store(value, FiniteIf(!authored, node, ReadRotation(node)));
        case Kind::Color: return Store(value, FiniteIf(!authored, node, ReadColor(node)));
        case Kind::Curve: return Store(value, ReadCurve(node));
        case Kind::Gradient: return Store(value, ReadGradient(node));
        case Kind::Enum: return ReadEnum(node, type.enumInfo(), value);
        case Kind::Record:
            // A record with its own reader uses it for short forms only; a map is still read field
            // by field.
            return type.fromNode && !node.IsMap() ? type.fromNode(value, node) : ReadFields(node, type.record(), value);
        case Kind::List: return ReadList(node, type, value);
        // The element must exist before there is an address to read it into, so the optional stays
        // filled even when the element is wrong.
        case Kind::Optional: type.resize(value, 1); return Read(node, type.element(), type.at(value, 0));
        case Kind::Map: return ReadMap(node, type, value);
        case Kind::Shared: return ReadShared(node, type, value);
        case Kind::Reference:
            if (IsWildcard(node)) node.Fail("only a list takes a path with '*'");
            // Stored data gives no targets, which leaves the reference as it was.
            for (Entity* target : FindTargets(node, type)) BindReference(value, type, target);
            return;
        case Kind::Event: return ReadEvent(node, type, *static_cast<EventBase*>(value));
        case Kind::Node: return Store(value, node);
        case Kind::Custom: return type.fromNode(value, node);
    }
}

void ValueReader::ReadFields(const Node& node, const TypeInfo& type, void* record) {
    if (node.IsMap()) return ReadFieldMap(node, type, record, false);
    if (!authored) node.FailExpecting("a record");
    // A short form is read where it is written, as AsFieldMap would spell it out.
    const std::size_t first = FirstShortField(type);
    const bool isOneValue = first < type.fields.size() && IsWrittenAsList(type.fields[first].type->kind);
    const std::span<const Node> values = node.IsNull() ? std::span<const Node>()
                                         : isOneValue  ? std::span(&node, 1)
                                                       : node.AsItems();
    // `first` is never above the number of fields, so the subtraction cannot wrap around.
    if (values.size() > type.fields.size() - first) node.FailExpecting("the fields of " + type.name);
    for (std::size_t i = 0; i < values.size(); ++i) {
        ReadField(*type.FindField(type.fields[first + i].name), values[i], record);
    }
    // A null in the list counts as not given. Required fields before `first` cannot be given in a
    // short form, so they are reported here.
    CheckRequired(type, node, [&](const std::string& name) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (type.fields[first + i].name == name) return !values[i].IsNull();
        }
        return false;
    });
}

// `hasKind` says that "kind" has already chosen the type in ReadShared, so that key is no mistake
// although the type has no such field.
void ValueReader::ReadFieldMap(const Node& map, const TypeInfo& type, void* record, bool hasKind) {
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        const Node& value = map.items[i];
        // A key may carry a plus: "items+" is read into the field `items`, and counts as giving it
        // in the check below.
        const FieldInfo* field = type.FindField(WithoutPlus(map.keys[i]));
        if (!field && (!authored || (hasKind && map.keys[i] == "kind"))) continue;
        if (!field) {
            Reporting([&] {
                value.Fail(
                    fmt::format("{} has no field '{}' (it has: {})", type.name, map.keys[i], NamesOf(type.fields)));
            });
            continue;
        }
        ReadField(*field, value, record);
    }
    CheckRequired(type, map, [&](const std::string& name) { return !map[name].IsNull() || map.Find(name + "+"); });
}

void ValueReader::ReadField(const FieldInfo& field, const Node& value, void* record) {
    Reporting([&] {
        Read(value, *field.type, field.In(record));
        // Reached only when Read has not thrown, so the survey gets no names from a value that was
        // refused as a whole.
        if (DataSurvey* survey = authored && !field.meaning.empty() ? FindInWorld<DataSurvey>() : nullptr) {
            NoteNames(field.meaning, value, *survey);
        }
    });
}

template <class IsGiven>
void ValueReader::CheckRequired(const TypeInfo& type, const Node& place, IsGiven isGiven) {
    if (!authored || !checksRequired) return;
    for (const FieldInfo& field : type.fields) {
        if (!field.required || isGiven(field.name)) continue;
        // Reported one by one, so that a single reading can name all the missing fields.
        Reporting([&] { place.Fail(fmt::format("{} needs its field '{}'", type.name, field.name)); });
    }
}

void ValueReader::ReadList(const Node& node, const ValueType& type, void* list) {
    // Authored data may give a lone item without a list around it.
    if (!authored && !node.IsList()) node.FailExpecting("a list");
    const ValueType& element = type.element();
    // For a list of Vec3, [1, 2, 3] is one vector and not three items. [[1, 2], [3, 4]] for a list
    // of Vec2 also has a matching count, but its items are no scalars, so it stays two vectors.
    const bool isOneVector = node.IsList() && !node.items.empty() && node.items.size() == VectorSize(element.kind) &&
                             std::ranges::all_of(node.items, &Node::IsScalar);
    // The address is meant for use before the next append, since growing a list may move its
    // elements.
    const auto append = [&] {
        const std::size_t index = type.size(list);
        type.resize(list, index + 1);
        return type.at(list, index);
    };

    type.resize(list, 0);
    for (const Node& item : isOneVector ? std::span(&node, 1) : node.AsItems()) {
        Reporting([&] {
            // The element is added before it is read, so a wrong item leaves a default one and
            // later items keep their index. A path with '*' adds as many elements as it finds,
            // which may be none.
            if (element.kind != Kind::Reference || !IsWildcard(item)) return Read(item, element, append());
            for (Entity* target : FindTargets(item, element)) BindReference(append(), element, target);
        });
    }
}

void ValueReader::ReadMap(const Node& node, const ValueType& type, void* map) {
    if (!node.IsMap()) node.FailExpecting("keys with their values");
    // Emptied first so that no entry keeps an old value, then sized at once, as keys and values
    // are reached by index.
    type.resize(map, 0);
    type.resize(map, node.keys.size());
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        Reporting([&] {
            // The key's text is put on the value's node, so that keys are read by the same code as
            // values and may be numbers or enums.
            Read(node.items[i].WithText(node.keys[i]), type.key(), type.keyAt(map, i));
            Read(node.items[i], type.element(), type.at(map, i));
        });
    }
}

void ValueReader::ReadShared(const Node& node, const ValueType& type, void* shared) {
    const TypeInfo& declared = type.record();
    // When the declared type has a field "kind" of its own, the key belongs to that field and the
    // declared type is made.
    const Node* kind = declared.FindField("kind") ? nullptr : node.Find("kind");
    const TypeInfo* real = kind ? TypeRegistry::Find(kind->AsString(), declared) : &declared;
    // Only a lookup by `kind` can give null, so `kind` is set here.
    if (!real) kind->Fail(fmt::format("'{}' is no kind of {}", kind->text, declared.name));
    if (!real->createRecord) node.Fail(fmt::format("say which 'kind' of {} this is", real->name));
    void* record = MakeSharedRecord(type, *real, shared);
    // A node with a `kind` is a map already; without one, short forms are still possible.
    kind ? ReadFieldMap(node, *real, record, true) : ReadFields(node, *real, record);
}

void ValueReader::ReadEnum(const Node& node, const EnumInfo& names, void* value) const {
    // Names go before numbers, so an entry whose name looks like a number is found by its name.
    std::optional<int> number = names.ValueOf(node.AsString());
    if (!number) number = ParseInt(node.text);
    if (!number) node.Fail(fmt::format("'{}' is no {} (one of: {})", node.text, names.name, NamesOf(names.entries)));
    // Copying bytes serves any enum without knowing its type, but it must be as large as an int.
    std::memcpy(value, &*number, sizeof(int));
}

std::vector<Entity*> ValueReader::FindObjects(const Node& path) {
    path.Fail(fmt::format("'{}' cannot lead to an object from here", path.text));
}

std::vector<Entity*> ValueReader::FindTargets(const Node& reference, const ValueType& type) {
    if (!authored) return {};
    if (!IsObjectPath(reference)) return {&World<ResourceLibrary>().Resolve(reference, type)};
    std::vector<Entity*> targets;
    for (Entity* found : FindObjects(reference)) {
        if (Entity* part = PartThatFits(*found, type.cast)) {
            targets.push_back(part);
        } else if (!IsWildcard(reference)) {
            reference.Fail(fmt::format("'{}' has no {}", reference.text, ShortTypeName(*type.target)));
        }
    }
    return targets;
}

Node AsFieldMap(const Node& node, const TypeInfo& type) {
    if (node.IsMap()) return node;
    Node map = node.Blank(Node::Kind::Map);
    if (node.IsNull()) return map;

    // The choice of first field and single value must stay the same as in ReadFields, or one text
    // would mean two things.
    std::size_t index = FirstShortField(type);
    const bool isOneValue = index < type.fields.size() && IsWrittenAsList(type.fields[index].type->kind);
    for (const Node& value : isOneValue ? std::span(&node, 1) : node.AsItems()) {
        if (index >= type.fields.size()) node.FailExpecting("the fields of " + type.name);
        map.Add(type.fields[index++].name, value);
    }
    return map;
}

Entity* PartThatFits(Entity& entity, EntityCast cast) {
    // The entity goes first, so a cast that accepts the object itself never gives one of its
    // components.
    if (cast(&entity)) return &entity;
    if (const auto* object = dynamic_cast<SceneObject*>(&entity)) {
        for (Component* component : object->RawComponents()) {
            if (cast(component)) return component;
        }
    }
    return nullptr;
}

const TypeInfo& RealRecordType(const ValueType& sharedType, const std::type_info& realId) {
    const TypeInfo& declared = sharedType.record();
    // The declared type is compared first, so it needs no entry in the registry.
    const TypeInfo* real = *declared.id == realId ? &declared : TypeRegistry::Find(realId);
    // Not a DataError, so Reporting lets it through: the fault lies in the program's types and not
    // in the data.
    if (!real) throw std::logic_error(ShortTypeName(realId) + " is not described");
    return *real;
}

void* MakeSharedRecord(const ValueType& sharedType, const TypeInfo& real, void* shared) {
    const std::shared_ptr<void> record = real.createRecord();
    // The pointer shares ownership of the whole record but points at its declared base part. The
    // address returned is that of the whole record, which field reading needs, and it lives as
    // long as the shared field holds it.
    sharedType.setShared(shared, {record, real.AsBase(record.get(), sharedType.record())});
    return record.get();
}

int EnumNumber(const void* value) {
    int number = 0;
    std::memcpy(&number, value, sizeof number);
    return number;
}

}  // namespace pundo
