#pragma once

#include "behaviour/named_parameter.h"
#include "game/world/cat_action_type.h"

namespace StateMachine {

// Resolves its reference once and reads through a bound getter; writes one step.
class CatActionTypeParameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    Mewsly::CatActionType value = Mewsly::CatActionType::None;

    Mewsly::CatActionType Value() const;
    void SetValue(Mewsly::CatActionType newValue);
    operator Mewsly::CatActionType() const { return Value(); }

private:
    mutable ParameterCache param;
    mutable ValueDelegate<Mewsly::CatActionType()> getterDelegate;
};

} // namespace StateMachine
