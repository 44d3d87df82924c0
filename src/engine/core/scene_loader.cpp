/*
 * Turns a parsed JSON document into scene objects in two passes. The first walks the entries with
 * an explicit stack and creates each object with its tag, layer, pose and components, setting
 * aside the component fields, the ids and the active flags of the roots. The second fills the
 * fields, when references can be looked up in a complete id table. The roots get their active
 * flags last, so their components wake with fields in place. BuildState carries the data between
 * these steps, and its ok flag records errors without stopping the load.
 */
#include "engine/core/scene_loader.h"

#include "engine/core/asset.h"
#include "engine/core/asset_file_reader.h"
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

// Fields waiting for the second pass. The pointer borrows from the document given to Build, so it
// is good only during that call.
struct PendingFields {
    Handle<Component> component;
    const nlohmann::json* fields;
    std::string where;
};

struct BuildState {
    std::string sceneName;
    // When two objects share an id, the one built later replaces the earlier.
    std::unordered_map<std::string, Handle<SceneObject>> ids;
    std::vector<PendingFields> fields;
    std::vector<std::pair<Handle<SceneObject>, bool>> activation; // roots and their authored state
    bool ok = true;
};

// An object entry waiting to be built: the walk keeps its own stack, so that the depth of
// the file cannot exhaust the call stack.
struct PendingObject {
    const nlohmann::json* node;
    SceneObject* parent;
    int depth;
    std::string place; // "objects[0].children[2]"
};

// Reads the member `key` of an entry into `value` when it is present; true when read. A
// value of another type is the file's error: logged with its place, and `value` keeps what
// it had.
template <class T>
bool ReadMember(const nlohmann::json& entry, const char* key, T& value, const std::string& where, BuildState& state)
{
    auto it = entry.find(key);
    if (it == entry.end())
        return false;
    Reflection::JsonReadContext ctx;
    ctx.where = where;
    if (Reflection::ReadContentValue(value, *it, ctx, key))
        return true;
    state.ok = false;
    return false;
}

// The member `key` of an entry when it is an array; null when absent or of another type
// (then logged).
const nlohmann::json* ArrayMember(const nlohmann::json& entry, const char* key, const std::string& where,
                                  BuildState& state)
{
    auto it = entry.find(key);
    if (it == entry.end())
        return nullptr;
    if (!it->is_array()) {
        Log::Error(where + ": \"" + key + "\" must be an array; skipped");
        state.ok = false;
        return nullptr;
    }
    return &*it;
}

void ReadLayer(const nlohmann::json& node, SceneObject& object, const std::string& where, BuildState& state)
{
    auto layer = node.find("layer");
    if (layer == node.end())
        return;
    // Stays at -1 for a value that is neither text nor number, so "layer": true ends in the
    // warning below. A number that cannot be read was already logged by ReadMember, hence the
    // plain return.
    int index = -1;
    if (layer->is_string())
        index = Layers::NameToLayer(layer->get_ref<const std::string&>());
    else if (layer->is_number() && !ReadMember(node, "layer", index, where, state))
        return;
    if (index < 0 || index >= Layers::Count) {
        Log::Warning(where + ": unknown layer " + Reflection::DescribeJson(*layer) + "; using Default");
        state.ok = false;
    } else {
        object.SetLayer(index);
    }
}

void ReadComponents(const nlohmann::json& node, SceneObject& object, const std::string& where, BuildState& state)
{
    const nlohmann::json* components = ArrayMember(node, "components", where, state);
    if (!components)
        return;
    for (std::size_t i = 0; i < components->size(); ++i) {
        const nlohmann::json& entry = (*components)[i];
        const std::string place = where + ", components[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Log::Error(place + ": a component entry is not a JSON object; skipped");
            state.ok = false;
            continue;
        }
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) {
            Log::Error(place + ": the component needs a text \"type\"; skipped");
            state.ok = false;
            continue;
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        const rttr::type componentType = rttr::type::get_by_name(typeName);
        if (!componentType.is_valid() || !componentType.is_derived_from<Component>()) {
            Log::Error(where + ": unknown component type '" + typeName + "'; skipped");
            state.ok = false;
            continue;
        }
        const std::string componentWhere = where + ", component '" + typeName + "'";
        bool enabled = true;
        ReadMember(entry, "enabled", enabled, componentWhere, state);
        // Null when the object refuses the component, and its fields are then dropped. A plain
        // Transform entry is refused, because Create has already attached one and only a derived
        // kind may replace it.
        Component* component = object.AddComponent(componentType);
        if (!component) {
            state.ok = false;
            continue;
        }
        // The owner is inactive while it is being built, so this comes before the component has
        // been woken.
        if (!enabled)
            component->SetEnabled(false);
        // Fields may refer to an object further down the file, which does not exist yet, so they
        // wait until the walk is over.
        if (auto fields = entry.find("fields"); fields != entry.end())
            state.fields.push_back({Handle<Component>(component), &*fields, componentWhere});
    }
}

