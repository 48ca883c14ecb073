#include "engine/services/Service.h"

#include <utility>

#include "engine/core/Log.h"

namespace pundo {

void Service::Update(float) {
    if (mode == ServiceMode::Stalling) return;
    for (const auto& answer : std::exchange(answers, {})) {
        try {
            answer();
        } catch (const std::exception& exception) {
            LogError("A service's answer failed: {}", exception.what());
        }
    }
}

void Service::Later(std::function<void()> answer) {
    answers.push_back(std::move(answer));
}

void Service::Request(std::function<ServiceResult()> work, ServiceReply reply) {
    Later([this, work = std::move(work), reply = std::move(reply)] {
        ServiceResult result = CheckMode();
        if (result) result = work();
        if (reply) reply(result);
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
