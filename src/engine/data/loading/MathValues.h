#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/data/Node.h"

// The written forms of vectors, rotations, colours, curves and gradients. Each reader throws a DataError.
namespace pundo {

// Only the first `size` parts are read.
Vec4 ReadVector(const Node& node, int size);
Quat ReadRotation(const Node& node);
Color ReadColor(const Node& node);
Curve ReadCurve(const Node& node);
Gradient ReadGradient(const Node& node);

}  // namespace pundo
