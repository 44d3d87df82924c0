#pragma once

#include <rttr/type.h>

namespace StateMachine {

// General tools of the behaviour graphs.
class EngineTools {
public:
    // The parameter class that holds values of the type (a system-object parameter for
    // anything without a kind of its own, bools included).
    static rttr::type GetParameterType(const rttr::type& valueType);
};

} // namespace StateMachine
