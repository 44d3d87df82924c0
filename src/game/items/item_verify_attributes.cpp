/*
 * Checks item assets and their catalogue lists on behalf of the asset verifier. A rule receives
 * the field's value as a variant and returns whether it holds, with the reason for a failure going
 * into the message list. Applying a rule to a field of the wrong type is reported as Internal
 * where the rule tests for it, whereas bad data carries the severity set on the attribute. The
 * list rules stop at the first offending entry, so correcting one entry can bring the next one to
 * light.
 */
#include "game/items/item_verify_attributes.h"

#include "device/localization/localizer.h"
#include "game/items/cat_box_item.h"
#include "game/items/cat_box_item_manager.h"
#include "game/items/cat_box_pricing.h"
#include "game/items/consumable_item.h"
#include "game/items/serializable_item.h"

#include <algorithm>
#include <set>
#include <string>

namespace Mewsly::ItemVerify {
namespace {

using Qor::AssetVerifier::MessageSeverity;

// The live items a catalogue list holds; empty slots are the list's own concern.
template <class T>
std::vector<const T*> ItemsOf(const rttr::variant& value)
{
    // A variant of another type gives an empty list and no message. The catalogue fields using the
    // rules built on this also carry VerifyUniqueItemIdsAttribute, which reports the wrong type.
    std::vector<const T*> items;
    if (!value.is_type<std::vector<Engine::Handle<T>>>())
        return items;
    for (const auto& entry : value.get_value<std::vector<Engine::Handle<T>>>())
        if (entry)
            items.push_back(entry.Get());
    return items;
}

std::string Describe(const AbstractItem& item) { return "item '" + item.name() + "' (id " + std::to_string(item.Id()) + ")"; }

// Clearing the lowest set bit must leave nothing: 8 & 7 = 0 passes, while 12 & 11 = 8 shows a
// second flag. Zero would pass that test too, so it is refused separately, and All is refused by
// name whatever its bits are.
bool IsSingleFlag(ItemType type)
{
    // Unsigned arithmetic keeps the subtraction defined even when only the top bit is set.
    const unsigned bits = static_cast<unsigned>(static_cast<int>(type));
    return bits != 0 && (bits & (bits - 1)) == 0 && type != ItemType::All;
}

} // namespace

bool VerifyHotelStarsAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    // A wrong type means the attribute sits on the wrong field, not that the asset holds bad data,
    // hence the Internal severity.
    if (!value.is_type<HotelStars>()) {
        messages.emplace_back("VerifyHotelStarsAttribute can only be applied to hotel stars.", MessageSeverity::Internal);
        return false;
    }
    // An enum variable can hold a number without a named enumerator, so the range is checked on
    // the integer: 5 passes, 6 and -1 are reported.
    const int stars = static_cast<int>(value.get_value<HotelStars>());
    if (stars >= 0 && stars <= 5)
        return true;
    messages.emplace_back("The hotel stars " + std::to_string(stars) + " lie outside 0..5.", serverity);
    return false;
}

bool VerifyLocalizationSelectorAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    if (!value.is_type<Qor::Localization::LocalizationSelector>()) {
        messages.emplace_back("VerifyLocalizationSelectorAttribute can only be applied to localization selectors.",
                              MessageSeverity::Internal);
        return false;
    }
    // The check is left to the general localization rule, which gets only the id of the selector.
    // The severity has to be handed over before Verify runs, so that the rule works with the one
    // set on this attribute.
    Qor::AssetVerifier::Attributes::VerifyLocalizationAvailableAttribute rule;
    rule.SetServerity(serverity);
    return rule.Verify(value.get_value<Qor::Localization::LocalizationSelector>().LocaID(), messages);
}

// The pointers are dereferenced without a test, so callers must drop empty slots first, as
// VerifyUniqueItemIdsAttribute does. An empty list passes.
bool VerifyUniqueIds(const std::vector<const AbstractItem*>& items, MessageSeverity severity,
                     std::vector<AbstractVerifyFieldAttribute::Message>& messages)
{
    std::set<int> seen;
    for (const AbstractItem* item : items) {
        // The insertion reports false when the id is already in the set. For the ids 5, 7, 5 the
        // third one fails, and the message describes that later item, not the first holder of the
        // id.
        if (!seen.insert(item->Id()).second) {
            messages.emplace_back("The id " + std::to_string(item->Id()) + " is used by more than one item (" +
                                      Describe(*item) + ").",
                                  severity);
            return false;
        }
    }
    return true;
}

