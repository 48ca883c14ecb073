/*
 * Keeps the list of sold products and answers look-ups by kind, by lock state and by item id. The
 * look-ups build on one another: GetProducts filters by type, GetBusinessProduct searches that
 * result, and the narrower questions read one member of the entry found. A look-up walks the list
 * and copies the matching pointers, so it costs more than a map would.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/business_day/BusinessDaySaveData.h"
#include "game/business_day/products/BaseProductContainer.h"
#include "game/framework/Singleton.h"

namespace pundo {

// Everything that the business sells. A look-up sees only the entries of the kind T, and answers null for the rest.
class BusinessProductManager : public SceneInstance<BusinessProductManager> {
public:
    static void Describe(Type<BusinessProductManager>& type);

    template <class T = BaseProductContainer>
    std::vector<std::shared_ptr<T>> GetProducts() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& entry : products) {
            // The cast gives null for an entry of another kind, which drops it from the result.
            if (auto ofKind = std::dynamic_pointer_cast<T>(entry)) found.push_back(std::move(ofKind));
        }
        return found;
    }

    template <class T = BaseProductContainer>
    std::vector<std::shared_ptr<T>> GetProducts(bool isUnlocked) const {
        auto found = GetProducts<T>();
        // Passing false returns the products still locked, not all of them.
        std::erase_if(found, [&](const auto& entry) { return entry->IsUnlock() != isUnlocked; });
        return found;
    }

    template <class T = BaseProductContainer>
    std::shared_ptr<T> RandomGetProduct(bool isUnlock = true) const {
        const auto found = GetProducts<T>(isUnlock);
        // Null when no product of this kind has the wanted lock state, so the caller must check.
        return found.empty() ? nullptr : Random::Pick(found);
    }

    // The id is always that of the sold item, never that of its box.
    template <class T = BaseProductContainer>
    std::shared_ptr<T> GetBusinessProduct(std::string_view itemID) const {
        for (const auto& entry : GetProducts<T>()) {
            // Should two entries share an id, the earlier one in the list wins.
            if (entry->ItemID() == itemID) return entry;
        }
        return nullptr;
    }

    template <class T = BaseProductContainer>
    Ref<BuildItem> GetProduct(std::string_view itemID) const {
        const auto entry = GetBusinessProduct<T>(itemID);
        return entry ? entry->product : nullptr;
    }

    template <class T = BaseProductContainer>
    Ref<BuildItem> GetProductBox(std::string_view itemID) const {
        const auto entry = GetBusinessProduct<T>(itemID);
        return entry ? entry->productBox : nullptr;
    }

    template <class T = BaseProductContainer>
    const std::vector<UnlockRequirement>* GetProductUnlockRequirement(std::string_view itemID) const {
        const auto entry = GetBusinessProduct<T>(itemID);
        // Points into the entry itself, which the products list keeps alive, so it must not
        // outlive that entry. Null means an unknown id, while an empty list means a product that
        // needs nothing.
        return entry ? &entry->unlockRequirements : nullptr;
    }

    template <class T = BaseProductContainer>
    bool IsProductUnlocked(std::string_view itemID) const {
        const auto entry = GetBusinessProduct<T>(itemID);
        // An unknown id counts as locked.
        return entry && entry->IsUnlock();
    }

    std::shared_ptr<BaseProductContainer> GetProductContainer(std::string_view itemID) const;

    std::vector<BusinessProductData> Save() const;
    void Load(const std::vector<BusinessProductData>& rows);
    void InitializeAllProduct();

private:
    void OnCreate() override;

    std::vector<std::shared_ptr<BaseProductContainer>> products;
};

}  // namespace pundo
