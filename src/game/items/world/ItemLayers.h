#pragma once

// The layers that items move between, as Settings/Layers.yaml numbers them.
namespace pundo::ItemLayers {

inline constexpr int kDefault = 0;
inline constexpr int kHeld = 6;
inline constexpr int kPickable = 12;
inline constexpr int kGhost = 14;
inline constexpr int kRack = 22;
inline constexpr int kCarried = 23;
inline constexpr int kInspection = 27;

}  // namespace pundo::ItemLayers
