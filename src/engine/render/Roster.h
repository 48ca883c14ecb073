#pragma once

#include <unordered_map>
#include <vector>

namespace pundo {

// The enabled components of one kind, in the order they joined. Leaving is cheap even when thousands leave at once.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (members.size() > 2 * places.size()) CloseGaps();
        if (places.emplace(&member, members.size()).second) members.push_back(&member);
    }

    void Remove(T& member) {
        if (auto place = places.extract(&member)) members[place.mapped()] = nullptr;
    }

    // Nothing may join or leave while the list is walked.
    const std::vector<T*>& All() {
        if (members.size() != places.size()) CloseGaps();
        return members;
    }

    T* Last() { return All().empty() ? nullptr : members.back(); }

private:
    void CloseGaps() {
        size_t kept = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            if (!members[i]) continue;
            if (i != kept) places[members[i]] = kept;
            members[kept++] = members[i];
        }
        members.resize(kept);
    }

    std::vector<T*> members;
    std::unordered_map<T*, size_t> places;
};

}  // namespace pundo
