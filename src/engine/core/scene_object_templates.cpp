/*
 * Turns a template name into a scene object that stays built in the persistent scene. Load asks
 * the current runtime's TemplateCache first, for a live object and then for a recorded failure;
 * after that it reads the JSON, wraps it in a holder object and passes it to SceneLoader.
 * Successes and failures are both recorded, so a file is read again only when the handle of a
 * built template no longer resolves.
 */
#include "engine/core/scene_object_templates.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

namespace Engine {
namespace {

struct TemplateCache {
    // Handles, not raw pointers: a template destroyed since its build resolves to null, and Load
    // then drops the entry and builds anew.
    std::unordered_map<std::string, Handle<SceneObject>> built;
    std::unordered_set<std::string> misses;
};

bool IsSafeName(const std::string& name)
{
    // Names come from authored files: they stay inside the templates folder.
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
           name.find('\\') == std::string::npos;
}

} // namespace

SceneObject* SceneObjectTemplates::Load(const std::string& name)
{
    auto& cache = Runtime::Current().Service<TemplateCache>();
    if (auto it = cache.built.find(name); it != cache.built.end()) {
        if (SceneObject* built = it->second.Get())
            return built;
        cache.built.erase(it);
    }
    if (cache.misses.contains(name))
        return nullptr;
    const std::string file = "templates/" + name + ".json";
    // The name is checked before the path reaches the disk. A refused name leaves node empty and
    // is recorded as a miss, just like an absent file.
    const bool present = IsSafeName(name) && std::filesystem::exists(Content::Path(file));
    const auto node = present ? Content::ReadJson(file) : std::nullopt;
    if (!node || !node->is_object()) {
        Log::Error("SceneObjectTemplates: '" + file + "' is missing or holds no object; the template is left empty");
        cache.misses.insert(name);
        return nullptr;
    }
    // The holder is inactive, so the template keeps its own authored active flag for its
    // copies while none of its components wake.
    nlohmann::json holderNode = nlohmann::json::object();
    holderNode["name"] = "_Templates";
    holderNode["active"] = false;
    holderNode["children"] = nlohmann::json::array({*node});
    nlohmann::json document = nlohmann::json::object();
    document["objects"] = nlohmann::json::array({holderNode});
    Scene* persistent = Runtime::Current().dontDestroyOnLoadScene();
    // The holder is found by comparison: with root ids 4 and 9 before the build and 4, 9 and 12
    // after it, 12 is the holder. A search by name could pick the holder of another template,
    // since they share one name.
    std::unordered_set<int> before;
    for (SceneObject* root : persistent->GetRootObjects())
        before.insert(root->GetInstanceID());
    SceneLoader::Build(*persistent, document, file);
    SceneObject* holder = nullptr;
    for (SceneObject* root : persistent->GetRootObjects())
        if (!before.contains(root->GetInstanceID()))
            holder = root;
    // The template is the holder's first child, because the children array above has a single
    // element.
    SceneObject* built = holder && holder->transform()->childCount() > 0 ? holder->transform()->GetChild(0)->sceneObject()
                                                                         : nullptr;
    if (!built) {
        Log::Error("SceneObjectTemplates: '" + file + "' could not be built; the template is left empty");
        cache.misses.insert(name);
        return nullptr;
    }
    holder->SetHideFlags(HideInHierarchy | NotEditable);
    cache.built[name] = Handle<SceneObject>(built);
    return built;
}

} // namespace Engine
