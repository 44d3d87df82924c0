#pragma once

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

#include <rttr/type.h>
#include <rttr/variant.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace StateMachine {

// General tools of the behaviour graphs.
class EngineTools {
public:
    EngineTools() = delete;

    // Samples a uniform Catmull-Rom curve through the points, `samples` points per segment,
    // then the last point it passes through. With includeEndPoints the curve runs from the
    // first point to the last, which are doubled in the caller's list for that; it needs two
    // points. Without, it runs from the second point to the last but one and needs four.
    // False, with the output emptied, when there are too few.
    static bool CatmullRom(std::vector<Engine::Vector3>& points, std::vector<Engine::Vector3>& output, int samples,
                           bool includeEndPoints);
    // The point at t of the uniform Catmull-Rom segment from p1 (t = 0) to p2 (t = 1).
    static Engine::Vector3 PointOnCurve(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                        const Engine::Vector3& p2, const Engine::Vector3& p3, float t);
    // Replaces the caller's list by one with the points in reverse order.
    static void InvertList(std::vector<Engine::Vector3>& points);
    // The first character upper-cased (culture-free), the rest unchanged.
    static std::string UppercaseFirst(std::string_view text);

    // A registered type by its full name, or else by the name under "Engine."; an invalid
    // type for an empty or unknown name. Only the reflection registry is asked.
    static rttr::type GetType(std::string_view name);

    // Sends the message to the scene object of every active script component, once per
    // component; a single argument goes as itself, more (or none) as the whole list.
    static void SendComponentMessage(const std::string& method, const std::vector<rttr::variant>& arguments);

    // Without includeInactive, the active scene objects or components of type T; with it,
    // every loaded object of type T, assets and inactive ones included, except those with
    // any hide flag set.
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive)
    {
        std::vector<T*> found = Engine::Runtime::Current().FindObjectsOfType<T>(includeInactive);
        std::erase_if(found, [includeInactive](T* object) {
            if (includeInactive)
                return object->hideFlags() != Engine::HideFlagsNone;
            return dynamic_cast<Engine::SceneObject*>(object) == nullptr &&
                   dynamic_cast<Engine::Component*>(object) == nullptr;
        });
        return found;
    }

    // The parameter class that holds values of the type (a system-object parameter for
    // anything without a kind of its own, bools included).
    static rttr::type GetParameterType(const rttr::type& valueType);
};

} // namespace StateMachine
