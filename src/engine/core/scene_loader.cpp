#include "engine/core/scene_loader.h"

#include "engine/core/asset.h"
#include "engine/core/handle_types.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/reflection/json_fields.h"
#include "engine/reflection/value_codec.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Engine {
namespace {

struct PendingFields {
    Handle<Component> component;
    const nlohmann::json* fields;
    std::string where;
};

struct BuildState {
    std::string sceneName;
    std::unordered_map<std::string, Handle<SceneObject>> ids;
    std::vector<PendingFields> fields;
    std::vector<std::pair<Handle<SceneObject>, bool>> activation; // roots and their authored state
    bool ok = true;
};

bool ReadVector3(const nlohmann::json& node, const char* key, Vector3& out, BuildState& state, const std::string& where)
{
    auto it = node.find(key);
    if (it == node.end())
        return false;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
        Log::Warning(where + ": \"" + key + "\" must be an array of three numbers");
        state.ok = false;
        return false;
    }
    out = Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    return true;
}

SceneObject* BuildObject(const nlohmann::json& node, Scene& scene, SceneObject* parent, BuildState& state)
{
    if (!node.is_object()) {
        Log::Error("Scene '" + state.sceneName + "': an object entry is not a JSON object");
        state.ok = false;
        return nullptr;
    }
    const std::string name = node.value("name", std::string("New Object"));
    const std::string where = "Scene '" + state.sceneName + "', object '" + name + "'";
    const bool active = node.value("active", true);

    SceneObject* object = SceneObject::Create(name, &scene, parent ? active : false);
    if (parent)
        object->SetParent(parent, false);
    else
        state.activation.emplace_back(object, active);

    if (auto id = node.find("id"); id != node.end() && id->is_string())
        state.ids[id->get<std::string>()] = Handle<SceneObject>(object);
    if (auto tag = node.find("tag"); tag != node.end() && tag->is_string())
        object->SetTag(tag->get<std::string>());
    if (auto layer = node.find("layer"); layer != node.end()) {
        int index = -1;
        if (layer->is_number_integer())
            index = layer->get<int>();
        else if (layer->is_string())
            index = Layers::NameToLayer(layer->get<std::string>());
        if (index < 0 || index >= Layers::Count) {
            Log::Warning(where + ": unknown layer " + Reflection::DescribeJson(*layer) + "; using Default");
            state.ok = false;
        } else {
            object->SetLayer(index);
        }
    }
    Vector3 v;
    if (ReadVector3(node, "position", v, state, where))
        object->transform()->SetLocalPosition(v);
    if (ReadVector3(node, "rotation", v, state, where))
        object->transform()->SetLocalEulerAngles(v);
    if (ReadVector3(node, "scale", v, state, where))
        object->transform()->SetLocalScale(v);

    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const auto& entry : *components) {
            const std::string typeName = entry.is_object() ? entry.value("type", std::string()) : std::string();
            const rttr::type type = rttr::type::get_by_name(typeName);
            if (!type.is_valid() || !type.is_derived_from<Component>()) {
                Log::Error(where + ": unknown component type '" + typeName + "'; skipped");
                state.ok = false;
                continue;
            }
            Component* component = object->AddComponent(type);
            if (!component) {
                state.ok = false;
                continue;
            }
            if (!entry.value("enabled", true))
                component->SetEnabled(false);
            if (auto fields = entry.find("fields"); fields != entry.end())
                state.fields.push_back({Handle<Component>(component), &*fields, where + ", component '" + typeName + "'"});
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children)
            BuildObject(child, scene, object, state);
    return object;
}

} // namespace

bool SceneLoader::Build(Scene& scene, const nlohmann::json& document, const std::string& sceneName)
{
    BuildState state;
    state.sceneName = sceneName;
    auto objects = document.is_object() ? document.find("objects") : document.end();
    if (!document.is_object() || objects == document.end() || !objects->is_array()) {
        Log::Error("Scene '" + sceneName + "': the file needs an \"objects\" array");
        return false;
    }
    for (const auto& node : *objects)
        BuildObject(node, scene, nullptr, state);

    Reflection::JsonReadContext ctx;
    ctx.resolveReference = [&state](const rttr::type& fieldType, const nlohmann::json& ref) -> rttr::variant {
        const HandleTypeInfo* info = HandleTypes::Find(fieldType);
        if (!info || !ref.is_object())
            return {};
        if (ref.contains("asset"))
            return Resources::ResolveAssetReference(fieldType, ref);
        auto id = ref.find("ref");
        if (id == ref.end() || !id->is_string())
            return {};
        auto it = state.ids.find(id->get<std::string>());
        SceneObject* target = it == state.ids.end() ? nullptr : it->second.Get();
        if (!target)
            return {};
        if (info->targetType.is_derived_from<SceneObject>())
            return info->make(target);
        return info->make(target->GetComponent(info->targetType));
    };
    for (auto& pending : state.fields) {
        Component* component = pending.component.Get();
        if (!component)
            continue;
        ctx.where = pending.where;
        if (!Reflection::ReadFields(*component, *pending.fields, ctx))
            state.ok = false;
    }
    for (auto& [root, active] : state.activation)
        if (SceneObject* o = root.Get())
            o->SetActive(active);
    if (!state.ok)
        Log::Warning("Scene '" + sceneName + "' was loaded with errors (see above)");
    return true;
}

} // namespace Engine
