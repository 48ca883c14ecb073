#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/data/Type.h"

namespace pundo {

// The base of an entry that is drawn by weight.
struct ProbabilityCalculatorBaseData {
    static void Describe(Type<ProbabilityCalculatorBaseData>& type);

    float TrueProbability() const { return _trueProbability; }

    float _probability = 0;      // a weight
    float _trueProbability = 0;  // percent of the list
};

// A list of weighted entries to draw from. Data gives either the weights or the percentages.
template <class T>
class ProbabilityCalculatorWrapper {
public:
    static void Describe(Type<ProbabilityCalculatorWrapper>& type) {
        type.Field("items", &ProbabilityCalculatorWrapper::_listProbabilityItem);
    }

    std::vector<T>& ListProbabilityItem() {
        DerivePercentages();
        return _listProbabilityItem;
    }

    // Null when the draw falls beyond the percentages. The pointer lasts until the list changes.
    T* GetRandom() { return EntryFor(Random::Int(0, 100)); }

    T* EntryFor(int draw) {
        float remaining = static_cast<float>(draw);
        for (T& entry : ListProbabilityItem()) {
            remaining -= entry.TrueProbability();
            if (remaining <= 0) return &entry;
        }
        return nullptr;
    }

private:
    void DerivePercentages() {
        float totalWeight = 0;
        for (const T& entry : _listProbabilityItem) {
            if (entry._trueProbability != 0) return;
            totalWeight += entry._probability;
        }
        if (totalWeight <= 0) return;
        for (T& entry : _listProbabilityItem) entry._trueProbability = entry._probability * 100 / totalWeight;
    }

    std::vector<T> _listProbabilityItem;
};

}  // namespace pundo
