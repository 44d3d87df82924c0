/*
 * Holds the list of quality levels, the index of the active one and a separate LOD limit, all in
 * the current runtime's state. The per-level getters and setters work on the active level, so
 * switching the index changes what they return. SetNames builds a new list and passes it to
 * SetLevels, which is where a list is checked, clamped and installed.
 */
#include "engine/device/quality_settings.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

std::vector<QualityLevel> DefaultLevels()
{
    using AF = AnisotropicFiltering;
    return {{"VeryLow", 0.0f, 1, AF::Disable},   {"Low", 20.0f, 0, AF::Disable},
            {"Medium", 40.0f, 0, AF::Enable},    {"High", 70.0f, 0, AF::Enable},
            {"VeryHigh", 100.0f, 0, AF::Enable}, {"Ultra", 150.0f, 0, AF::ForceEnable}};
}

struct QualityState {
    // The names repeat those of the levels in the same order, so names() can return a reference;
    // SetLevels rebuilds them together.
    std::vector<QualityLevel> levels = DefaultLevels();
    std::vector<std::string> names{"VeryLow", "Low", "Medium", "High", "VeryHigh", "Ultra"};
    // The last of the six default levels, "Ultra".
    int level = 5;
    int maximumLOD = std::numeric_limits<int>::max(); // no limit
};

QualityState& State() { return Runtime::Current().Service<QualityState>(); }
// The index needs no check here: the list is never empty, and both SetLevels and SetQualityLevel
// keep the index inside it.
QualityLevel& Current() { return State().levels[static_cast<std::size_t>(State().level)]; }

} // namespace

const std::vector<std::string>& QualitySettings::names() { return State().names; }
const std::vector<QualityLevel>& QualitySettings::levels() { return State().levels; }

void QualitySettings::SetNames(std::vector<std::string> levelNames)
{
    const std::vector<QualityLevel>& old = State().levels;
    std::vector<QualityLevel> levels;
    for (std::string& name : levelNames) {
        // A name already in the list keeps its settings, wherever it now stands; an unknown one
        // starts from the defaults. The old level is copied, not moved, because a repeated name
        // may need it again and SetLevels may still refuse the list.
        auto kept = std::find_if(old.begin(), old.end(), [&](const QualityLevel& l) { return l.name == name; });
        QualityLevel level = kept != old.end() ? *kept : QualityLevel{};
        level.name = std::move(name);
        levels.push_back(std::move(level));
    }
    SetLevels(std::move(levels));
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels)
{
    // An empty list would leave no valid index, so the state stays as it was.
    if (levels.empty()) {
        Log::Warning("QualitySettings: a list without levels is refused");
        return;
    }
    QualityState& state = State();
    state.levels = std::move(levels);
    state.names.clear();
    for (QualityLevel& level : state.levels) {
        level.shadowDistance = std::max(0.0f, level.shadowDistance);
        level.masterTextureLimit = std::max(0, level.masterTextureLimit);
        state.names.push_back(level.name);
    }
    // Keeps the index, not the name: with level 5 active, a list of three gives 2, while a list of
    // the same length in another order makes a different level active.
    state.level = std::min(state.level, static_cast<int>(state.levels.size()) - 1);
}

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int level)
{
    QualityState& state = State();
    state.level = std::clamp(level, 0, static_cast<int>(state.levels.size()) - 1);
}

float QualitySettings::shadowDistance() { return Current().shadowDistance; }
// Writes into the stored level, so the value is still there after switching to another level and
// back.
void QualitySettings::SetShadowDistance(float distance) { Current().shadowDistance = std::max(0.0f, distance); }
int QualitySettings::masterTextureLimit() { return Current().masterTextureLimit; }
void QualitySettings::SetMasterTextureLimit(int limit) { Current().masterTextureLimit = std::max(0, limit); }
AnisotropicFiltering QualitySettings::anisotropicFiltering() { return Current().anisotropicFiltering; }
void QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering mode) { Current().anisotropicFiltering = mode; }

int QualitySettings::globalMaximumLOD() { return State().maximumLOD; }
void QualitySettings::SetGlobalMaximumLOD(int lod) { State().maximumLOD = lod; }

} // namespace Engine
