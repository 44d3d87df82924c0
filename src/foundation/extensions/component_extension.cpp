/*
 * Collects the components on a component's own scene object by a type chosen at run time.
 */
#include "foundation/extensions/component_extension.h"

namespace Qor::Extensions {

std::vector<Engine::Component*> ComponentExtension::GetComponents(const Engine::Component* component,
                                                                  const rttr::type& type, bool)
{
    std::vector<Engine::Component*> found;
    for (Engine::Component* c : component->sceneObject()->components())
        if (rttr::type::get(*c).is_derived_from(type))
            found.push_back(c);
    return found;
}

} // namespace Qor::Extensions