void BuildObject(const PendingObject& pending, Scene& scene, BuildState& state, std::vector<PendingObject>& stack)
{
    const nlohmann::json& node = *pending.node;
    const std::string at = "Scene '" + state.sceneName + "', " + pending.place;
    if (!node.is_object()) {
        Log::Error(at + ": an object entry is not a JSON object; skipped");
        state.ok = false;
        return;
    }
    // Level 256 is still built and level 257 is refused. Returning before the children are pushed
    // drops the whole subtree.
    if (pending.depth > SceneLoader::MaxDepth) {
        Log::Error(at + ": objects are nested deeper than " + std::to_string(SceneLoader::MaxDepth) +
                   " levels; this one and its children are skipped");
        state.ok = false;
        return;
    }
    std::string name = "New Object";
    ReadMember(node, "name", name, at, state);
    const std::string where = "Scene '" + state.sceneName + "', object '" + name + "' (" + pending.place + ")";
    bool active = true;
    ReadMember(node, "active", active, where, state);

    // A root starts switched off and its authored flag waits in state.activation. A child gets its
    // own flag at once, but SetParent then puts it under a root that is off, so it is inactive in
    // the hierarchy before its listed components are added.
    SceneObject* object = SceneObject::Create(name, &scene, pending.parent ? active : false);
    if (pending.parent)
        object->SetParent(pending.parent, false);
    else
        state.activation.emplace_back(object, active);

    if (std::string id; ReadMember(node, "id", id, where, state))
        state.ids[id] = Handle<SceneObject>(object);
    if (std::string tag; ReadMember(node, "tag", tag, where, state))
        object->SetTag(tag);
    ReadLayer(node, *object, where, state);
    Vector3 v;
    if (ReadMember(node, "position", v, where, state))
        object->transform()->SetLocalPosition(v);
    if (ReadMember(node, "rotation", v, where, state))
        object->transform()->SetLocalEulerAngles(v);
    if (ReadMember(node, "scale", v, where, state))
        object->transform()->SetLocalScale(v);
    // Must follow the pose: a component that replaces the transform copies the local position,
    // rotation and scale set above.
    ReadComponents(node, *object, where, state);

    // Children are taken in file order: the last is pushed first.
    if (const nlohmann::json* children = ArrayMember(node, "children", where, state))
        for (std::size_t i = children->size(); i-- > 0;)
            stack.push_back({&(*children)[i], object, pending.depth + 1,
                             pending.place + ".children[" + std::to_string(i) + "]"});
}

} // namespace

// Returns false only when there is no "objects" array, before the scene is touched. Errors in
// single entries still give true.
bool SceneLoader::Build(Scene& scene, const nlohmann::json& document, const std::string& sceneName)
{
    BuildState state;
    state.sceneName = sceneName;
    auto objects = document.is_object() ? document.find("objects") : document.end();
    if (!document.is_object() || objects == document.end() || !objects->is_array()) {
        Log::Error("Scene '" + sceneName + "': the file needs an \"objects\" array");
        return false;
    }
    std::vector<PendingObject> stack;
    // Pushed in reverse like the children: of three roots, objects[0] is on top, and its whole
    // subtree is built before objects[1] is popped.
    for (std::size_t i = objects->size(); i-- > 0;)
        stack.push_back({&(*objects)[i], nullptr, 1, "objects[" + std::to_string(i) + "]"});
    while (!stack.empty()) {
        // Taken out of the stack by value, because BuildObject pushes to the same stack and could
        // move its storage.
        const PendingObject pending = std::move(stack.back());
        stack.pop_back();
        BuildObject(pending, scene, state, stack);
    }

    Reflection::JsonReadContext ctx;
    // Gives an empty variant for whatever cannot be resolved: a field type without handle info, a
    // reference that is no object, or an unknown id. An entry with both "asset" and "ref" counts
    // as an asset.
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
        // The type of the field decides what the id means: the object itself, or the first
        // component on it that matches the type.
        if (info->targetType.is_derived_from<SceneObject>())
            return info->make(target);
        return info->make(target->GetComponent(info->targetType));
    };
    for (auto& pending : state.fields) {
        Component* component = pending.component.Get();
        if (!component)
            continue;
        ctx.where = pending.where;
        AssetFileReader reader(ctx);
        if (!reader.Read(*component, *pending.fields))
            state.ok = false;
    }
    // Activation runs hooks, which may destroy a root still waiting in this list, so each one is
    // fetched through its handle.
    for (auto& [root, active] : state.activation)
        if (SceneObject* o = root.Get())
            o->SetActive(active);
    if (!state.ok)
        Log::Warning("Scene '" + sceneName + "' was loaded with errors (see above)");
    return true;
}

} // namespace Engine
