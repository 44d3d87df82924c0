#pragma once

#include "engine/core/url_opener.h"

#include <string>
#include <vector>

namespace TestSupport {

// Records the addresses handed on; opens nothing.
class RecordingUrlOpener final : public Engine::UrlOpener {
public:
    bool Open(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

} // namespace TestSupport
