#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/services/WebAccess.h"

namespace pundo {

// Opens links by starting a program with the address as its only argument; no shell is involved.
class DesktopWebAccess : public WebAccess {
public:
    explicit DesktopWebAccess(std::string linkOpener) : linkOpener(std::move(linkOpener)) {}

    ServiceResult OpenLink(const std::string& url) override;
    bool CanReach(const std::string& url, float timeoutSeconds) override;
    void Update(float realSeconds) override;

private:
    std::string linkOpener;
    std::vector<pid_t> runningOpeners;
};

}  // namespace pundo
