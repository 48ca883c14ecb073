#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class GenericAreaBoundaryScript;

// Divides a box into even slots in rows, columns and layers, for products on a shelf or cards on a table.
class ProductItemGrid : public Component {
public:
    static void Describe(Type<ProductItemGrid>& type);

    // The first size stays until DestroyGrid.
    virtual void GenerateGrid(int rows, int columns, int heights);
    void DestroyGrid();
    // A slot's centre, in the space of the corners' parent. An index beyond the grid gives the last slot.
    Vec3 GetGridPos(int index) const;

    bool IsGenerated() const { return generated; }
    int Row() const { return _rows; }
    int Column() const { return _columns; }
    int Height() const { return _height; }
    int MaxItem() const { return _rows * _columns * _height; }

    Ref<GenericAreaBoundaryScript> boundary;

private:
    int _rows = 0;     // cells
    int _columns = 0;  // cells
    int _height = 0;   // cells
    Vec3 _offset{0};
    std::vector<Vec3> _slotPositions;
    bool generated = false;
};

// On an item's template: how a shelf lays the item out.
class ItemGridConfiguration : public Component {
public:
    static void Describe(Type<ItemGridConfiguration>& type);

    int rowSize = 0;       // cells
    int columnSize = 0;    // cells
    int heightSize = 1;    // layers of items
    Vec3 itemRotation{0};  // Euler angles
    Vec3 itemPosOffset{0};
};

}  // namespace pundo
