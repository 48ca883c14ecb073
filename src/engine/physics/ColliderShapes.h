#pragma once

#include "engine/physics/Collider.h"

namespace pundo {

// A box along its object's axes.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 localSize) { Change(size, localSize); }
    Volume WorldVolume() const override;

private:
    Vec3 size{1};
};

// A sphere. It grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float localRadius) { Change(radius, localRadius); }
    Volume WorldVolume() const override;

private:
    float radius = 0.5f;
};

// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float localRadius) { Change(radius, localRadius); }
    float Height() const { return height; }
    void SetHeight(float localHeight) { Change(height, localHeight); }
    Volume WorldVolume() const override;

private:
    float radius = 0.5f;
    float height = 2;  // from tip to tip
    Axis axis = Axis::Y;
};

// The hull of some points, or a surface of triangles between them. On a dynamic body a surface collides as its hull.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    bool IsConvex() const { return triangles.empty(); }
    void SetMesh(std::vector<Vec3> localPoints, std::vector<int> corners = {});
    Volume WorldVolume() const override;

private:
    std::vector<Vec3> points;
    std::vector<int> triangles;  // indices into the points, three by three; none for a hull
};

}  // namespace pundo
