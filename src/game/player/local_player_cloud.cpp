#include "game/player/local_player.h"

namespace Mewsly {

// Stand-ins until the cloud copy is built: nothing is read or written.
void LocalPlayer::LoadGoogleCloudData(std::function<void()> onComplete)
{
    if (onComplete)
        onComplete();
}

void LocalPlayer::SaveGoogleCloudData(std::function<void()> onComplete)
{
    if (onComplete)
        onComplete();
}

} // namespace Mewsly
