/*
 * Checks that attributes attached during registration can be read back from fields and classes
 * with their arguments intact. The registration block at the end runs during static
 * initialization, before the tests, and attaches them to Speaker. The tests then find the fields
 * by their registered names through FieldOf and ask TypeExtension for the attributes. The second
 * test reads a field of Qor.IdAsset, a type registered elsewhere.
 */
#include "engine/reflection/registration.h"
#include "foundation/attributes/editor_attributes.h"
#include "foundation/databases/id_asset.h"
#include "foundation/extensions/type_extension.h"
#include "foundation/verifier/verify_attributes.h"

#include <gtest/gtest.h>

#include <string>

namespace EditorAttributesTest {

using namespace Qor::Attributes;
using Qor::Extensions::TypeExtension;

class Speaker {
public:
    std::string menu;
    float volume = 1;
    int priority = 128;
};

// Both names must match the registered strings. rttr answers an unknown name with an invalid
// property and not an exception, so a typo shows up as a missing attribute.
rttr::property FieldOf(const char* type, const char* name)
{
    return rttr::type::get_by_name(type).get_property(name);
}

TEST(EditorAttributes, RideOnRegisteredFieldsAndClassesWithTheirArguments)
{
    const auto menu = FieldOf("EditorAttributesTest.Speaker", "menu");
    ASSERT_TRUE(TypeExtension::HasCustomAttribute<WindowFieldAttribute>(menu, true));
    const auto name = TypeExtension::GetCustomAttribute<NameAttribute>(menu, true);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->name, "Menu name");

    const auto slider = TypeExtension::GetCustomAttribute<MinMaxSliderAttribute>(
        FieldOf("EditorAttributesTest.Speaker", "volume"), true);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->min, 0.0f);
    EXPECT_EQ(slider->max, 2.0f);
    // The field carries a PostSpaceAttribute. Asking for its base SpaceAttribute must find it too,
    // so the lookup may not compare exact types.
    const auto space = TypeExtension::GetCustomAttribute<SpaceAttribute>(FieldOf("EditorAttributesTest.Speaker", "volume"), true);
    ASSERT_NE(space, nullptr) << "a post space is a space";
    EXPECT_EQ(space->height, 8.0f);

    const auto label = TypeExtension::GetCustomAttribute<RangeLabelAttribute>(
        FieldOf("EditorAttributesTest.Speaker", "priority"), true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->minName, "High");
    EXPECT_EQ(label->maxName, "Low");

    // The list is kept in a local because the raw pointer taken from its first entry below is used
    // until the end of the test.
    Engine::Reflection::AttributeList classAttributes =
        TypeExtension::GetCustomAttributes(rttr::type::get<Speaker>(), false);
    ASSERT_EQ(classAttributes.size(), 1u);
    const auto* setting = dynamic_cast<const QualitySettingAttribute*>(classAttributes[0].get());
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->Key, "Audio.Volume");
    // get_value needs the variant to hold exactly a float, which is why the registration assigns
    // 0.5f and not 0.5.
    EXPECT_EQ(setting->DefaultValue.get_value<float>(), 0.5f);
}

TEST(EditorAttributes, AnIdAssetIdIsAGuidTextThatMustNotBeEmpty)
{
    const auto id = FieldOf("Qor.IdAsset", "id");
    EXPECT_TRUE(TypeExtension::HasCustomAttribute<GuidAttribute>(id, true));
    EXPECT_TRUE((TypeExtension::HasCustomAttribute<Qor::AssetVerifier::Attributes::VerifyNotNullOrEmpty>(id, true)));
}

} // namespace EditorAttributesTest

RTTR_REGISTRATION
{
    using namespace Qor::Attributes;
    using EditorAttributesTest::Speaker;
    QualitySettingAttribute setting;
    setting.Type = rttr::type::get<float>();
    setting.Key = "Audio.Volume";
    setting.DefaultValue = 0.5f;
    Engine::Reflection::Class<Speaker>("EditorAttributesTest.Speaker")
        .Attributes(setting)
        .Field("menu", &Speaker::menu, WindowFieldAttribute(), NameAttribute("Menu name"))
        .Field("volume", &Speaker::volume, MinMaxSliderAttribute(0, 2), PostSpaceAttribute(8))
        .Field("priority", &Speaker::priority, RangeLabelAttribute(0, 256, "High", "Low"));
}
