#include "game/player/cat_property_type.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly;
    Enum<CatPropertyType>("Mewsly.CatPropertyType", {{"Unknown", CatPropertyType::Unknown},
                                                     {"WellBeing", CatPropertyType::WellBeing},
                                                     {"Hygiene", CatPropertyType::Hygiene},
                                                     {"Fun", CatPropertyType::Fun},
                                                     {"Health", CatPropertyType::Health},
                                                     {"Energy", CatPropertyType::Energy}});
}
