/*
 * Looks up consumables and carries out their use on the cat of the running mini game. Consume
 * finds the cat, lets the item's type decide whether use is possible, and only then removes one
 * unit and reports success. A camera takes effect immediately, whereas an energy bar hands its
 * effect to a callback that runs after the menu switch. That late path holds the cat, its record
 * and the item weakly or by handle and checks them again at each stage, because any of them may be
 * gone by then.
 */
#include "game/items/consumable_item_manager.h"

#include "device/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/pools/scene_object_pool.h"
#include "game/config/game_configuration.h"
#include "game/items/item_catalogue.h"
#include "game/items/item_owner.h"
#include "game/minigames/mini_game_manager.h"
#include "game/player/cat_record.h"
#include "game/player/local_player.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_animation.h"
#include "game/world/cat_box.h"
#include "game/world/cat_camera.h"
#include "online/analytics/mewsly_analytics_tracking.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/minigames/ui_tool_selection.h"

#include <algorithm>
#include <memory>

namespace Mewsly {

ConsumableItem* ConsumableItemManager::GetItem(int id) const { return ItemCatalogue::FindById(items, id); }

int ConsumableItemManager::UnlockConsumablesLevel() const
{
    // Starting at the maximum level makes it both the result for an empty catalogue and an upper
    // bound: unlock levels 12 and 5 give 5. Unlike the ItemCatalogue lookups, this loop also
    // counts items that are inactive in the build.
    int level = GameConfiguration::maxLevel;
    for (const auto& item : items)
        if (item)
            level = std::min(level, item->LevelToUnlock());
    return level;
}

std::vector<ConsumableItem*> ConsumableItemManager::GetItemsForLevel(int level) const
{
    return ItemCatalogue::ItemsForLevel(items, level);
}

int ConsumableItemManager::GetNumberOfNewConsumableItems(bool) const
{
    const int level = IItemOwner::CurrentLevel();
    const HotelStars stars = IItemOwner::CurrentStars();
    return static_cast<int>(ItemCatalogue::Filter(items, [&](const ConsumableItem& item) {
                                return item.IsNew() && ItemCatalogue::IsUnlocked(item, level, stars) &&
                                       !IItemOwner::Owns(&item);
                            }).size());
}

namespace {

// The cat of the running mini game: its target, or the cat living in the target box. Null
// when no mini game runs, when the target is neither, or when the box is empty.
CatAgent* CurrentMiniGameCat()
{
    auto* manager = MiniGames::MiniGameManager::Instance();
    MiniGames::IMiniGame* game = manager ? manager->CurrentMiniGame() : nullptr;
    MiniGames::IMiniGameTarget* target = game ? game->Target() : nullptr;
    // A dynamic_cast of null yields null, so a missing manager, game or target falls through both
    // casts to the final return.
    if (auto* cat = dynamic_cast<CatAgent*>(target))
        return cat;
    if (auto* box = dynamic_cast<CatBox*>(target))
        return box->Cat();
    return nullptr;
}

// The cat may leave the hotel (and its agent go) while the menu switches or while it wakes.
bool StillLives(const Engine::Handle<CatAgent>& cat, const std::weak_ptr<CatRecord>& record)
{
    // The lock keeps the record alive for the comparison. A live agent is not enough: it must
    // still carry the same record the item was used on.
    const std::shared_ptr<CatRecord> live = record.lock();
    return cat && live && cat->Record() == live;
}

// The cat eats: its animation, the effect at its tongue and the sound.
void Eat(const Engine::Handle<CatAgent>& cat, const std::weak_ptr<CatRecord>& record,
         const Engine::Handle<ConsumableItem>& item)
{
    // Checked here as well as in the caller, since this may run from the waking callback, some
    // time after the caller's own check.
    if (!StillLives(cat, record) || !item)
        return;
    if (CatAnimation* animation = cat->Animation())
        animation->EatEnergyBar();
    Engine::SceneObject* anchor = Qor::Extensions::SceneObjectExtension::FindChildWithName(
        cat->sceneObject(), "tongue_tip", Engine::StringComparison::OrdinalIgnoreCase);
    // A model without a tongue still shows the effect, at the cat itself.
    if (!anchor)
        anchor = cat->sceneObject();
    if (Engine::SceneObject* effect = item->ParticleFX())
        Qor::SceneObjectPool::Instantiate(effect, anchor, anchor->transform()->position());
    if (Qor::Audio::AudioObject* sound = item->ConsumeSound())
        Qor::Audio::AudioManager::Play(sound);
}

// The energy bar's late stage, once the menu has switched back: the bonus and the
// refreshed menu, then waking and eating. The unit stays spent whatever happens here.
void ApplyEnergyBar(const Engine::Handle<CatAgent>& cat, const std::weak_ptr<CatRecord>& record,
                    const Engine::Handle<ConsumableItem>& item)
{
    if (!StillLives(cat, record) || !item)
        return;
    MiniGames::MiniGameCatPropertiesChange::ApplyValuesToCat(*cat->Record(), item->StatBonus(), true, false, [] {
        // The menu is looked up when the callback runs, so the refresh reaches whichever menu is
        // current then.
        auto* menus = Qor::UI::Window::MenuManager::Instance();
        if (Qor::UI::Window::Menu* menu = menus ? menus->CurrentMenu() : nullptr)
            menu->sceneObject()->SendMessage("UpdateData");
    });
    // Applying the bonus can run the menu refresh, which is outside code, so the cat is checked
    // again before it is touched.
    if (!StillLives(cat, record))
        return;
    // A sleeping cat eats only from the callback of StopSleeping, so the eating animation does not
    // start while it is still asleep.
    if (cat->IsSleeping())
        cat->StopSleeping([cat, record, item] { Eat(cat, record, item); });
    else
        Eat(cat, record, item);
}

} // namespace

bool ConsumableItemManager::Consume(ConsumableItem* item)
{
    CatAgent* cat = CurrentMiniGameCat();
    // The record is required because the energy check and the late stage both work on it.
    if (!item || !cat || !cat->Record())
        return false;

    // Refusals return from inside the switch, before the removal below, so they cost nothing; a
    // break means the unit will be spent.
    switch (item->ConsumableItemType()) {
    case ConsumableType::CatCamera: {
        CatCamera* camera = CatCamera::Instance();
        if (!camera) {
            Engine::Log::Warning("ConsumableItemManager: no cat camera for '" + item->name() + "'; nothing is used");
            return false;
        }
        camera->SetTarget(cat);
        break;
    }
    case ConsumableType::EnergyBar: {
        // Only a full cat is refused: at 99 energy the bar is still accepted, at 100 the failure
        // sound plays and OnConsumeFailed fires.
        if (cat->Record()->Energy() >= 100) {
            if (Qor::Audio::AudioObject* sound = consumeFailedSound.Get())
                Qor::Audio::AudioManager::Play(sound);
            OnConsumeFailed.Invoke(item);
            return false;
        }
        // The late stage may run after this function has returned, so it captures copies of these
        // instead of raw pointers. The weak pointer also avoids keeping the record of a departed
        // cat alive.
        const Engine::Handle<CatAgent> eater(cat);
        const std::weak_ptr<CatRecord> record = cat->Record();
        const Engine::Handle<ConsumableItem> bar(item);
        auto lateStage = [eater, record, bar] { ApplyEnergyBar(eater, record, bar); };
        auto* menus = Qor::UI::Window::MenuManager::Instance();
        // With no menu manager there is no switch to wait for, so the late stage runs here, before
        // the unit is removed.
        if (!menus) {
            lateStage();
            break;
        }
        const auto* toolSelection = UI::UIToolSelection::Instance();
        menus->ActivateMenu(toolSelection ? toolSelection->PreviousMenuName() : std::string(), lateStage,
                            Qor::UI::Window::MenuDeactivationType::Deactivate);
        break;
    }
    default:
        break;
    }

    // The unit is removed before OnConsumeSuccess fires, so listeners run after the inventory
    // call. For an energy bar, success means the bar was spent, not that the cat has already
    // eaten.
    LocalPlayer::Instance()->RemoveItems(item, 1, true);
    MewslyAnalyticsTracking::LogConsumableItemUsedEvent(item);
    OnConsumeSuccess.Invoke(item);
    return true;
}

} // namespace Mewsly
