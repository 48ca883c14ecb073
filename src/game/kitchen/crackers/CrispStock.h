#pragma once

#include "engine/scene/Component.h"

namespace pundo {

enum class CrispType { Undefined, KerupukPutih, KerupukRambak, KerupukKulit };

// Makes an item a pack of crackers for a can.
class CrispStock : public Component {
public:
    static void Describe(Type<CrispStock>& type);

    CrispType _type = CrispType::Undefined;
    int _stockCount = 0;  // pieces
};

}  // namespace pundo
