#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace pundo {

// Calls back once the save manager has loaded the slot in use; at once if it has.
//
//     StartRoutine(WhenSaveLoaded({this, &Sign::ShowSavedName}));
Routine WhenSaveLoaded(Callback<> then);

}  // namespace pundo
