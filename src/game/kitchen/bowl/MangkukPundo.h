#pragma once

#include "game/kitchen/bowl/BowlContent.h"
#include "game/kitchen/bowl/PickablePundoItemProperty.h"

namespace pundo {

class CustomerBaseClass;
class CustomerPundo;

// A soup bowl: the one being filled at the station, a served dish, or one on a table or in a server's hands.
class MangkukPundo : public PickablePundoItemProperty {
public:
    static constexpr float TWEEN_DURATION = 0.5f;  // seconds

    static void Describe(Type<MangkukPundo>& type);
    static std::string GenerateAnimationID(std::string_view identification);

    // One unit, which is seen to fly over from that point in the world.
    void AddIngredient(Ref<BuildItem> ingredient, Vec3 ingredientPos);
    // Only counts the units.
    void AddIngredient(Ref<BuildItem> ingredient, int count);
    // Poured, or there at once.
    void AddBroth(bool visualizeBroth);
    int GetBowlContent(Ref<BuildItem> ingredient) const;
    // Everything has landed and the broth is poured.
    bool CanBeServed() const { return _ingredientOnAnimation.empty(); }

    void SetOrderingCustomer(Ref<CustomerBaseClass> customer);
    void SetCustomerOrderNumber(int number) { _customerNumber = number; }
    // The number of the diner that it was made for; 0 or less for none.
    int OrderNumber() const;
    void SetBuildItemID(std::string id) { _buildItemID = std::move(id); }

    // Empties the station's bowl, and tells the station.
    void ResetMangkuk(bool returnIngredient);
    // Empties any bowl. It keeps its dish and its customer.
    void ResetMangkukVisual();

    BowlContent content;
    int IngredientCount = 0;  // ingredients in the bowl
    bool HasBroth = false;
    Ref<CustomerPundo> OrderingCustomer;

private:
    void OnCreate() override { InitializePundoVisual(); }
    void InitializePundoVisual() override;

    void BringIn(Ref<PundoIngredientVisual> visual, Vec3 from);
    void OnIngredientInsideBowl();
    void Pour();

    std::vector<Ref<SceneObject>> dropPoint;
    float jumpPower = 0.5f;  // metres at the top of an ingredient's arc
    Ref<SceneObject> brothVisual;
    Vec3 _brothPosition;
    Vec3 _brothScale{1};
    Vec3 _brothStartingPos{0, 0.05f, 0};
    std::vector<std::string> _ingredientOnAnimation;
};

}  // namespace pundo
