#pragma once

#include "foundation/verifier/verify_attributes.h"
#include "game/items/abstract_item.h"

#include <vector>

// Rules of the asset verifier for the item assets and their catalogues.
namespace Mewsly::ItemVerify {

using Qor::AssetVerifier::Attributes::AbstractVerifyFieldAttribute;

// Hotel stars 0..5.
class VerifyHotelStarsAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// A localization selector whose id has a text.
class VerifyLocalizationSelectorAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// Whether the items have distinct ids; adds one message when not.
bool VerifyUniqueIds(const std::vector<const AbstractItem*>& items, Qor::AssetVerifier::MessageSeverity severity,
                     std::vector<AbstractVerifyFieldAttribute::Message>& messages);

// A catalogue list of items of the kind T whose ids are distinct.
template <class T>
class VerifyUniqueItemIdsAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override
    {
        if (!value.is_type<std::vector<Engine::Handle<T>>>()) {
            messages.emplace_back("VerifyUniqueItemIdsAttribute can only be applied to item lists of its kind.",
                                  Qor::AssetVerifier::MessageSeverity::Internal);
            return false;
        }
        std::vector<const AbstractItem*> items;
        for (const auto& entry : value.get_value<std::vector<Engine::Handle<T>>>())
            if (entry)
                items.push_back(entry.Get());
        return VerifyUniqueIds(items, serverity, messages);
    }
};

// Decorations with exactly one type flag and an id in the block of their type and room.
class VerifyDecorationIdsAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// Consumables whose pack is 1 up to their stack limit.
class VerifyConsumablePacksAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// The cat-box items: box ids 1..6, each exactly once.
class VerifyCatBoxIdsAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// Pricing steps with distinct owned counts.
class VerifyCatBoxPricingsAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

} // namespace Mewsly::ItemVerify
