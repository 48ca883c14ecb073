/*
 * Copies a value by walking its type description: CopyValue chooses the way by kind and comes back
 * to itself for fields, keys and elements. The map of entity copies is handed down unchanged, so a
 * reference at any depth can be led to the copy of its target. The map has to be complete
 * beforehand, because a target that is missing from it keeps its original.
 */
#include "engine/data/CopyValue.h"

#include "engine/data/loading/ValueReader.h"

namespace pundo {
namespace {

using Kind = ValueType::Kind;

// Whether assign alone finishes the copy. Other types may hold a reference further in, which has
// to be remapped.
bool IsPlain(const ValueType& type) {
    return !type.record && !type.element && type.kind != Kind::Reference && type.kind != Kind::Event;
}

// The cast is needed because a Ref stores its target as void*, and an entity seen as an interface
// can have another address than the entity itself.
void Remap(RefBase& reference, EntityCast cast, const EntityCopies& copies) {
    const auto copy = copies.find(reference.GetEntity());
    if (copy != copies.end()) reference.Bind(copy->second, cast(copy->second));
}

void CopyWiring(const EventBase& from, EventBase& to, const EntityCopies& copies) {
    to.wired = from.wired;
    to.wiredArgument = from.wiredArgument;
    for (WiredCall& call : to.wired) {
        Remap(call.target, &CastEntity<Entity>, copies);
        if (!call.constant || IsPlain(*call.operation->parameter)) continue;
        const ValueType& type = *call.operation->parameter;
        // The copied call still shares its constant with the original call. It gets a value of its
        // own before any reference is remapped, or the original's wiring would change too.
        const std::shared_ptr<void> original = std::exchange(call.constant, type.create());
        CopyValue(type, original.get(), call.constant.get(), copies);
    }
}

void CopyItems(const ValueType& type, void* from, void* to, const EntityCopies& copies) {
    if (!type.key && IsPlain(type.element())) return type.assign(to, from);
    const std::size_t count = type.size(from);
    // Emptied first, so that no new item starts out with what the target held before.
    type.resize(to, 0);
    type.resize(to, count);
    for (std::size_t i = 0; i < count; ++i) {
        if (type.key) CopyValue(type.key(), type.keyAt(from, i), type.keyAt(to, i), copies);
        CopyValue(type.element(), type.at(from, i), type.at(to, i), copies);
    }
}

void CopyShared(const ValueType& type, const void* from, void* to, const EntityCopies& copies) {
    const std::type_info* realId = nullptr;
    const void* record = type.getShared(from, &realId);
    if (!record) return type.setShared(to, nullptr);
    // The copy is made as the record's real type, since the declared one may be a base that lacks
    // some of its fields.
    const TypeInfo& real = RealRecordType(type, *realId);
    CopyFields(real, record, MakeSharedRecord(type, real, to), copies);
}

}  // namespace

void CopyValue(const ValueType& type, const void* from, void* to, const EntityCopies& copies) {
    switch (type.kind) {
        case Kind::Record:
            // A record's own reader may have filled more than its described fields.
            if (type.fromNode) type.assign(to, from);
            return CopyFields(type.record(), from, to, copies);
        case Kind::List:
        case Kind::Optional:
        case Kind::Map: return CopyItems(type, const_cast<void*>(from), to, copies);
        case Kind::Shared: return CopyShared(type, from, to, copies);
        case Kind::Event: return CopyWiring(*static_cast<const EventBase*>(from), *static_cast<EventBase*>(to), copies);
        // The plain assignment comes first because Remap changes only references whose target has
        // a copy.
        case Kind::Reference: type.assign(to, from); return Remap(*static_cast<RefBase*>(to), type.cast, copies);
        default: return type.assign(to, from);
    }
}

void CopyFields(const TypeInfo& type, const void* from, void* to, const EntityCopies& copies) {
    for (const FieldInfo& field : type.fields) CopyValue(*field.type, field.In(from), field.In(to), copies);
}

}  // namespace pundo
