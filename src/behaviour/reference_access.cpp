/*
 * Decides whether a parameter may read or write through the one its reference resolves to.
 * AccessThrough finds the kind of the referring parameter first and then tests the resolved one
 * against it. Most kinds accept only themselves, in both directions; numbers and vectors have
 * wider rules, and some of those depend on the direction or on where the reference resolved. The
 * answer rests on the types alone, and no stored value is looked at.
 */
#include "behaviour/reference_access.h"

#include "behaviour/bool_parameter.h"
#include "behaviour/cat_action_type_parameter.h"
#include "behaviour/color_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/list_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/string_parameter.h"
#include "behaviour/system_object_parameter.h"
#include "behaviour/vector2_parameter.h"
#include "behaviour/vector3_parameter.h"

#include <rttr/type.h>

namespace StateMachine {
namespace {

template <class K>
bool Is(const NamedParameter& parameter)
{
    return dynamic_cast<const K*>(&parameter) != nullptr;
}

// Compares the run-time type itself, so a subclass of K passes Is but fails here.
template <class K>
bool IsExactly(const NamedParameter& parameter)
{
    return rttr::type::get(parameter) == rttr::type::get<K>();
}

template <class K>
ReferenceAccess Same(const NamedParameter& resolved)
{
    const bool same = Is<K>(resolved);
    return {same, same};
}

} // namespace

ReferenceAccess AccessThrough(const NamedParameter& parameter, const NamedParameter& resolved, bool onlyGlobal)
{
    if (Is<BoolParameter>(parameter))
        return Same<BoolParameter>(resolved);
    // An int through an int gives {true, true}, through a plain FloatParameter {false, true}, and
    // through a string {false, false}. A subclass of FloatParameter gives {false, false}, because
    // the write test wants the exact type.
    if (Is<IntParameter>(parameter))
        return {Is<IntParameter>(resolved), Is<IntParameter>(resolved) || IsExactly<FloatParameter>(resolved)};
    if (Is<FloatParameter>(parameter)) {
        // Unlike the int case this is symmetric: a float both reads and writes through an int or a
        // float, subclasses included.
        const bool number = Is<IntParameter>(resolved) || Is<FloatParameter>(resolved);
        return {number, number};
    }
    if (Is<StringParameter>(parameter))
        return Same<StringParameter>(resolved);
    if (Is<ColorParameter>(parameter))
        return Same<ColorParameter>(resolved);
    // A 2-vector through a 3-vector gives {false, true}. Through a subclass of Vector2Parameter it
    // gives {true, false}, as reading takes subclasses and writing takes the exact type.
    if (Is<Vector2Parameter>(parameter))
        return {Is<Vector2Parameter>(resolved), IsExactly<Vector2Parameter>(resolved) || Is<Vector3Parameter>(resolved)};
    if (Is<Vector3Parameter>(parameter)) {
        // The same pair can differ by where it resolved: a 3-vector through a 2-vector gives
        // {true, true} in the machine but {false, false} in the global collection.
        if (onlyGlobal)
            return Same<Vector3Parameter>(resolved);
        const bool vector = Is<Vector2Parameter>(resolved) || Is<Vector3Parameter>(resolved);
        return {vector, vector};
    }
    if (Is<ObjectParameter>(parameter))
        return Same<ObjectParameter>(resolved);
    if (Is<ListParameter>(parameter))
        return Same<ListParameter>(resolved);
    if (Is<SystemObjectParameter>(parameter))
        return Same<SystemObjectParameter>(resolved);
    if (Is<CatActionTypeParameter>(parameter))
        return Same<CatActionTypeParameter>(resolved);
    return {true, true}; // a kind of its own: nothing known against it
}

} // namespace StateMachine
