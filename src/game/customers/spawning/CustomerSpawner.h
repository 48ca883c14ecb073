#pragma once

#include "engine/core/Random.h"
#include "game/customers/spawning/CustomerSpawnContainer.h"
#include "game/framework/Singleton.h"

namespace pundo {

enum class BusinessShiftStateEnum;

// Brings customers into the world while the business is open, numbers them, knows who is inside, and releases them.
class CustomerSpawner : public SceneInstance<CustomerSpawner> {
public:
    static void Describe(Type<CustomerSpawner>& type);

    // The customer appears on a later frame, if the business is then open and has room for it.
    void SpawnCustomer(CustomerCategory category, Ref<SceneObject> customSpawnPoint = {});
    void SpawnCustomerTutorial();
    void SpawnInitialCustomer(bool isBusinessOpen);
    void DespawnCustomer(Ref<CustomerBaseClass> customer);
    // Without any farewell: no payment, comment or rating.
    void DespawnAllCustomers();
    void ResetNextDay();
    void RefreshSpawner();

    void EnableCustomerSpawning(bool enable);
    void ForceIncomingCustomerToExit();
    void ForceCustomerToExit(bool runingExit, CustomerComplaint complaint = CustomerComplaint::None);
    void ShiftChangeListerner(BusinessShiftStateEnum shiftState);

    void AddSpawnModifier(CustomerSpawnModifierID modifier, const std::string& source, float modifierValue);
    void RemoveSpawnModifier(CustomerSpawnModifierID modifier, const std::string& source);

    void AddToCustomerOnStore(Ref<CustomerBaseClass> cust);
    void RemoveFromCustomerOnStore(Ref<CustomerBaseClass> cust);
    void AddCustomerNumber(Ref<CustomerBaseClass> cust) { cust->SetCustNum(++currCustNum); }

    // Null when there is none.
    CustomerSpawnContainer* GetContainer(CustomerCategory category);

    // Those inside, in the order in which they came.
    template <class T>
    std::vector<Ref<T>> GetCustomerOnStore() const {
        return OfType<T>(customersOnStore);
    }

    template <class T>
    Ref<T> GetCustomerOnStore(int custNumber) const {
        for (const Ref<T>& customer : GetCustomerOnStore<T>()) {
            if (customer->custNum == custNumber) return customer;
        }
        return nullptr;
    }

    // Also those on their way in or out.
    template <class T = CustomerBaseClass>
    std::vector<Ref<T>> GetSpawnedCustomers() const {
        std::vector<Ref<CustomerBaseClass>> all;
        for (const CustomerSpawnContainer& each : container) {
            all.insert(all.end(), each.spawnedCustomer.begin(), each.spawnedCustomer.end());
        }
        return OfType<T>(all);
    }

    template <class T>
    Ref<T> GetSpawnedCustomer(bool random) const {
        const std::vector<Ref<T>> found = GetSpawnedCustomers<T>();
        if (found.empty()) return nullptr;
        return random ? Random::Pick(found) : found.front();
    }

    Ref<SceneObject> customerSpawnParent;
    std::vector<Ref<SceneObject>> spawnPoint;
    std::vector<Ref<SceneObject>> despawnPoint;

private:
    struct Request {
        CustomerCategory category;
        int group;  // index of the group
        Ref<CustomerData> kind;
        Ref<SceneObject> point;
    };

    template <class T>
    static std::vector<Ref<T>> OfType(const std::vector<Ref<CustomerBaseClass>>& customers) {
        std::vector<Ref<T>> found;
        for (const Ref<CustomerBaseClass>& customer : customers) {
            if (const Ref<T> typed = customer.As<T>()) found.push_back(typed);
        }
        return found;
    }

    void OnFirstFrame() override;
    void OnFrame() override;
    void InitializeSpawner();
    void RefreshLimits();
    void Admit(const Request& request, Ref<SceneObject> prefab);

    std::vector<Ref<SceneObject>> tutorialSpawnPoint;
    std::vector<Ref<SceneObject>> initialSpawnPoint;  // of the burst at opening time
    int minInitialSpawnCustomer = 5;                  // diners
    int maxInitialSpawnCustomer = 5;                  // diners
    std::vector<CustomerSpawnContainer> container;

    std::vector<Ref<CustomerBaseClass>> customersOnStore;
    int currCustNum = 0;  // the last one given out today
    bool _IsSpawnEnable = false;
};

}  // namespace pundo
