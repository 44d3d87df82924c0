#include "engine/services/games_service.h"

#include "engine/core/runtime.h"

namespace Engine {

GamesService& GamesService::Current() { return Runtime::Current().Service<GamesService>(); }

void GamesService::ReportProgress(std::string_view achievementId, double progress)
{
    reports_.push_back({std::string(achievementId), progress});
}

} // namespace Engine
