#pragma once

namespace pundo {

// Which playroom games a trigger, a station or the wrench calls. The numbers are fixed.
enum class MiniGameType { Tap, Wrench, Gym, MatchCard, BlackJack, Casiyes, CutTheBomb, Mathertainment };

// The matching cards' three settings.
enum class DifficultyMiniGame { Easy, Medium, Hard };

}  // namespace pundo
