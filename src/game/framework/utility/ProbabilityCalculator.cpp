/*
 * Lists the two data fields of a weighted entry, its weight and its percentage.
 */
#include "game/framework/utility/ProbabilityCalculator.h"

namespace pundo {

void ProbabilityCalculatorBaseData::Describe(Type<ProbabilityCalculatorBaseData>& type) {
    type.Field("probability", &ProbabilityCalculatorBaseData::_probability);
    type.Field("trueProbability", &ProbabilityCalculatorBaseData::_trueProbability);
}

}  // namespace pundo
