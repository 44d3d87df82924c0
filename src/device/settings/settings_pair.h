#pragma once

#include <string>

namespace Qor::Platform {

// One named text setting of a settings asset.
struct Pair {
    std::string key;
    std::string value;
};

} // namespace Qor::Platform
