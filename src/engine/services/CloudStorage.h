#pragma once

#include <string>
#include <string_view>

#include "engine/services/Service.h"

namespace pundo {

// Hears what the cloud storage has to say, always on a later frame than the request.
class CloudListener {
public:
    // Comes before the end of the synchronisation that found the account, and before anything is uploaded to it.
    virtual void OnUserChange(const std::string& userId) = 0;
    virtual void OnSynchronizeComplete(const ServiceResult& result) = 0;

protected:
    ~CloudListener() = default;
};

// Texts kept under keys for the signed-in account, shared between its devices.
class CloudStorage : public Service {
public:
    virtual bool IsAvailable() const = 0;

    // The value as this device sees it; empty when there is none.
    virtual std::string Text(std::string_view key) const = 0;

    // The value is uploaded by the next synchronisation, and dropped when that fails.
    virtual void Set(std::string_view key, std::string text) = 0;
    virtual void DiscardUnsent() = 0;

    virtual void Synchronize() = 0;

    // The listener must be taken away again before it dies.
    void SetListener(CloudListener* newListener) { listener = newListener; }

protected:
    CloudListener* listener = nullptr;
};

}  // namespace pundo
