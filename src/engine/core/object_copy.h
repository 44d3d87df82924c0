#pragma once

#include <functional>

namespace Engine {

class Object;

// Maps an engine object referenced by a copied field to the object the copy should
// refer to; returning the argument keeps the reference.
using ReferenceRemap = std::function<Object*(Object*)>;

// Copies every registered, writable field of `source` onto `target` (same type).
// Fields holding handles to engine objects go through `remap` when given.
void CopyRegisteredFields(const Object& source, Object& target, const ReferenceRemap& remap);

} // namespace Engine
