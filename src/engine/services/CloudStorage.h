#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/services/Service.h"

namespace pundo {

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

    // The account's values are there, but neither they nor the copy before them can be read.
    virtual bool CannotRead() const { return false; }

    // Gets the account's id when a synchronisation first finds it, before anything is uploaded to it.
    Event<const std::string&> onUserChanged;
    Event<const ServiceResult&> onSynchronized;
};

}  // namespace pundo
