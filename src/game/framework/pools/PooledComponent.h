#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// The rows of a list on some screen, made from one template and kept for the next time. Every list of rows is built
// through one of these: the whole list with Show, or a list that grows one row at a time with Add.
//
//     rows.Show(Count(recipes), rowTemplate, list, [&](int i, RecipeRow& row) { row.Init(recipes[i]); });
//     for (const Ref<RecipeRow>& row : rows) row->Refresh();
template <class T>
class PooledComponent {
public:
    // These are only called during the operation that is given them.
    using RowAction = std::function<void(int index, T& row)>;
    using NewRowAction = std::function<void(T& row)>;

    // Fills that many rows and sets the rest aside. A reused row is not switched back on: that is left to the action.
    void InitializePooledMono(int loopItem, const Ref<T>& monoItem, Ref<SceneObject> parent,
                              const RowAction& monoItemAction, const RowAction& onPooledItemToMuch = {},
                              const NewRowAction& onItemInstantiated = {}) {
        _listUsedMono.clear();
        _listUnusedMono.clear();
        for (int i = 0; i < loopItem; ++i) {
            if (!HasIndex(_listPooledMono, i)) {
                const Ref<T> row = InstantiateMonoItem(monoItem, parent);
                if (onItemInstantiated) onItemInstantiated(*row);
            }
            const Ref<T> row = _listPooledMono[i];
            if (monoItemAction) monoItemAction(i, *row);
            _listUsedMono.push_back(row);
        }
        for (int i = Count(); HasIndex(_listPooledMono, i); ++i) ReturnItemMonoToPool(i, onPooledItemToMuch);
    }

    // The same, switching each row on before it is filled.
    void Show(int count, const Ref<T>& rowTemplate, Ref<SceneObject> parent, const RowAction& fill) {
        InitializePooledMono(count, rowTemplate, parent, [&](int index, T& row) {
            row.Object()->SetActive(true);
            fill(index, row);
        });
    }

    // One more row, switched on and last under the parent: the earliest made of those set aside, else a new one.
    Ref<T> Add(const Ref<T>& rowTemplate, Ref<SceneObject> parent) {
        const Ref<T>* unused =
            FindIf(_listPooledMono, [&](const Ref<T>& row) { return Contains(_listUnusedMono, row); });
        Ref<T> row;
        if (unused) {
            row = *unused;
            RemoveFirst(_listUnusedMono, row);
            row->Object()->SetParent(parent, false);
            row->Object()->SetAsLastSibling();
            row->Object()->SetActive(true);
        } else {
            row = InstantiateMonoItem(rowTemplate, parent);
        }
        _listUsedMono.push_back(row);
        return row;
    }

    // Rows that data placed already join the list, in use, ahead of any made later.
    void Adopt(const std::vector<Ref<T>>& rows) {
        for (const Ref<T>& row : rows) {
            _listPooledMono.push_back(row);
            _listUsedMono.push_back(row);
        }
    }

    int Count() const { return static_cast<int>(_listUsedMono.size()); }
    bool Empty() const { return _listUsedMono.empty(); }
    // Empty for an index that is not in use.
    Ref<T> GetMono(int index) const { return HasIndex(_listUsedMono, index) ? _listUsedMono[index] : nullptr; }
    Ref<T> operator[](int index) const { return GetMono(index); }

    // The later rows move down by one.
    void ReturnItemMono(int index, const RowAction& onMonoReturn = {}) {
        if (!HasIndex(_listUsedMono, index)) return;
        const Ref<T> row = _listUsedMono[index];
        SetAside(index, row, onMonoReturn);
        RemoveFirst(_listUsedMono, row);
    }

    // The row on that object; false when none of the rows in use is on it.
    bool ReturnItemMono(const Ref<SceneObject>& object, const RowAction& onMonoReturn = {}) {
        const Ref<T>* row = FindIf(_listUsedMono, [&](const Ref<T>& used) { return used->Object() == object; });
        if (!row) return false;
        ReturnItemMono(static_cast<int>(row - _listUsedMono.data()), onMonoReturn);
        return true;
    }

    void ReturnItemMonoAll(const RowAction& onMonoReturn = {}) {
        for (int i = Count() - 1; i >= 0; --i) ReturnItemMono(i, onMonoReturn);
    }

    Ref<T> InstantiateMonoItem(const Ref<T>& monoItem, Ref<SceneObject> parent) {
        const Ref<T> row = Instantiate(monoItem, parent);
        _listPooledMono.push_back(row);
        return row;
    }

    void ReturnItemMonoToPool(int createdIndex, const RowAction& onPooledItemToMuch = {}) {
        SetAside(createdIndex, _listPooledMono.at(createdIndex), onPooledItemToMuch);
    }

    const std::vector<Ref<T>>& ListPooledMono() const { return _listPooledMono; }
    const std::vector<Ref<T>>& ListUsedMono() const { return _listUsedMono; }
    const std::vector<Ref<T>>& ListUnusedMono() const { return _listUnusedMono; }

    // The rows in use, in order.
    auto begin() const { return _listUsedMono.begin(); }
    auto end() const { return _listUsedMono.end(); }

private:
    void SetAside(int index, Ref<T> row, const RowAction& hide) {
        if (hide) {
            hide(index, *row);
        } else {
            row->Object()->SetActive(false);
        }
        _listUnusedMono.push_back(row);
    }

    std::vector<Ref<T>> _listPooledMono;
    std::vector<Ref<T>> _listUsedMono;
    std::vector<Ref<T>> _listUnusedMono;
};

}  // namespace pundo
