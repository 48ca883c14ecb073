/*
 * Builds the corners and faces of a solid from a shape's description. MakeSolid first has
 * BareSolid pick a builder by the shape's kind, then lets Deform taper and roughen the corners,
 * whatever builder they came from. Most round kinds become a profile that Lathe turns about the y
 * axis, while outlines are cut into triangles and extruded. Faces hold indices into the shared
 * corners, and their order decides which way they look, so each builder either lists them with
 * care or has them turned afterwards. The tolerance lowers the number of sides and drops the edges
 * of tiny flakes.
 */
#include "engine/render/model/Solid.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/model/Shape.h"

namespace pundo {

namespace {

using Outline2D = std::vector<glm::vec2>;

float Fraction(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

// A shape written with fewer sides than this keeps them, as SidesWithin returns such counts
// unchanged.
constexpr int kFewestRoundSides = 5;

// The fewest sides, down to `least`, that keep a polygon about a circle of this radius within `tolerance` of it.
int SidesWithin(int sides, float radius, float tolerance, int least) {
    if (tolerance <= 0 || sides <= least) return sides;
    // A polygon of n sides with its corners on the circle strays by radius * (1 - cos(pi / n)),
    // solved here for n. A radius of 1 and a tolerance of 0.05 need 10 sides: 16 written sides
    // drop to 10, but 12 stay, since 10 is more than three quarters of them. The first case also
    // keeps acos within its domain when the tolerance exceeds the diameter.
    const int needed = radius <= tolerance
                           ? least
                           : std::max(least, static_cast<int>(std::ceil(kPi / std::acos(1 - tolerance / radius))));
    // A side or two fewer would save little.
    return needed <= sides * 3 / 4 ? needed : sides;
}

int SidesFor(const Shape& shape, float diameter, float tolerance) {
    // Written sides win over the ones chosen by size, but the tolerance may reduce either.
    const int sides = shape.sides > 0    ? shape.sides
                      : diameter < 0.07f ? 6
                      : diameter < 0.2f  ? 8
                      : diameter < 1.5f  ? 12
                                         : 16;
    return SidesWithin(sides, diameter / 2, tolerance, kFewestRoundSides);
}

// Reads pairs of x and y; an odd number at the end is ignored.
Outline2D Points(std::span<const float> numbers) {
    Outline2D points;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

// The cross product in the plane: positive when b lies anticlockwise of a, zero when they are
// parallel.
float Turn(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive for an anticlockwise outline, negative for a clockwise one. Lathe and Extrude rely on
// the sign to put their outlines in order.
float SignedArea(const Outline2D& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Turn(outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

// The faces keep their order, so a scale that mirrors the solid would turn them inside out.
Solid Scaled(Solid solid, glm::vec3 scale) {
    for (glm::vec3& corner : solid.corners) corner *= scale;
    return solid;
}

Solid TwoSided(Solid solid) {
    // The count is taken before the loop, because the list grows while the loop runs and the new
    // faces must not be reversed again.
    for (size_t i = 0, count = solid.faces.size(); i < count; ++i) {
        solid.faces.push_back(Solid::Face(solid.faces[i].rbegin(), solid.faces[i].rend()));
    }
    return solid;
}

// Turns every face of a convex solid away from its middle.
void FaceOutwards(Solid& solid) {
    // The mean of the corners lies inside a convex solid, so a face that looks away from it looks
    // outwards. This lets Box and Prism list their faces in either direction.
    const glm::vec3 middle = std::accumulate(solid.corners.begin(), solid.corners.end(), glm::vec3(0)) /
                             static_cast<float>(solid.corners.size());
    for (Solid::Face& face : solid.faces) {
        if (glm::dot(solid.AreaNormal(face), solid.corners[face[0]] - middle) < 0) std::ranges::reverse(face);
    }
}

// Whether a flake so thin and small that its edges, seen end on, would show as a speck within the tolerance.
bool IsFlake(float thickness, glm::vec2 extent, float tolerance) {
    // At a tolerance of zero, nothing with a positive thickness counts as a flake.
    return thickness <= tolerance && std::max(extent.x, extent.y) <= 2 * tolerance;
}

// Each of the eight corners becomes one point on each of its three faces; without a bevel they fall together. A flake
// keeps only its two broad faces.
Solid Box(glm::vec3 size, float bevel, float tolerance) {
    const glm::vec3 half = size / 2.0f;
    // Stops just short of half the smallest side, so that the broad faces keep some area. A box
    // 0.1 thick with a bevel of 0.2 gets 0.0475.
    bevel = std::min(bevel, 0.95f * std::min({half.x, half.y, half.z}));
    // The axis of the smallest size; of equal ones the first wins.
    const int thinnest = size.x <= std::min(size.y, size.z) ? 0 : size.y <= size.z ? 1 : 2;
    const bool flat =
        bevel <= 0 && IsFlake(size[thinnest], {size[(thinnest + 1) % 3], size[(thinnest + 2) % 3]}, tolerance);
    const int split = bevel > 0 ? 3 : 1;
    // The index of a corner's point on the face across `axis`. With a bevel, corner 5 and axis 2
    // give 17; without one, the remainder is zero and all three axes give 5.
    auto point = [split](int corner, int axis) { return corner * split + axis % split; };

    Solid solid;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` pick the sides: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
        // thus at +x, -y, +z.
        const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < split; ++axis) {
            // Drawn in by the bevel on every axis but its own. With a half size of 0.5 and a bevel
            // of 0.1, the point for x is (0.5, 0.4, 0.4).
            glm::vec3 position = half - std::max(bevel, 0.0f);
            position[axis] = half[axis];
            solid.corners.push_back(position * sign);
        }
        if (bevel > 0) solid.faces.push_back({point(corner, 0), point(corner, 1), point(corner, 2)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        // Bits of the corner number: `own` moves across to the opposite face, while `u` and `v`
        // move about within a face.
        const int own = 1 << axis, u = 1 << second, v = 1 << third;
        for (int side : {0, own}) {
            // The corners of the dropped faces stay in the list, so the middle that FaceOutwards
            // finds still lies between the two broad faces.
            if (flat && axis != thinnest) continue;
            solid.faces.push_back(
                {point(side, axis), point(side | u, axis), point(side | u | v, axis), point(side | v, axis)});
        }
        if (bevel <= 0) continue;
        // The strips along the four edges that run parallel to `axis`, each joining the two faces
        // that meet there. A bevelled box ends up with 8 triangles, 6 faces and 12 strips.
        for (int edge : {0, u, v, u | v}) {
            solid.faces.push_back(
                {point(edge, second), point(edge | own, second), point(edge | own, third), point(edge, third)});
        }
    }
    FaceOutwards(solid);
    return solid;
}

// A unit triangular prism along x whose ridge lies at z = `ridge`.
Solid Prism(float ridge) {
    // Corners 0 to 2 form the end at -x and 3 to 5 the end at +x. A ridge at 0.5 stands straight
    // above one bottom edge, which gives a wedge; at 0 it stands over the middle, which gives a
    // roof.
    Solid solid;
    for (float x : {-0.5f, 0.5f}) {
        solid.corners.insert(solid.corners.end(), {{x, -0.5f, -0.5f}, {x, -0.5f, 0.5f}, {x, 0.5f, ridge}});
    }
    solid.faces = {{0, 1, 2}, {3, 4, 5}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}};
    FaceOutwards(solid);
    return solid;
}

// Joins two rings of corners; a ring may be one corner repeated.
void JoinRings(Solid& solid, const Solid::Face& lower, const Solid::Face& upper, int segments) {
    for (int i = 0; i < segments; ++i) {
        // Wraps round for a closed ring. An open one has a corner more than it has segments, so
        // there the index never reaches the end.
        const size_t next = (i + 1) % lower.size();
        Solid::Face face = {lower[i], lower[next], upper[next], upper[i]};
        // Where one ring is a single repeated corner, two neighbours in the face are equal and the
        // quad becomes a triangle. Where both are, only two corners remain and the face is
        // dropped.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        if (face.size() >= 3) solid.faces.push_back(std::move(face));
    }
}

// Turns a profile of (radius, y) about the y axis. An arc is centred on +z.
Solid Lathe(Outline2D profile, int sides, float arc) {
    // Closing the profile along the axis gives it an area whose sign tells its direction.
    // Anticlockwise means that the outer side runs upwards, which is what makes the joined faces
    // look outwards. The profile must not be empty.
    Outline2D closed = profile;
    closed.insert(closed.end(), {{0, profile.back().y}, {0, profile.front().y}});
    if (SignedArea(closed) < 0) std::ranges::reverse(profile);

    const bool whole = arc >= 360;
    // An arc gets its share of the sides: 12 sides over 100 degrees make 3.33, rounded up to 4.
    const int segments = whole ? sides : std::max(2, static_cast<int>(std::ceil(Fraction(sides, 360) * arc)));
    // A whole turn starts half a side round, so that the middle of a side, not a corner, points to
    // +z.
    const float start = whole ? kPi / static_cast<float>(sides) : -glm::radians(arc) / 2;
    Solid solid;
    std::vector<Solid::Face> rings;
    for (glm::vec2 point : profile) {
        // A curve's pole comes out of the cosine as a tiny radius instead of zero, hence the
        // margin. Such a ring makes one corner and repeats its index, so that JoinRings can close
        // it with triangles.
        const bool onAxis = std::abs(point.x) < 1e-5f;
        Solid::Face& ring = rings.emplace_back();
        // An open arc needs one corner more than it has segments, since its last does not meet its
        // first.
        for (int i = 0; i < segments + (whole ? 0 : 1); ++i) {
            const float angle = start + glm::radians(arc) * Fraction(i, segments);
            if (i == 0 || !onAxis) {
                solid.corners.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
            }
            ring.push_back(static_cast<int>(solid.corners.size()) - 1);
        }
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        // A level step to or from the axis becomes one polygon in place of a fan of triangles.
        const bool flatCap = whole && profile[i].y == profile[i + 1].y && profile[i].x * profile[i + 1].x == 0;
        if (!flatCap) {
            JoinRings(solid, rings[i], rings[i + 1], segments);
        } else if (profile[i].x == 0) {
            // A ring in its own order looks up. A profile that leaves the axis here is at its
            // bottom, so the cap is reversed to look down.
            solid.faces.emplace_back(rings[i + 1].rbegin(), rings[i + 1].rend());
        } else {
            solid.faces.push_back(rings[i]);
        }
    }
    // An arc is open, so its inside shows.
    return whole ? solid : TwoSided(std::move(solid));
}

// Adds both end points, thus `steps` + 1 in all. Degrees run anticlockwise from the +x side of the
// profile.
void AddCurve(Outline2D& profile, glm::vec2 centre, glm::vec2 radii, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(std::lerp(fromDegrees, toDegrees, Fraction(i, steps)));
        profile.push_back(centre + radii * glm::vec2(std::cos(angle), std::sin(angle)));
    }
}

// The profiles run from the bottom up at their outer side. Only x and y of the size matter here;
// BareSolid stretches the result to the depth in z.
Outline2D RoundProfile(const Shape& shape, int sides, float tolerance) {
    const float radius = shape.size.x / 2, half = shape.size.y / 2;
    const int quarter = std::max(2, sides / 4);
    Outline2D profile;
    switch (shape.kind) {
        case ShapeKind::Cone: return {{0, -half}, {radius, -half}, {0, half}};
        case ShapeKind::Sphere: AddCurve(profile, {0, 0}, {radius, half}, -90, 90, std::max(3, sides / 2)); break;
        case ShapeKind::Dome:
            profile.emplace_back(0, -half);
            AddCurve(profile, {0, -half}, {radius, 2 * half}, 0, 90, quarter);
            break;
        case ShapeKind::Capsule: {
            // Kept below half the height, so that the two caps do not meet and the band between
            // them has some height left.
            const float cap = std::min(radius, half * 0.99f);
            AddCurve(profile, {0, cap - half}, {radius, cap}, -90, 0, quarter);
            AddCurve(profile, {0, half - cap}, {radius, cap}, 0, 90, quarter);
            break;
        }
        case ShapeKind::Torus:
            // The size's x is the width across the whole ring and its y the thickness of the tube.
            // The curve ends where it began, which closes the tube.
            AddCurve(profile, {radius - half, 0}, {half, half}, -180, 180, SidesWithin(6, half, tolerance, 4));
            break;
        default: {
            if (shape.bevel <= 0) return {{0, -half}, {radius, -half}, {radius, half}, {0, half}};
            const float bevel = std::min(shape.bevel, 0.95f * std::min(radius, half));
            return {{0, -half},
                    {radius - bevel, -half},
                    {radius, bevel - half},
                    {radius, half - bevel},
                    {radius - bevel, half},
                    {0, half}};
        }
    }
    return profile;
}

// Cuts an anticlockwise outline into triangles by clipping its ears.
std::vector<Solid::Face> Triangulate(const Outline2D& outline) {
    // Holds the indices of the corners not yet cut off, so the triangles refer to the outline as
    // it was passed in.
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    auto cornerAt = [&](size_t i) -> Solid::Face {
        return {left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    auto isEar = [&](const Solid::Face& ear) {
        const glm::vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // An ear turns left and has no other remaining corner in or on it. Corners that share a
        // place with one of its own are passed over, so an outline may touch itself at a point.
        return Turn(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const glm::vec2 p = outline[other];
                   return p != a && p != b && p != c && Turn(b - a, p - a) >= 0 && Turn(c - b, p - b) >= 0 &&
                          Turn(a - c, p - c) >= 0;
               });
    };
    std::vector<Solid::Face> triangles;
    while (left.size() >= 3) {
        // If no corner passes as an ear, the search stops at the last one and cuts that. Each
        // round therefore removes a corner and the loop ends even for an outline that crosses
        // itself; n corners give n - 2 triangles.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

// A flake keeps only its two faces.
Solid Extrude(Outline2D outline, float depth, float tolerance) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const int count = static_cast<int>(outline.size());
    Solid solid;
    // The back ring comes first, so adding `count` to an index gives the same point on the front.
    for (float z : {-depth / 2, depth / 2}) {
        for (glm::vec2 point : outline) solid.corners.emplace_back(point, z);
    }
    for (const Solid::Face& triangle : Triangulate(outline)) {
        // The outline is anticlockwise as seen from +z, so the front keeps its order and the back
        // is reversed.
        solid.faces.push_back({triangle[2], triangle[1], triangle[0]});
        solid.faces.push_back({triangle[0] + count, triangle[1] + count, triangle[2] + count});
    }
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (glm::vec2 point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    for (int i = 0; !IsFlake(depth, high - low, tolerance) && i < count; ++i) {
        solid.faces.push_back({i, (i + 1) % count, (i + 1) % count + count, i + count});
    }
    return solid;
}

// Lays an outline of x and z flat, with the height along y. The sign of its second number is
// flipped beforehand and again when the solid is turned, so (2, 3) ends at x = 2, z = 3. The turn
// is a pure rotation, which leaves the faces looking outwards.
Solid Slab(Outline2D outline, float height, float tolerance) {
    for (glm::vec2& point : outline) point.y = -point.y;
    Solid solid = Extrude(std::move(outline), height, tolerance);
    for (glm::vec3& corner : solid.corners) corner = {corner.x, corner.z, -corner.y};
    return solid;
}

std::vector<glm::vec3> TubePath(const Shape& shape) {
    const int steps = shape.sag != 0 ? 6 : 1;
    // The first number is the thickness and the rest are points in threes, so at least four
    // numbers are needed.
    std::vector<glm::vec3> path = {{shape.numbers[1], shape.numbers[2], shape.numbers[3]}};
    for (size_t i = 4; i < shape.numbers.size(); i += 3) {
        const glm::vec3 from = path.back(), to(shape.numbers[i], shape.numbers[i + 1], shape.numbers[i + 2]);
        // A point that repeats the one before adds nothing, because Tube could not get a direction
        // from a stretch of no length.
        for (int step = 1; step <= steps && from != to; ++step) {
            const float t = Fraction(step, steps);
            // The sag term is zero at both ends and equals `sag` halfway, so the written points
            // stay in place and each span hangs between them.
            path.push_back(glm::mix(from, to, t) - glm::vec3(0, shape.sag * 4 * t * (1 - t), 0));
        }
    }
    return path;
}

Solid Tube(const Shape& shape, float tolerance) {
    const std::vector<glm::vec3> path = TubePath(shape);
    const int count = static_cast<int>(path.size());
    if (count < 2) return {};
    const float thickness = shape.numbers[0];
    const int written = shape.sides > 0 ? shape.sides : thickness < 0.035f ? 4 : thickness < 0.2f ? 6 : 8;
    const int sides = SidesWithin(written, thickness / 2, tolerance, 3);

    Solid solid;
    Solid::Face previous;
    glm::vec3 up(0, 1, 0);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 before = glm::normalize(path[std::max(i, 1)] - path[std::max(i, 1) - 1]);
        const glm::vec3 after = i + 1 < count ? glm::normalize(path[i + 1] - path[i]) : before;
        // A ring at a bend stands square to the mean of the two directions. Where the path doubles
        // back, their sum is close to zero and cannot be normalized, so the earlier direction
        // serves.
        const glm::vec3 along = glm::dot(before, after) > -0.99f ? glm::normalize(before + after) : before;
        // An `up` almost parallel to the path would make the cross product below vanish. Otherwise
        // it is carried over from the ring before, which keeps the tube from twisting.
        if (std::abs(glm::dot(up, along)) > 0.99f)
            up = std::abs(along.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        const glm::vec3 side = glm::normalize(glm::cross(up, along));
        up = glm::cross(along, side);

        // The radius changes evenly per point of the path, not per metre, and reaches `taper.x`
        // times its start at the last point.
        const float radius = thickness / 2 * std::lerp(1.0f, shape.taper.x, Fraction(i, count - 1));
        Solid::Face ring;
        for (int corner = 0; corner < sides; ++corner) {
            // Offset by half a side, so that a tube of four sides has its flat sides across `side`
            // and `up`.
            const float angle = kPi * Fraction(2 * corner + 1, sides);
            ring.push_back(static_cast<int>(solid.corners.size()));
            solid.corners.push_back(path[i] + radius * (side * std::cos(angle) + up * std::sin(angle)));
        }
        if (i == 0) {
            // A ring in its own order looks along the path, so it is reversed to close the start
            // and used as it is to close the end.
            solid.faces.emplace_back(ring.rbegin(), ring.rend());
        } else {
            JoinRings(solid, previous, ring, sides);
        }
        previous = std::move(ring);
    }
    solid.faces.push_back(std::move(previous));
    return solid;
}

// Grows from the origin along +z, folded along its rib, with the tip hanging down by `sag`.
Solid Leaf(const Shape& shape) {
    // With one segment there would be no row between base and tip, and so no face; a leaf needs at
    // least two.
    const int segments = shape.sides > 0 ? shape.sides : shape.size.y < 0.2f ? 2 : shape.size.y < 1 ? 3 : 5;
    Solid solid;
    Solid::Face previous;
    for (int i = 0; i <= segments; ++i) {
        const float t = Fraction(i, segments);
        const glm::vec3 rib(0, -shape.sag * t * t, shape.size.y * t);
        const int first = static_cast<int>(solid.corners.size());
        // Base and tip are one corner repeated three times, to match the rows of three between
        // them.
        Solid::Face row = {first, first, first};
        solid.corners.push_back(rib);
        if (i > 0 && i < segments) {
            // Widest at the middle, where it reaches half of the size's x, and narrowing to
            // nothing at both ends.
            const float half = shape.size.x / 2 * std::sqrt(std::sin(kPi * t));
            solid.corners.insert(solid.corners.end(),
                                 {rib + glm::vec3(half, half * 0.3f, 0), rib + glm::vec3(-half, half * 0.3f, 0)});
            row = {first + 1, first, first + 2};
        }
        if (i > 0) JoinRings(solid, previous, row, 2);
        previous = std::move(row);
    }
    return TwoSided(std::move(solid));
}

Solid BareSolid(const Shape& shape, float tolerance) {
    const glm::vec3 size = shape.size;
    const std::span<const float> numbers = shape.numbers;
    switch (shape.kind) {
        case ShapeKind::Box: return Box(size, shape.bevel, tolerance);
        case ShapeKind::Wedge: return Scaled(Prism(0.5f), size);
        case ShapeKind::Roof: return Scaled(Prism(0), size);
        case ShapeKind::Quad:
            // The corners lie at -1 and 1, so half the size gives the full width.
            return TwoSided(Scaled({{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {{0, 1, 2, 3}}}, size / 2.0f));
        case ShapeKind::Plane:
            // Looks up only, unlike Quad, and takes its depth along z from the size's y.
            return Scaled({{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {{0, 1, 2, 3}}},
                          {size.x / 2, 1, size.y / 2});
        case ShapeKind::Disc:
            // A profile without area is not reversed by Lathe, so its order from rim to axis is
            // what makes the disc look up.
            return Scaled(Lathe({{0.5f, 0}, {0, 0}}, SidesFor(shape, size.x, tolerance), shape.arc),
                          {size.x, 1, size.y});
        case ShapeKind::Leaf: return Leaf(shape);
        case ShapeKind::Lathe: {
            const Outline2D profile = Points(numbers);
            const float radius = std::ranges::max(profile, {}, [](glm::vec2 point) { return point.x; }).x;
            return Lathe(profile, SidesFor(shape, 2 * radius, tolerance), shape.arc);
        }
        // The first number is the depth, whose sign is ignored, and the outline follows.
        case ShapeKind::Extrude: return Extrude(Points(numbers.subspan(1)), std::abs(numbers[0]), tolerance);
        case ShapeKind::Slab: return Slab(Points(numbers.subspan(1)), std::abs(numbers[0]), tolerance);
        case ShapeKind::Tube: return Tube(shape, tolerance);
        case ShapeKind::Use: return {};
        default: {
            // A curved profile strays as far as the turning about it, so each takes half of the tolerance.
            const bool curved = shape.kind != ShapeKind::Cylinder && shape.kind != ShapeKind::Cone;
            const float share = curved ? tolerance / 2 : tolerance;
            const int sides = SidesFor(shape, std::max(size.x, size.z), share);
            // The profile is made for the width in x, then squeezed or stretched in z: a size of 2
            // by 1 by 1 scales z by 0.5. The sides were chosen for the wider of the two.
            return Scaled(Lathe(RoundProfile(shape, sides, share), sides, shape.arc), {1, 1, size.z / size.x});
        }
    }
}

void Deform(Solid& solid, const Shape& shape) {
    glm::vec3 low(INFINITY), high(-INFINITY);
    for (glm::vec3 corner : solid.corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const glm::vec3 extent = high - low;
    // Tube has already used the taper along its path, and a flat solid has no height to divide by.
    const bool tapers = shape.kind != ShapeKind::Tube && extent.y > 0;
    for (glm::vec3& corner : solid.corners) {
        // Goes from 1 at the lowest corner to the full taper at the highest, narrowing towards the
        // y axis. With a taper of 0.5, a corner halfway up is scaled by 0.75.
        const glm::vec2 narrowing = glm::mix(glm::vec2(1), shape.taper, tapers ? (corner.y - low.y) / extent.y : 0);
        // Straying by place keeps corners that coincide together.
        const glm::ivec3 key(glm::round(corner * 500.0f));
        const glm::vec3 stray(Scramble(key.x, key.y, key.z), Scramble(key.y, key.z, key.x + 1),
                              Scramble(key.z, key.x, key.y + 2));
        corner = corner * glm::vec3(narrowing.x, 1, narrowing.y) + (stray - 0.5f) * shape.rough * extent;
    }
}

}  // namespace

glm::vec3 Solid::AreaNormal(const Face& face) const {
    // Adds up the triangles of a fan from the first corner. Fewer than three corners give zero.
    glm::vec3 sum(0);
    for (size_t i = 2; i < face.size(); ++i) {
        sum += glm::cross(corners[face[i - 1]] - corners[face[0]], corners[face[i]] - corners[face[0]]);
    }
    return sum;
}

Solid MakeSolid(const Shape& shape, float tolerance) {
    Solid solid = BareSolid(shape, tolerance);
    Deform(solid, shape);
    return solid;
}

}  // namespace pundo
