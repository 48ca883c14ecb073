#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

// How the HUD and the cards show what a quest step asks for.
namespace pundo {

class Image;
class LanguageText;
struct QuestNPC;

enum class ObjectiveColors { Hud, Log };

// The step's text, with its colour keys and item names filled in.
void ShowObjectiveText(LanguageText& label, const QuestNPC& step, ObjectiveColors colors);

// A slot without an icon is hidden.
void ShowObjectiveIcons(const std::vector<Ref<Image>>& slots, const std::vector<Sprite>& icons);

}  // namespace pundo
