/*
 * Turns the authored areas, geometry and links into an area table, a list of mistakes and a cached
 * NavigationMesh. Loading ends in OnAfterDeserialize, which clears the cache flag and logs
 * Problems; that gathers AuthoringProblems, then runs BuiltMesh and adds what the builder
 * reported. Later BuiltMesh calls hand out the same shared mesh, so fields edited afterwards count
 * only in a direct Build or after another deserialization.
 */
#include "engine/navigation/nav_mesh_data.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation_mesh.h"

#include <unordered_set>

namespace Engine {

std::vector<NavMeshArea> NavMeshData::BuiltInAreas() { return {{"Walkable", 1.0f}, {"Not Walkable", 1.0f}, {"Jump", 2.0f}}; }

// A name already in the table only takes the new cost and keeps its index: an authored "Jump" of
// cost 5 stays at 2, while the first new name lands at 3. A repeated authored name updates its
// earlier entry the same way.
std::vector<NavMeshArea> NavMeshData::AreaTable() const
{
    std::vector<NavMeshArea> table = BuiltInAreas();
    for (const NavMeshArea& area : areas) {
        bool builtIn = false;
        for (NavMeshArea& entry : table)
            if (entry.name == area.name) {
                entry.cost = area.cost;
                builtIn = true;
            }
        if (!builtIn)
            table.push_back(area);
    }
    return table;
}

int NavMeshData::AreaIndex(const std::string& name) const
{
    const std::vector<NavMeshArea> table = AreaTable();
    // Entries from index 16 on count as unknown, since their bit would not fit a 16-bit area mask.
    for (std::size_t i = 0; i < table.size() && i < static_cast<std::size_t>(MaxAreas); ++i)
        if (table[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::vector<std::string> NavMeshData::AuthoringProblems() const
{
    std::vector<std::string> problems;
    std::unordered_set<std::string> seen;
    for (const NavMeshArea& area : areas) {
        if (area.name.empty())
            problems.push_back("an area has no name");
        else if (!seen.insert(area.name).second)
            problems.push_back("the area '" + area.name + "' is declared twice");
        // Written as a negated comparison so that a NaN cost is reported too; the settings check
        // below does the same.
        if (!(area.cost >= 1.0f))
            problems.push_back("the area '" + area.name + "' has a cost below 1");
    }
    // The three built-ins count, which leaves room for 13 new names.
    if (AreaTable().size() > static_cast<std::size_t>(MaxAreas))
        problems.push_back("there are more than " + std::to_string(MaxAreas) + " areas");
    const auto known = [&](const std::string& area, const std::string& what) {
        if (AreaIndex(area) < 0)
            problems.push_back(what + " names the unknown area '" + area + "'");
    };
    for (std::size_t i = 0; i < triangles.size(); ++i)
        known(triangles[i].area, "triangles[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < boxes.size(); ++i)
        known(boxes[i].area, "boxes[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < offMeshLinks.size(); ++i)
        known(offMeshLinks[i].area, "offMeshLinks[" + std::to_string(i) + "]");
    const NavMeshBuildSettings& s = settings;
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentRadius >= 0.0f) || !(s.agentHeight > 0.0f) ||
        !(s.agentClimb >= 0.0f) || !(s.agentSlope >= 0.0f && s.agentSlope < 90.0f))
        problems.push_back("the build settings are out of range (cell sizes and agent height above 0, radius and "
                           "climb at least 0, slope from 0 to below 90 degrees)");
    return problems;
}

std::shared_ptr<NavigationMesh> NavMeshData::Build(std::vector<std::string>* problems) const
{
    std::vector<std::string> own;
    return NavMeshBuilder::Build(*this, problems ? *problems : own);
}

std::shared_ptr<NavigationMesh> NavMeshData::BuiltMesh()
{
    // The flag, not a null mesh, marks the attempt, so a failed build is not repeated on each
    // call.
    if (!buildTried_) {
        buildTried_ = true;
        buildProblems_.clear();
        built_ = Build(&buildProblems_);
    }
    return built_;
}

std::vector<std::string> NavMeshData::Problems()
{
    std::vector<std::string> problems = AuthoringProblems();
    BuiltMesh();
    problems.insert(problems.end(), buildProblems_.begin(), buildProblems_.end());
    return problems;
}

void NavMeshData::OnAfterDeserialize()
{
    buildTried_ = false;
    for (const std::string& problem : Problems())
        Log::Error("Resource '" + name() + "': " + problem, this);
}

} // namespace Engine
