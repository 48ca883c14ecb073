#pragma once

#include <string>

#include "engine/services/Service.h"

namespace pundo {

// The game's two ways to the web. Both take http and https addresses only.
class WebAccess : public Service {
public:
    // Hands the address to the user's browser.
    virtual ServiceResult OpenLink(const std::string& url) = 0;

    // Opens a connection to the address's server and closes it again. It blocks until that is done or has timed out.
    virtual bool CanReach(const std::string& url, float timeoutSeconds) = 0;
};

}  // namespace pundo
