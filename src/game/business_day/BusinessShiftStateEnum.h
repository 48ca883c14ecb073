#pragma once

namespace pundo {

// How far today's business has come.
enum class BusinessShiftStateEnum { NotStarted, InProgress, InProgressCloseToFinish, Finished };

}  // namespace pundo
