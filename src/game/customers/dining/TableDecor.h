#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class TableDecorContainer;

// An item that makes the table it stands on more comfortable.
class TableDecor : public Component {
public:
    static void Describe(Type<TableDecor>& type);

    const std::string& ItemID() const;

    float comfortPoint = 0;  // comfort points

private:
    friend class TableDecorContainer;

    void OnCreate() override;
    void OnDisable() override { LeaveTable(); }
    void LeaveTable();

    Ref<TableDecorContainer> standsOn;
};

// The volume over a table's top, which knows the decorations in it.
class TableDecorContainer : public Component {
public:
    static void Describe(Type<TableDecorContainer>& type);

    // Of the decorations that are there exactly once.
    float GetComfortPoint() const;
    int GetDecorCountOnTable(std::string_view itemID) const;
    void RemoveDecor(Ref<TableDecor> decor);
    // Raises nothing.
    void RemoveAllDecordFromTable() { tableDecor.clear(); }

    // Both are raised before the list changes.
    Event<Ref<TableDecor>> onDecorationAdded;
    Event<Ref<TableDecor>> onDecorationRemoved;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<TableDecor>> tableDecor;
};

}  // namespace pundo
