// The reflection of the world registry, its objects and the cat's camera and animation.
#include "game/world/cat_animation.h"
#include "game/world/cat_box_states.h"
#include "game/world/cat_camera.h"
#include "game/world/customizable_object.h"
#include "game/world/world.h"
#include "game/world/world_object.h"

#include "engine/reflection/registration.h"

// Runs during static initialization, with no call from game code, and makes these types known to
// the reflection system under the given text names. Those names are strings apart from the C++
// identifiers, so renaming a member does not change its registered name. CustomizableObject and
// CatAnimation register no fields here. An enum value left out of its table has no name in it.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly;
    Class<WorldObject>("Mewsly.WorldObject")
        .Field("staticID", &WorldObject::staticID)
        .Field("shouldSave", &WorldObject::shouldSave)
        .Field("isVisible", &WorldObject::isVisible);
    Class<CustomizableObject>("Mewsly.CustomizableObject");
    Class<World>("Mewsly.World").Field("objectRoot", &World::objectRoot);
    Class<CatAnimation>("Mewsly.CatAnimation");
    Class<CatCamera>("Mewsly.CatCamera").Field("cameraDuration", &CatCamera::cameraDuration);
    Enum<BowlState>("Mewsly.BowlState", {{"Empty", BowlState::Empty},
                                         {"Filled", BowlState::Filled},
                                         {"WasFilled", BowlState::WasFilled}});
    Enum<LitterBoxState>("Mewsly.LitterBoxState", {{"Clean", LitterBoxState::Clean}, {"Dirty", LitterBoxState::Dirty}});
}
