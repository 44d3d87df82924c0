/*
 * Finds the parameter references held in an object's fields by reflection and hands them to a
 * callback. Visit, Collect and Uses all rest on VisitFields, which takes the cached field list of
 * the object's class and has Locate turn each field into a pointer to the real record. VisitListed
 * goes its own way, uncached, and hands out copies of the list elements.
 */
#include "visualsm/core/parameter_fields.h"

#include "visualsm/core/parameter_references.h"
#include "foundation/extensions/type_extension.h"

#include <rttr/instance.h>
#include <rttr/variant.h>

#include <map>
#include <mutex>

namespace Qor::StateMachine {

namespace {
const std::vector<rttr::property>& FieldsOf(const rttr::type& type)
{
    // Held during the scan as well, so two threads asking for the same class do not both scan it.
    static std::mutex mutex;
    static std::map<rttr::type::type_id, std::vector<rttr::property>> cache;
    std::lock_guard lock(mutex);
    if (auto it = cache.find(type.get_id()); it != cache.end())
        return it->second;
    using Extensions::BindingFlags;
    auto fields = Extensions::TypeExtension::GetAllFields<Parameters::AbstractParameter>(
        type, BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic);
    // Map entries stay where they are when others are added and none is erased, so the returned
    // reference outlives the lock.
    return cache.emplace(type.get_id(), std::move(fields)).first->second;
}

// The record a field holds, in place: the field's value is read and written back unchanged
// with a locate request, and the record it is assigned to reports itself.
Parameters::AbstractParameter* Locate(const rttr::property& field, const rttr::instance& owner)
{
    // Reading through reflection gives a copy, whose address is of no use to a caller who wants to
    // write into the owner.
    rttr::variant value = field.get_value(owner);
    const rttr::instance held(value);
    auto* copy = held.try_convert<Parameters::AbstractParameter>();
    if (!copy)
        return nullptr;
    Parameters::AbstractParameter* located = nullptr;
    copy->RequestLocation(&located);
    field.set_value(owner, value);
    // Ends the request while the local pointer it refers to still exists.
    copy->RequestLocation(nullptr);
    // Stays null if no record reported itself, and VisitFields then skips the field.
    return located;
}
} // namespace

void ParameterFields::Visit(Engine::Object& owner, const std::function<void(Parameters::AbstractParameter&)>& visit)
{
    VisitFields(owner, [&visit](const rttr::property&, Parameters::AbstractParameter& reference) { visit(reference); });
}

void ParameterFields::VisitFields(
    Engine::Object& owner, const std::function<void(const rttr::property&, Parameters::AbstractParameter&)>& visit)
{
    const rttr::instance instance(owner);
    for (const rttr::property& field : FieldsOf(rttr::type::get(owner)))
        if (Parameters::AbstractParameter* reference = Locate(field, instance))
            visit(field, *reference);
}

void ParameterFields::VisitListed(
    Engine::Object& owner,
    const std::function<void(const rttr::property&, std::size_t, const Parameters::AbstractParameter&)>& visit)
{
    using Extensions::BindingFlags;
    const rttr::instance instance(owner);
    const rttr::type reference = rttr::type::get<Parameters::AbstractParameter>();
    // Climbs from the object's own class to its bases; each level lists only the fields it
    // declares, so an inherited field is not met twice.
    for (rttr::type level = rttr::type::get(owner); level.is_valid(); level = Extensions::TypeExtension::GetBaseType(level))
        for (const rttr::property& field : Extensions::TypeExtension::GetFields(
                 level, BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::DeclaredOnly)) {
            if (!field.get_type().is_sequential_container())
                continue;
            const rttr::variant value = field.get_value(instance);
            const rttr::variant_sequential_view list = value.create_sequential_view();
            // Checked on the element type, so lists of other things are passed over even when
            // empty.
            if (!list.get_value_type().is_derived_from(reference))
                continue;
            for (std::size_t i = 0; i < list.get_size(); ++i) {
                // The element lives in this local variant, so the callback must not keep its
                // address after it returns.
                const rttr::variant item = list.get_value(i).extract_wrapped_value();
                const rttr::instance held(item);
                if (const auto* record = held.try_convert<Parameters::AbstractParameter>())
                    visit(field, i, *record);
            }
        }
}

void ParameterFields::Collect(Engine::Object& owner, std::vector<Parameters::AbstractParameter*>& list)
{
    // The pointers lead into the owner's own fields and are good only as long as it lives.
    Visit(owner, [&list](Parameters::AbstractParameter& reference) { list.push_back(&reference); });
}

bool ParameterFields::Uses(Engine::Object& owner, const std::string& parameterName)
{
    bool used = false;
    Visit(owner, [&](Parameters::AbstractParameter& reference) {
        // An unbound reference has no parameter and cannot match. The visit cannot be stopped
        // early, so a match is carried through the remaining fields.
        if (const Parameters::SerializedParameter* bound = reference.Parameter())
            used = used || bound->Name() == parameterName;
    });
    return used;
}

} // namespace Qor::StateMachine
