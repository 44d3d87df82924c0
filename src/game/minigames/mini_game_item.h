#pragma once

#include "engine/core/scene_object.h"
#include "game/extensions/enum_name.h"
#include "game/items/abstract_item.h"

#include <string>

namespace Mewsly::MiniGames {

enum class MiniGameItemType : int { SmasherItem = 1, LaserpointerItem = 2, TeaserItem = 3, CareItem = 4, MedicalItem = 5 };

// A shop item that changes how a mini game looks and how much it gives. Each kind's ids
// lie in its own block of 99 (101..199 for smasher items, up to 501..599 for medical sets).
class MiniGameItem : public AbstractItem {
    RTTR_ENABLE(AbstractItem)
public:
    static constexpr std::string_view NewFlagPrefix = "MiniGameItem.IsNew.";

    Engine::Handle<Engine::SceneObject> objectPrefab; // the item's object; for care sets the special effect
    Engine::Handle<Engine::SceneObject> particleFX;

    std::string Name() const override { return name(); }
    void Name(const std::string&) override {}
    bool IsNew() const override { return ReadNewFlag(NewFlagPrefix, NotOwned()); }
    void SetIsNew(bool value) override { WriteNewFlag(NewFlagPrefix, value); }
    // 0 here; each kind answers its own.
    virtual MiniGameItemType MiniGameType() const { return static_cast<MiniGameItemType>(0); }
    // The name of the kind's item-type value, such as "Gold"; empty here.
    virtual std::string ItemTypeName() const { return {}; }

    static bool IsIdValidForType(MiniGameItemType type, int id);
};

// A mini-game item kind with its own item-type enumeration.
template <class E, MiniGameItemType Kind>
class TypedMiniGameItem : public MiniGameItem {
public:
    E itemType = static_cast<E>(1);

    E ItemType() const { return itemType; }
    MiniGameItemType MiniGameType() const override { return Kind; }
    std::string ItemTypeName() const override { return EnumName(itemType); }
};

} // namespace Mewsly::MiniGames
