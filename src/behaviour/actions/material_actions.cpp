/*
 * Applies a change to one material slot of a renderer that is looked up at entry. The concrete
 * actions supply only the change: the property setters pass a function to ChangeChosen, and the
 * two replacing actions pass a material to ReplaceChosen. Both go through ChosenIndex, which
 * settles at each run whether the slot exists.
 */
#include "behaviour/actions/material_actions.h"

#include "behaviour/actions/scene_object_action.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/texture.h"

#include <fmt/format.h>

#include <cstdint>

namespace StateMachine::Action {

void MaterialAction::OnEnter()
{
    renderer = EntryComponent<Engine::Renderer>(*this, sceneObject, MachinePrefix(*this), "Renderer", "");
    // The further inputs are tested only once there is a renderer, so one failed entry does not
    // report twice.
    if (renderer)
        CheckInputs();
}

int MaterialAction::ChosenIndex() const
{
    const std::int32_t chosen = Read(index);
    if (chosen < 0)
        throw StateMachineError(fmt::format("{}: the material index {} is negative", ActionTypeName(*this), chosen));
    const Engine::Renderer* target = renderer.Get();
    // Past the end is a quiet -1, unlike the negative index above: with 2 materials, index 2
    // changes nothing.
    if (!target || static_cast<std::size_t>(chosen) >= target->sharedMaterials.size())
        return -1;
    return chosen;
}

void MaterialAction::ChangeChosen(const std::function<void(Engine::Material&)>& change)
{
    const int chosen = ChosenIndex();
    if (chosen < 0)
        return;
    // A chosen index of 0 or more implies that the renderer is still there, so it can be
    // dereferenced.
    Engine::Renderer& target = *renderer;
    if (chosen == 0) {
        if (Engine::Material* own = target.material())
            change(*own);
        return;
    }
    // Indexing the copy relies on materials() having as many entries as sharedMaterials, against
    // which ChosenIndex checked.
    std::vector<Engine::Material*> copy = target.materials();
    if (Engine::Material* material = copy[static_cast<std::size_t>(chosen)])
        change(*material);
    // The change was made through the copied list, so the list has to be assigned back.
    target.SetMaterials(copy);
}

void MaterialAction::ReplaceChosen(Engine::Material* replacement)
{
    const int chosen = ChosenIndex();
    if (chosen < 0)
        return;
    Engine::Renderer& target = *renderer;
    if (chosen == 0) {
        target.SetSharedMaterial(replacement);
        return;
    }
    std::vector<Engine::Material*> copy = target.materials();
    copy[static_cast<std::size_t>(chosen)] = replacement;
    target.SetMaterials(copy);
}

namespace EngineMaterial {

void SetColor::DoWork()
{
    // Name and colour are read inside the function, hence only when there is a material to change.
    ChangeChosen([this](Engine::Material& material) { material.SetColor(Read(propertyName), Read(color)); });
}

void SetFloat::DoWork()
{
    ChangeChosen([this](Engine::Material& material) { material.SetFloat(Read(propertyName), Read(value)); });
}

void SetTexture::DoWork()
{
    // Resolved before the slot is chosen, so an object of the wrong kind is an error even when the
    // index names no material.
    Engine::Texture* image = ObjectOfKind<Engine::Texture>(*this, texture, "texture");
    ChangeChosen([&](Engine::Material& material) { material.SetTexture(Read(propertyName), image); });
}

void SetTextureOffset::DoWork()
{
    ChangeChosen([this](Engine::Material& material) { material.SetTextureOffset(Read(propertyName), Read(offset)); });
}

void SetTextureScale::DoWork()
{
    ChangeChosen([this](Engine::Material& material) { material.SetTextureScale(Read(propertyName), Read(scale)); });
}

void SetMaterial::DoWork() { ReplaceChosen(ObjectOfKind<Engine::Material>(*this, material, "material")); }

bool SetRandomMaterial::CheckInputs()
{
    if (!materials.empty())
        return true;
    DisableAction(*this, Engine::LogType::Log,
                  "SetRandomMaterial requires at least one meterial in the list. Action disabled!");
    return false;
}

void SetRandomMaterial::DoWork()
{
    // Tested again at each run, because the draw below needs at least one entry.
    if (materials.empty())
        return;
    // Relies on an exclusive upper bound: 3 materials give a pick of 0, 1 or 2.
    const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(materials.size())));
    ReplaceChosen(materials[pick].Get());
}

} // namespace EngineMaterial

} // namespace StateMachine::Action
