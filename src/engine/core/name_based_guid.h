#pragma once

#include "engine/core/guid.h"

#include <string_view>

namespace Engine {

// The name-based UUID (RFC 4122 version 3, MD5) of a name within a namespace: the same
// name always gives the same id, in every run and on every machine.
Guid NameBasedGuid(const Guid& nameSpace, std::string_view name);

} // namespace Engine
