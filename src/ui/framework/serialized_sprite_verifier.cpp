/*
 * Checks the sprite records held in data assets and components. Start-up code registers one check
 * for each of the two, and both enter CheckMembers, which passes the fields to CheckValue. That
 * descends through lists and registered value classes, back into CheckMembers where needed, until
 * CheckSprite compares a record with its atlas. The path grows on the way down, so a report names
 * the exact field.
 */
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/reflection/registry.h"
#include "engine/ui/widgets/atlas.h"
#include "foundation/extensions/type_extension.h"
#include "foundation/verifier/asset_verifier.h"
#include "ui/framework/serialized_sprite.h"

#include <rttr/property.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;
using Qor::Extensions::BindingFlags;
using Qor::Extensions::TypeExtension;
using Qor::Legacy::WidgetExtensions::SerializedSprite;

// At run time a sprite that is not there only leaves its widget empty, so the icons, pictures
// and frames of the authored data are checked against their atlases here.
void CheckSprite(const SerializedSprite& sprite, const std::string& where, const std::string& path,
                 std::vector<Report>& reports)
{
    auto error = [&](std::string message) {
        reports.push_back({where, path, MessageSeverity::Error, std::move(message)});
    };
    // With both names empty the record is simply unset and passes; a sprite name alone is an
    // error.
    if (sprite.atlas.empty()) {
        if (!sprite.spriteName.empty())
            error("names the sprite '" + sprite.spriteName + "' without an atlas");
        return;
    }
    // Existence is asked first, so a missing atlas is reported here with its field instead of
    // being loaded in vain.
    const Engine::Widgets::Atlas* atlas =
        Engine::Resources::Exists(sprite.atlas) ? sprite.Atlas() : nullptr;
    if (!atlas) {
        error("the atlas '" + sprite.atlas + "' does not exist");
        return;
    }
    // An atlas without a sprite name passes, as the record then counts as not set.
    if (sprite.spriteName.empty())
        return;
    const std::vector<std::string> names = atlas->GetListOfSprites();
    if (std::find(names.begin(), names.end(), sprite.spriteName) == names.end())
        error("the atlas '" + sprite.atlas + "' has no sprite '" + sprite.spriteName + "'");
}

// Declared ahead because CheckMembers and CheckValue call each other.
void CheckValue(const rttr::variant& value, const std::string& where, const std::string& path,
                std::vector<Report>& reports);

void CheckMembers(rttr::instance object, const std::string& where, const std::string& prefix,
                  std::vector<Report>& reports)
{
    constexpr BindingFlags all = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
    // The derived type is used, so fields added by a subclass are checked although the caller
    // passes a base reference.
    for (const rttr::property& field : TypeExtension::GetFields(object.get_derived_type(), all)) {
        const std::string name = field.get_name().to_string();
        // A field "rewards" whose third element has a field "icon" is reported as
        // "rewards[2].icon"; the empty prefix at the top adds no leading dot.
        CheckValue(field.get_value(object), where, prefix.empty() ? name : prefix + "." + name, reports);
    }
}

// Records held by value, in class values and lists too; referenced objects are checked on
// their own.
void CheckValue(const rttr::variant& value, const std::string& where, const std::string& path,
                std::vector<Report>& reports)
{
    const rttr::type type = value.get_type();
    // Comes first because the record is itself a registered class and would otherwise be walked
    // field by field.
    if (value.is_type<SerializedSprite>()) {
        CheckSprite(value.get_value<SerializedSprite>(), where, path, reports);
        return;
    }
    // Pointers are not followed (authored sprites are held by value), and a view of a shared
    // list that holds none would read through its null pointer.
    if (type.is_wrapper() || type.is_pointer())
        return;
    if (value.is_sequential_container()) {
        const rttr::variant_sequential_view view = value.create_sequential_view();
        const rttr::type elementType = view.get_value_type();
        // Judged by the element type, before an element is read.
        if (elementType.is_wrapper() || elementType.is_pointer())
            return;
        std::size_t index = 0;
        // The view hands out elements in reference wrappers; left wrapped, they would be turned
        // away by the wrapper test above.
        for (const rttr::variant& element : view)
            CheckValue(element.extract_wrapped_value(), where, path + "[" + std::to_string(index++) + "]", reports);
        return;
    }
    // Engine objects are left out, and a type without a registered class ends the descent.
    if (!type.is_derived_from<Engine::Object>() && Engine::Reflection::FindClass(type) != nullptr)
        CheckMembers(value, where, path, reports);
}

// Initializing this constant runs the lambda at start-up, which is what registers the checks.
const bool linked = [] {
    Qor::AssetVerifier::SetTypeCheck(rttr::type::get<Engine::DataAsset>(),
                                     [](const std::string& where, Engine::DataAsset& asset,
                                        std::vector<Report>& reports) { CheckMembers(asset, where, {}, reports); });
    Qor::AssetVerifier::SetComponentCheck(rttr::type::get<Engine::Component>(),
                                          [](const std::string& where, Engine::Component& component,
                                             std::vector<Report>& reports) {
                                              CheckMembers(component, where, {}, reports);
                                          });
    return true;
}();

} // namespace
