/*
 * Queues the answers of a service and delivers them from Update. The mode is checked when queued
 * work runs, so the mode at delivery decides the outcome.
 */
#include "engine/services/Service.h"

#include <utility>

namespace pundo {

void Service::Update(float) {
    if (mode == ServiceMode::Stalling) return;
    // The queue is emptied before the walk, so an answer that queues another leaves it for the
    // next Update.
    for (const auto& answer : std::exchange(answers, {})) Guarded(nullptr, answer);
}

void Service::Later(std::function<void()> answer) {
    answers.push_back(std::move(answer));
}

void Service::Request(std::function<ServiceResult()> work, ServiceReply reply) {
    Later([this, work = std::move(work), reply = std::move(reply)] {
        ServiceResult result = CheckMode();
        if (result) result = work();
        reply(result);
    });
}

ServiceResult Service::CheckMode() const {
    switch (mode) {
        case ServiceMode::Failing: return {"the service failed"};
        case ServiceMode::Refusing: return {"the service is unavailable"};
        default: return {};
    }
}

}  // namespace pundo