bool VerifyDecorationIdsAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    for (const SerializableItem* item : ItemsOf<SerializableItem>(value)) {
        // Has to come before the id check: blocks are looked up by an exact type, so a combination
        // of flags would find no usable block and be reported as a wrong id instead of a wrong
        // type.
        if (!IsSingleFlag(item->GetItemType())) {
            messages.emplace_back("The decoration " + Describe(*item) + " needs exactly one item type flag.", serverity);
            return false;
        }
        // Both ends of a block are excluded. A Chimney for the CatRoom has the block 25000 to
        // 25100, so 25001 to 25099 pass.
        if (!SerializableItem::IsIdValidForType(item->GetItemType(), item->GetRoomType(), item->Id())) {
            messages.emplace_back("The decoration " + Describe(*item) + " has an id outside the block of its type and room.",
                                  serverity);
            return false;
        }
    }
    return true;
}

bool VerifyConsumablePacksAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    for (const ConsumableItem* item : ItemsOf<ConsumableItem>(value)) {
        // The upper limit is the item's own stack limit: with a limit of 10, packs of 1 to 10
        // pass, while 0 and 11 are reported.
        if (item->ItemAmount() < 1 || item->ItemAmount() > item->MaxStackableAmount()) {
            messages.emplace_back("The consumable " + Describe(*item) + " has a pack of " +
                                      std::to_string(item->ItemAmount()) + ", outside 1.." +
                                      std::to_string(item->MaxStackableAmount()) + ".",
                                  serverity);
            return false;
        }
    }
    return true;
}

// Works in two steps: first each expected box is counted, then the total is compared to find boxes
// outside the range. The range comes from CatBoxCount while the message texts spell out 1..6, so a
// change of the count has to touch both.
bool VerifyCatBoxIdsAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    std::vector<int> boxes;
    for (const CatBoxItem* item : ItemsOf<CatBoxItem>(value))
        boxes.push_back(item->CatBoxID());
    for (int box = 1; box <= CatBoxItemManager::CatBoxCount; ++box) {
        // A count of zero reveals a missing box and a count above one a duplicate. For the boxes
        // 1, 2, 2, 4, 5, 6 the check stops at box 2 with two appearances, before it gets to the
        // missing box 3. An empty list fails at box 1.
        const auto times = std::count(boxes.begin(), boxes.end(), box);
        if (times != 1) {
            messages.emplace_back("The cat box " + std::to_string(box) + " appears " + std::to_string(times) +
                                      " times; each of the boxes 1..6 appears once.",
                                  serverity);
            return false;
        }
    }
    // Once the loop has passed, a surplus can only come from ids outside the range: the boxes 1 to
    // 7 count once each, but the size is 7 instead of 6.
    if (boxes.size() != static_cast<std::size_t>(CatBoxItemManager::CatBoxCount)) {
        messages.emplace_back("Only the cat boxes 1..6 exist.", serverity);
        return false;
    }
    return true;
}

bool VerifyCatBoxPricingsAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    if (!value.is_type<std::vector<CatBoxPricing>>()) {
        messages.emplace_back("VerifyCatBoxPricingsAttribute can only be applied to pricing steps.",
                              MessageSeverity::Internal);
        return false;
    }
    // Only a repeated owned count is an error. Counts of 0, 1, 1 fail at the third step, while the
    // order of the steps, gaps between them and an empty list are all accepted.
    std::set<int> seen;
    for (const CatBoxPricing& step : value.get_value<std::vector<CatBoxPricing>>()) {
        if (!seen.insert(step.ownedBoxes).second) {
            messages.emplace_back("Two pricing steps apply to " + std::to_string(step.ownedBoxes) + " owned boxes.",
                                  serverity);
            return false;
        }
    }
    return true;
}

} // namespace Mewsly::ItemVerify
