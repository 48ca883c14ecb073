#pragma once

namespace pundo {

// How an event comes to roll its chance.
enum class TriggerType { TimeInterval, DayInterval, Condition };

// Whether the business must be open or closed; each kind tests it itself.
enum class EventAvailability { AlwaysAvailable, OnlyOnOpen, OnlyOnClose };

// The half of the day in which a kind may come; each kind tests it itself.
enum class EventAvailableTime { AllTheTime, DayOnly, NightOnly, Undefined };

// Where an event is in its course. Only an idle one counts down, rolls and fires.
enum class EventState { Inacative, Active, Ongoing, Finish };

}  // namespace pundo
