/*
 * Finds, copies and destroys scene objects, and passes results on through `store`. Entry tests the
 * inputs first and may switch the action off; the work then reads its parameters at each run, so a
 * repeating action follows their changes. Subject() is tested again in the searches because the
 * object can vanish between runs. A search without a match writes null, whereas a missing subject
 * leaves `store` untouched. DestroyChildren differs in working from a transform kept at entry.
 */
#include "behaviour/actions/scene_object_find_actions.h"

#include "behaviour/engine_tools.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "foundation/extensions/scene_object_extension.h"

#include <limits>

namespace StateMachine::Action {
namespace {

// Of the candidates, the one nearest to `from` other than `from` itself; the earlier of
// equally near ones; null without any.
Engine::SceneObject* Closest(const Engine::SceneObject& from, const std::vector<Engine::SceneObject*>& candidates)
{
    const Engine::Vector3 origin = from.transform()->position();
    // Starting at infinity lets the first other candidate at a finite distance win.
    float best = std::numeric_limits<float>::infinity();
    Engine::SceneObject* closest = nullptr;
    for (Engine::SceneObject* candidate : candidates) {
        // Squared distances sort the same way without a root: 3 and 4 units compare as 9 and 16.
        const float distance = (candidate->transform()->position() - origin).SqrMagnitude();
        // `from` can be among the candidates, since it may carry the tag or name itself, and its
        // distance of 0 would beat the rest.
        if (distance < best && candidate != &from) {
            best = distance;
            closest = candidate;
        }
    }
    return closest;
}

} // namespace

void Find::DoWork()
{
    const std::string name = Read(_name);
    const Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::SceneObject* found = runtime.FindSceneObject(name);
    // The wider scan runs only after the direct lookup fails, so an active object wins over an
    // inactive one of the same name.
    if (!found && Read(includeInactive))
        for (Engine::Transform* transform : runtime.FindObjectsOfType<Engine::Transform>(true))
            if (transform->name() == name) {
                found = transform->sceneObject();
                break;
            }
    Write(store, found);
}

void FindWithTag::OnEnter()
{
    // The base entry does the work at once, so it is reached only with a tag to search for.
    if (RequireText(*this, tag, "tag"))
        StandardAction::OnEnter();
}

void FindWithTag::DoWork()
{
    const std::vector<Engine::SceneObject*> tagged = Engine::Runtime::Current().FindSceneObjectsWithTag(Read(tag));
    Write(store, tagged.empty() ? nullptr : tagged.front());
}

void FindChild::DoWork()
{
    Engine::SceneObject* object = Subject();
    if (!object)
        return;
    const std::string name = Read(_name);
    Engine::SceneObject* found = nullptr;
    // The visitor receives const references while `store` needs a mutable object, hence the cast;
    // the walk began from a mutable one.
    object->VisitDepthFirst(true, [&](const Engine::SceneObject& candidate) {
        if (candidate.name() == name && (includeInactive || candidate.activeInHierarchy()))
            found = const_cast<Engine::SceneObject*>(&candidate);
        // Answering false ends the walk, so a later match cannot replace the first.
        return found == nullptr;
    });
    Write(store, found);
}

void FindClosest::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        Write(store, Closest(*object, Engine::Runtime::Current().FindSceneObjectsWithTag(Read(tag))));
}

void FindClosestByName::DoWork()
{
    Engine::SceneObject* object = Subject();
    if (!object)
        return;
    const std::string name = Read(_name);
    std::vector<Engine::SceneObject*> named;
    for (Engine::SceneObject* candidate : Engine::Runtime::Current().FindObjectsOfType<Engine::SceneObject>())
        if (candidate->name() == name)
            named.push_back(candidate);
    // If the object is the only one of that name, Closest answers null and that is stored.
    Write(store, Closest(*object, named));
}

void GetComponent::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        Write(store, object->GetComponent(Read(className)));
}

void GetComponentInChildren::DoWork()
{
    Engine::SceneObject* object = Subject();
    if (!object)
        return;
    // A class name that resolves to no type skips the search and stores null.
    const rttr::type type = EngineTools::GetType(Read(className));
    Write(store, type.is_valid() ? Qor::Extensions::SceneObjectExtension::GetComponentInChildren(object, type, false)
                                 : nullptr);
}

void AddComponent::DoWork()
{
    Engine::SceneObject* object = Subject();
    if (!object)
        return;
    if (Engine::Component* existing = object->GetComponent(Read(className)))
        Write(store, existing);
}

void PlacedCopyAction::Place(const Engine::SceneObject& original)
{
    // `position` is read only when `target` yields no object: with a target at (1, 2, 3) and a
    // position of (9, 9, 9), the copy appears at (1, 2, 3). Each call adds another copy, and
    // `store` refers to the latest alone.
    const Engine::SceneObject* at = TargetIn(target);
    const Engine::Vector3 where = at ? at->transform()->position() : Read(position);
    Write(store, Engine::Instantiate(&original, where, Engine::Quaternion::Euler(Read(rotation))));
}

void Instantiate::OnEnter()
{
    if (!SceneObjectIn(original)) {
        DisableCouldNotExecute(*this, "the Object to instantiate is null");
        return;
    }
    StandardAction::OnEnter();
}

void Instantiate::DoWork()
{
    // With `everyFrame` the original can be gone by a later run; nothing is created then and
    // `store` keeps the previous copy.
    if (const Engine::SceneObject* template_ = SceneObjectIn(original))
        Place(*template_);
}

void InstantiateRandom::OnEnter()
{
    if (originals.empty()) {
        DisableCouldNotExecute(*this, "the originlas list is empty");
        return;
    }
    StandardAction::OnEnter();
}

void InstantiateRandom::DoWork()
{
    // Indexing relies on the integer Range excluding its upper bound: 3 originals must give 0, 1
    // or 2. The entry test rules out an empty list but not an empty entry, which makes that run do
    // nothing.
    const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(originals.size())));
    if (const Engine::SceneObject* template_ = originals[pick].Get())
        Place(*template_);
}

void Destroy::DoWork() { Engine::Object::Destroy(Subject(), Read(delay)); }

void DestroyChildren::OnEnter()
{
    // `root` must be set before the base entry, which may run DoWork immediately. Repeated runs
    // keep to this transform even if the parameter later holds another object.
    if (Engine::SceneObject* object = Subject())
        root = object->transform();
    StandardSceneObjectAction::OnEnter();
}

void DestroyChildren::DoWork()
{
    if (const Engine::Transform* kept = root.Get())
        for (Engine::SceneObject* child : kept->sceneObject()->children())
            Engine::Object::Destroy(child);
}

void DontDestroyOnLoad::DoWork() { Engine::SceneManager::DontDestroyOnLoad(Subject()); }

} // namespace StateMachine::Action
