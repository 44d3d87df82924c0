/*
 * Holds stateless helpers for the behaviour graphs: curve sampling, text, type lookup, messages to
 * scripts and the choice of a parameter class for a value type. The curve and list helpers change
 * the caller's vectors in place. A type lookup that finds nothing answers with an invalid rttr
 * type, so callers must test is_valid.
 */
#include "behaviour/engine_tools.h"

#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/string_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/handle_types.h"
#include "engine/math/catmull_rom.h"
#include "engine/reflection/registry.h"
#include "engine/text/culture.h"

#include <string>

namespace StateMachine {
namespace {

// A class or enumeration the registry knows under exactly that name.
rttr::type RegisteredType(const std::string& name)
{
    if (const Engine::Reflection::ClassInfo* info = Engine::Reflection::FindClassByName(name))
        return info->type;
    const rttr::type type = rttr::type::get_by_name(name);
    // rttr also knows types that are not registered enumerations, such as plain numbers; the
    // FindEnum test turns those away. Asking for an empty name yields the invalid type.
    return type.is_valid() && Engine::Reflection::FindEnum(type) ? type : rttr::type::get_by_name("");
}

// The length in bytes of the UTF-8 character that begins with the byte.
std::size_t CharacterLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // The mask keeps the length bits of the lead byte: 0xC3 & 0xE0 is 0xC0, so two bytes.
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    // Anything else counts as four, a stray continuation byte included, so the result can exceed
    // what the text holds and the caller must clamp it.
    return 4;
}

} // namespace

bool EngineTools::CatmullRom(std::vector<Engine::Vector3>& points, std::vector<Engine::Vector3>& output, int samples,
                             bool includeEndPoints)
{
    output.clear();
    if (includeEndPoints) {
        if (points.size() < 2)
            return false;
        // A segment needs a neighbour on both sides, so A, B becomes A, A, B, B and the one
        // segment runs from A to B. The extra points stay in the caller's list, so a second call
        // with it doubles the ends again.
        points.insert(points.begin(), points.front());
        points.push_back(points.back());
    } else if (points.size() < 4) {
        return false;
    }
    const std::size_t count = points.size();
    // t stays below 1 because a segment's end is the next one's start. Four points with samples 4
    // give t = 0, 0.25, 0.5 and 0.75, then the end point below: five in all. With samples of zero
    // or less only that end point is written.
    for (std::size_t i = 1; i + 2 < count; ++i)
        for (int s = 0; s < samples; ++s)
            output.push_back(PointOnCurve(points[i - 1], points[i], points[i + 1], points[i + 2],
                                          static_cast<float>(s) / static_cast<float>(samples)));
    output.push_back(points[count - 2]);
    return true;
}

Engine::Vector3 EngineTools::PointOnCurve(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                          const Engine::Vector3& p2, const Engine::Vector3& p3, float t)
{
    return Engine::CatmullRomPoint(p0, p1, p2, p3, t);
}

void EngineTools::InvertList(std::vector<Engine::Vector3>& points)
{
    points = std::vector<Engine::Vector3>(points.rbegin(), points.rend());
}

std::string EngineTools::UppercaseFirst(std::string_view text)
{
    if (text.empty())
        return {};
    // A cut-off character would ask for more bytes than there are: a lone 0xC3 gives 2, clamped to
    // 1, which keeps substr(first) from throwing.
    const std::size_t first = std::min(CharacterLength(static_cast<unsigned char>(text.front())), text.size());
    return Engine::Culture::Invariant().ToUpper(text.substr(0, first)) + std::string(text.substr(first));
}

rttr::type EngineTools::GetType(std::string_view name)
{
    if (name.empty())
        return rttr::type::get_by_name("");
    const rttr::type type = RegisteredType(std::string(name));
    // The name as given wins; only when it is unknown does "Foo" become "Engine.Foo".
    return type.is_valid() ? type : RegisteredType("Engine." + std::string(name));
}

void EngineTools::SendComponentMessage(const std::string& method, const std::vector<rttr::variant>& arguments)
{
    // Collected first: a receiver may destroy objects or add components.
    std::vector<Engine::Handle<Engine::SceneObject>> receivers;
    for (Engine::ScriptComponent* component : FindAll<Engine::ScriptComponent>(false))
        receivers.emplace_back(component->sceneObject());
    const rttr::variant argument = arguments.size() == 1 ? arguments.front() : rttr::variant(arguments);
    // The handle is asked anew at each turn, so an object destroyed by an earlier receiver is
    // skipped.
    for (const auto& receiver : receivers)
        if (Engine::SceneObject* object = receiver.Get())
            object->SendMessage(method, argument);
}

rttr::type EngineTools::GetParameterType(const rttr::type& valueType)
{
    // Unwrapped first, so that a wrapped float gets the same parameter class as a plain one.
    const rttr::type type = valueType.is_wrapper() ? valueType.get_wrapped_type() : valueType;
    if (type == rttr::type::get<float>())
        return rttr::type::get<FloatParameter>();
    if (type == rttr::type::get<std::int32_t>())
        return rttr::type::get<IntParameter>();
    if (type == rttr::type::get<std::string>())
        return rttr::type::get<StringParameter>();
    if (type == rttr::type::get<Engine::Vector2>())
        return rttr::type::get<Vector2Parameter>();
    if (type == rttr::type::get<Engine::Vector3>())
        return rttr::type::get<Vector3Parameter>();
    // Raw pointers are judged by the class they point to, while the handle lookup gets the type
    // itself.
    const rttr::type pointee = type.is_pointer() ? type.get_raw_type() : type;
    if (pointee.is_derived_from<Engine::Object>() || Engine::HandleTypes::Find(type))
        return rttr::type::get<ObjectParameter>();
    if (type == rttr::type::get<Engine::Color>())
        return rttr::type::get<ColorParameter>();
    // The value tests above are exact, so a double, for one, ends here and not at FloatParameter.
    return rttr::type::get<SystemObjectParameter>();
}

} // namespace StateMachine
