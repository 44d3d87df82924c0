/*
 * Copies an object's reflected properties one by one and redirects the engine objects they refer
 * to. CopyRegisteredFields reads each value into a variant, lets RemapHandles rewrite it there,
 * and writes it to the target. RemapHandles calls itself for the contents of optionals and
 * containers, and its result tells the caller whether the rewritten part has to be stored back.
 */
#include "engine/core/object_copy.h"

#include "engine/core/handle_types.h"
#include "engine/core/object.h"

#include <rttr/property.h>
#include <rttr/type.h>
#include <rttr/variant_associative_view.h>
#include <rttr/variant_sequential_view.h>

#include <utility>
#include <vector>

namespace Engine {
namespace {

// Whether a value of the type may hold a handle: a handle, the optional of one, or a
// container (whose element types tell more).
bool MayHoldHandles(const rttr::type& type)
{
    return HandleTypes::Find(type) || HandleTypes::FindOptional(type) || type.is_sequential_container() ||
           type.is_associative_container();
}

// Rewrites every handle inside the value through `remap`, containers and optionals
// included, at any nesting. True when something changed.
bool RemapHandles(rttr::variant& value, const ReferenceRemap& remap)
{
    const rttr::type type = value.get_type();
    if (const HandleTypeInfo* info = HandleTypes::Find(type)) {
        Object* referenced = info->get(value);
        if (!referenced)
            return false;
        // A null handle has returned above, so remap is called with live objects only.
        Object* mapped = remap(referenced);
        if (mapped == referenced)
            return false;
        value = info->make(mapped);
        return true;
    }
    if (const OptionalHandleTypeInfo* optional = HandleTypes::FindOptional(type)) {
        rttr::variant inner = optional->get(value);
        // The inner handle is rewritten apart from its optional, which is then built anew around
        // it. An empty optional stays as it is.
        if (!inner.is_valid() || !RemapHandles(inner, remap))
            return false;
        value = optional->make(inner);
        return true;
    }
    if (value.is_sequential_container()) {
        rttr::variant_sequential_view view = value.create_sequential_view();
        // The element type settles it for the whole container, so a long list of plain numbers is
        // not walked.
        if (!MayHoldHandles(view.get_value_type()))
            return false;
        bool changed = false;
        for (std::size_t i = 0; i < view.get_size(); ++i) {
            // The view hands out wrapped references; extracting gives a plain value whose type
            // HandleTypes can look up. That value is separate from the container, hence set_value
            // after a change.
            rttr::variant element = view.get_value(i).extract_wrapped_value();
            if (RemapHandles(element, remap)) {
                view.set_value(i, element);
                changed = true;
            }
        }
        return changed;
    }
    if (value.is_associative_container()) {
        rttr::variant_associative_view view = value.create_associative_view();
        const bool keysOnly = view.is_key_only_type();
        if (!MayHoldHandles(view.get_key_type()) && (keysOnly || !MayHoldHandles(view.get_value_type())))
            return false;
        std::vector<std::pair<rttr::variant, rttr::variant>> entries;
        entries.reserve(view.get_size());
        bool changed = false;
        for (auto it = view.begin(); it != view.end(); ++it) {
            rttr::variant key = it.get_key().extract_wrapped_value();
            rttr::variant mapped = keysOnly ? rttr::variant() : it.get_value().extract_wrapped_value();
            // RemapHandles stands left of || so that it still runs once changed is true; the other
            // way round, entries after the first change would keep their old handles.
            changed = RemapHandles(key, remap) || changed;
            if (!keysOnly)
                changed = RemapHandles(mapped, remap) || changed;
            entries.emplace_back(std::move(key), std::move(mapped));
        }
        if (!changed)
            return false;
        // Entries are put back whole: a remapped key may sort elsewhere.
        view.clear();
        for (auto& [key, mapped] : entries) {
            if (keysOnly)
                view.insert(key);
            else
                view.insert(key, mapped);
        }
        return true;
    }
    return false;
}

} // namespace

void CopyRegisteredFields(const Object& source, Object& target, const ReferenceRemap& remap)
{
    const rttr::type type = rttr::type::get(source);
    for (const auto& property : type.get_properties()) {
        if (property.is_readonly() || property.is_static())
            continue;
        rttr::variant value = property.get_value(source);
        if (!value.is_valid())
            continue;
        // An empty remap function tests false, and the fields are then copied with their
        // references as they are.
        if (remap && MayHoldHandles(value.get_type()))
            RemapHandles(value, remap);
        property.set_value(target, value);
    }
}

} // namespace Engine
