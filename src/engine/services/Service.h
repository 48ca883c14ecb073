#pragma once

#include <deque>
#include <functional>

#include "engine/services/ServiceResult.h"

namespace pundo {

enum class ServiceMode {
    Working,
    Failing,   // requests are answered with an error
    Stalling,  // answers are held back until the mode changes
    Refusing,  // the service says that it is unavailable, or that the user declined
};

// What all platform services share: they answer on a later frame, on the main thread, and a test can upset them.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    ServiceMode Mode() const { return mode; }
    void SetMode(ServiceMode newMode) { mode = newMode; }

    // Delivers the answers to the requests of earlier frames.
    virtual void Update(float realSeconds);

protected:
    void Later(std::function<void()> answer);

    // Does the work on a later frame, unless the mode forbids it, and hands its result to the reply.
    void Request(std::function<ServiceResult()> work, ServiceReply reply);

    // Success while working, else the error that the mode stands for.
    ServiceResult CheckMode() const;

private:
    ServiceMode mode = ServiceMode::Working;
    std::deque<std::function<void()>> answers;
};

}  // namespace pundo
