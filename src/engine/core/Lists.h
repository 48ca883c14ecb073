#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// Short forms for what game rules do with lists all the time.
namespace pundo {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

// -1 when it is not there.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    for (int i = 0; i < Count(list); ++i) {
        if (list[i] == value) return i;
    }
    return -1;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

// Removes the first equal element only; std::erase removes them all.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

// The first element that passes the test, or null. The pointer lasts until the list changes.
template <class List, class Test>
auto* FindIf(List& list, Test test) {
    for (auto& element : list) {
        if (test(element)) return &element;
    }
    return static_cast<decltype(&*std::begin(list))>(nullptr);
}

// The first record whose field has that value, or null: FindBy(quests, &Quest::id, "Story0").
template <class List, class Record, class Field, class Value>
auto* FindBy(List& list, Field Record::*field, const Value& value) {
    return FindIf(list, [&](const Record& record) { return record.*field == value; });
}

// A small map that is walked in the order of insertion.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    // Null when the key is absent.
    Value* Find(const Key& key) {
        Entry* entry = FindBy(entries, &Entry::first, key);
        return entry ? &entry->second : nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }
    Value& at(const Key& key) {
        Value* value = Find(key);
        if (!value) throw std::out_of_range("missing key");
        return *value;
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }
    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    std::vector<Entry> entries;
};

}  // namespace pundo
