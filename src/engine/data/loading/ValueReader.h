#pragma once

#include <vector>

#include "engine/data/Node.h"
#include "engine/data/Type.h"

namespace pundo {

// Reads nodes into described values. By itself it stops at the first mistake and knows no scene objects.
class ValueReader {
public:
    virtual ~ValueReader() = default;

    // A null node leaves the value as it is. A mistake in the node itself is thrown; one further inside is reported.
    void Read(const Node& node, const ValueType& type, void* value);
    void ReadFields(const Node& node, const TypeInfo& type, void* record);

protected:
    // Reading goes on with the next field or item unless this throws.
    virtual void Report(const DataError& error) { throw error; }
    // The objects, or the components picked by `:Type`, that a path leads to. Only a path with `*` gives several.
    virtual std::vector<Entity*> FindObjects(const Node& path);

    bool authored = true;  // written by hand: short forms are allowed, and unknown keys are mistakes
    bool checksRequired = true;

private:
    template <class Function>
    void Reporting(Function function) {
        try {
            function();
        } catch (const DataError& error) {
            Report(error);
        }
    }

    void ReadFieldMap(const Node& map, const TypeInfo& type, void* record, bool hasKind);
    void ReadField(const FieldInfo& field, const Node& value, void* record);
    // Reports each required field for which `isGiven` says no.
    template <class IsGiven>
    void CheckRequired(const TypeInfo& type, const Node& place, IsGiven isGiven);
    void ReadList(const Node& node, const ValueType& type, void* list);
    void ReadMap(const Node& node, const ValueType& type, void* map);
    void ReadShared(const Node& node, const ValueType& type, void* shared);
    void ReadEnum(const Node& node, const EnumInfo& names, void* value) const;
    std::vector<Entity*> FindTargets(const Node& reference, const ValueType& type);
    void ReadEvent(const Node& node, const ValueType& type, EventBase& event);
    void ReadWiredCall(const Node& call, EventBase& event);
};

// Spells out the short forms of a record: a plain value sets its first field, and a list its fields in turn.
Node AsFieldMap(const Node& node, const TypeInfo& type);

// The entity itself if it fits, else the first of an object's components that does, else null.
Entity* PartThatFits(Entity& entity, EntityCast cast);

// The description of what a shared field really holds. Throws when that kind has none.
const TypeInfo& RealRecordType(const ValueType& sharedType, const std::type_info& realId);
// Puts a new record of the real type into a shared field, and gives the whole record.
void* MakeSharedRecord(const ValueType& sharedType, const TypeInfo& real, void* shared);

int EnumNumber(const void* value);

}  // namespace pundo
