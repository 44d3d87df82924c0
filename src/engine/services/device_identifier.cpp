/*
 * Returns the stored identifier, or creates and stores a new one when it is missing or does not
 * parse.
 */
#include "engine/services/device_identifier.h"

#include "engine/core/guid.h"
#include "engine/prefs/player_prefs.h"

namespace Engine {

std::string DeviceIdentifier::Get()
{
    std::string id = PlayerPrefs::GetString(PreferenceKey);
    if (!id.empty() && Guid::Parse(id))
        return id;
    id = Guid::NewGuid().ToString();
    PlayerPrefs::SetString(PreferenceKey, id);
    return id;
}

} // namespace Engine
