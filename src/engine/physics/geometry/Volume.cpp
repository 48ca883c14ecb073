/*
 * Builds the space of one collider from convex pieces and answers questions about it. A convex
 * volume is a single piece, while a surface has one piece for each triangle. Overlaps, sweeps and
 * nearest points run over the pieces with the functions for convex volumes and combine the
 * answers. Triangulation is separate: it turns the volume into world-space corners by a method
 * that depends on its kind.
 */
#include "engine/physics/geometry/Volume.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <array>

#include "engine/physics/geometry/BulletMath.h"

namespace pundo {
namespace {

void AppendBox(const Convex& box, std::vector<Vec3>& corners) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            for (const Vec2 along : {Vec2(-1, -1), {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}) {
                Vec3 corner;
                corner[axis] = side;
                // Flipping one coordinate with the side keeps opposite faces wound the same way
                // when seen from outside.
                corner[(axis + 1) % 3] = along.x * side;
                corner[(axis + 2) % 3] = along.y;
                corners.push_back(box.center + box.rotation * (corner * box.half));
            }
        }
    }
}

void AppendHull(const Convex& hull, std::vector<Vec3>& corners) {
    btConvexHullComputer computer;
    computer.compute(&hull.points[0].x, sizeof(Vec3), static_cast<int>(hull.points.size()), 0, 0);
    for (int face = 0; face < computer.faces.size(); ++face) {
        const auto* first = &computer.edges[computer.faces[face]];
        const int pivot = first->getSourceVertex();
        // Fans the face out from its first corner: a square a, b, c, d gives a, b, c and a, c, d,
        // and the edge that returns to the pivot ends the loop.
        for (const auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != pivot;
             edge = edge->getNextEdgeOfFace()) {
            for (const int vertex : {pivot, edge->getSourceVertex(), edge->getTargetVertex()}) {
                corners.push_back(hull.center + hull.rotation * FromBullet(computer.vertices[vertex]));
            }
        }
    }
}

void AppendRound(const Convex& round, std::vector<Vec3>& corners) {
    std::vector<Vec3> points;
    for (int i = 0; i < 27; ++i) {
        // The 26 directions to a cube's corners, edges and faces, taken at both ends, give points
        // on the surface, so their hull lies within the volume.
        const Vec3 direction(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
        if (direction == Vec3(0)) continue;
        for (const Vec3 end : {round.half, -round.half})
            points.push_back(end + glm::normalize(direction) * round.radius);
    }
    AppendHull(Convex::Hull(round.center, kNoRotation, points), corners);
}

}  // namespace

Volume::Volume(const Convex& convex) : whole(convex), bounds(convex.WorldBounds()) {}

// The member `points` is set before `whole`, which views it, and `whole` before `bounds`. Moving a
// vector keeps its buffer, so the views survive a move of the volume.
Volume::Volume(Vec3 origin, Quat rotation, std::vector<Vec3> localPoints, bool isSurface)
    : points(std::move(localPoints)), whole(Convex::Hull(origin, rotation, points)), bounds(whole.WorldBounds()) {
    for (size_t first = 0; isSurface && first + 3 <= points.size(); first += 3) {
        triangles.push_back(Convex::Hull(origin, rotation, std::span(points).subspan(first, 3)));
    }
}

// A surface is hollow here: something that floats inside a closed one without touching a triangle
// does not overlap it.
bool Volume::Overlaps(const Convex& other) const {
    return std::ranges::any_of(Pieces(), [&](const Convex& piece) { return pundo::Overlaps(piece, other); });
}

bool Volume::Overlaps(const Volume& other) const {
    return std::ranges::any_of(other.Pieces(), [&](const Convex& piece) { return Overlaps(piece); });
}

std::optional<Impact> Volume::Sweep(const Convex& round, Vec3 direction, float reach) const {
    std::optional<Impact> nearest;
    for (const Convex& piece : Pieces()) {
        // Each hit shortens the reach for the remaining pieces: after a hit at 4 m, the next piece
        // is searched only up to 4 m.
        if (const auto impact = pundo::Sweep(round, direction, nearest ? nearest->distance : reach, piece)) {
            nearest = impact;
        }
    }
    return nearest;
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    Gap nearest{kInfinity, point, {}};
    for (const Convex& piece : Pieces()) {
        const Gap gap = MeasureGap(Convex::Sphere(point, 0), piece);
        if (gap.distance < nearest.distance) nearest = gap;
    }
    return nearest.distance <= 0 ? point : nearest.point;
}

void Volume::AppendTriangles(std::vector<Vec3>& corners) const {
    if (IsSurface()) {
        for (const Vec3 point : points) corners.push_back(whole.center + whole.rotation * point);
        return;
    }
    switch (whole.kind) {
        case Convex::Kind::Box: return AppendBox(whole, corners);
        case Convex::Kind::Hull: return AppendHull(whole, corners);
        case Convex::Kind::Round: return AppendRound(whole, corners);
    }
}

}  // namespace pundo
