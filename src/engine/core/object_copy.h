#pragma once

#include <functional>

namespace Engine {

class Object;

// Maps an engine object referenced by a copied field to the object the copy should
// refer to; returning the argument keeps the reference.
using ReferenceRemap = std::function<Object*(Object*)>;

// Copies every registered, writable field of `source` onto `target` (same type).
// Handles to engine objects go through `remap` when given, wherever a field holds them:
// directly, in sequences, maps and sets (keys too), and in optional handles, at any nesting.
void CopyRegisteredFields(const Object& source, Object& target, const ReferenceRemap& remap);

} // namespace Engine
