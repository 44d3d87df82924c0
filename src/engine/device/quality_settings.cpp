#include "engine/device/quality_settings.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

struct QualityState {
    std::vector<std::string> names{"VeryLow", "Low", "Medium", "High", "VeryHigh", "Ultra"};
    int level = 5;
    int maximumLOD = std::numeric_limits<int>::max(); // no limit
};

QualityState& State() { return Runtime::Current().Service<QualityState>(); }

} // namespace

const std::vector<std::string>& QualitySettings::names() { return State().names; }

void QualitySettings::SetNames(std::vector<std::string> levelNames)
{
    if (levelNames.empty()) {
        Log::Warning("QualitySettings: a list without levels is refused");
        return;
    }
    QualityState& state = State();
    state.names = std::move(levelNames);
    state.level = std::min(state.level, static_cast<int>(state.names.size()) - 1);
}

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int level)
{
    QualityState& state = State();
    state.level = std::clamp(level, 0, static_cast<int>(state.names.size()) - 1);
}

int QualitySettings::globalMaximumLOD() { return State().maximumLOD; }
void QualitySettings::SetGlobalMaximumLOD(int lod) { State().maximumLOD = lod; }

} // namespace Engine
