#pragma once

namespace pundo {

// Saves hold the numbers.
enum class WeatherType { Normal, Raining, Sunny, Snowing };

}  // namespace pundo
