/*
 * Registers a condition class whose fields carry the editor's attributes in various combinations,
 * and reads them back through CustomAttributeUtility. The registration block runs before main, so
 * the tests find types and fields by name without any setup. Most tests ask about a single field,
 * fetched by Field(), and compare a field that has an attribute with one that has none. The last
 * two need live objects, as they pass instances to the utility and follow fields whose values name
 * other types and members.
 */
#include "behaviour/attributes/info_attribute.h"
#include "behaviour/custom_attribute_utility.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_condition.h"
#include "behaviour/string_parameter.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "engine/reflection/registration.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace BehaviourTests {

// A condition class dressed with the editor's attributes.
class AttributedCondition : public StateMachine::Condition::StateCondition {
    // Names the base class for RTTR, which lets it find the real type of an instance and its
    // relation to StateCondition.
    RTTR_ENABLE(StateMachine::Condition::StateCondition)
public:
    // Registered without attributes, so it stands for the defaults in the tests below.
    float moveSpeed = 0.0f;
    Engine::Handle<StateMachine::ObjectParameter> target_Object;
    Engine::Handle<StateMachine::FloatParameter> speed;
    float blank = 0.0f;
    std::string note;
    // Holds the name of a type, and memberName the name of one of its members. The attributes on
    // `member` and `result` refer to these two by field name, so renaming them means changing the
    // strings in the registration too.
    Engine::Handle<StateMachine::StringParameter> componentType;
    std::string memberName;
    std::string member;
    Engine::Handle<StateMachine::FloatParameter> result;
    float tip = 0.0f;

    // Registered as a property with a getter and a setter. It lets the lookup by member name be
    // tried on something that isn't a plain field.
    float Pace() const { return pace_; }
    void SetPace(float value) { pace_ = value; }

private:
    float pace_ = 0.0f;
};

// Has no attributes of its own; whatever the tests read from it comes from AttributedCondition.
class AttributedChild : public AttributedCondition {
    RTTR_ENABLE(AttributedCondition)
};

// A tooltip of another class: lookups take the exact class only.
struct LongTooltipAttribute : StateMachine::TooltipAttribute {
    using TooltipAttribute::TooltipAttribute;
};

} // namespace BehaviourTests

// The strings given here are the names that Field() and the type lookups search for. A field left
// out of this block is invisible to the tests, even though the class declares it.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace StateMachine;
    using BehaviourTests::AttributedCondition;
    Class<AttributedCondition>("BehaviourTests.AttributedCondition")
        .Attributes(InfoAttribute{"Cat", "Follows a target.", "https://example.org/follow"},
                    TooltipAttribute("Follows"))
        .Field("moveSpeed", &AttributedCondition::moveSpeed)
        .Field("target_Object", &AttributedCondition::target_Object,
               RequiredFieldAttribute(DefaultReference::Owner, false), TooltipAttribute("The object followed"),
               ObjectTypeAttribute(rttr::type::get<Engine::SceneObject>()))
        .Field("speed", &AttributedCondition::speed, InspectorLabelAttribute("Pace"), DefaultValueAttribute(2.5f),
               RequiredFieldAttribute(DefaultReference::None, true, false))
        .Field("blank", &AttributedCondition::blank, InspectorLabelAttribute(""))
        .Field("note", &AttributedCondition::note, HideInInspector{}, ComponentInfoAttribute{})
        .Field("componentType", &AttributedCondition::componentType)
        .Field("memberName", &AttributedCondition::memberName)
        .Field("member", &AttributedCondition::member,
               ReflectionInfoAttribute("componentType", ReflectionType::Properties))
        .Field("result", &AttributedCondition::result,
               ReflectionReturnInfoAttribute("componentType", "memberName", rttr::type::get<float>()))
        .Field("tip", &AttributedCondition::tip, BehaviourTests::LongTooltipAttribute("ignored"))
        .Property("Pace", &AttributedCondition::Pace, &AttributedCondition::SetPace);
    Class<BehaviourTests::AttributedChild>("BehaviourTests.AttributedChild");
}

namespace {

using BehaviourTests::AttributedChild;
using BehaviourTests::AttributedCondition;
using StateMachine::CustomAttributeUtility;
using StateMachine::DefaultReference;

rttr::property Field(const char* name)
{
    // Uses EXPECT because a fatal assertion can't be used in a function that returns a value. A
    // misspelt name is reported here, and the caller goes on with an invalid property.
    const rttr::property field = rttr::type::get<AttributedCondition>().get_property(name);
    EXPECT_TRUE(field.is_valid()) << name;
    return field;
}

TEST(CustomAttributeUtilityTest, InspectorLabels)
{
    // Without a label the text is made from the field name: a capital starts a new word, an
    // underscore becomes a space and the first letter is raised. A label replaces that, as "Pace"
    // does for speed, but an empty one counts as none, so blank still gets "Blank".
    const std::pair<const char*, const char*> cases[] = {
        {"moveSpeed", "Move Speed"},       {"target_Object", "Target Object"}, {"speed", "Pace"},
        {"blank", "Blank"},                {"componentType", "Component Type"}, {"note", "Note"},
    };
    for (const auto& [field, label] : cases)
        EXPECT_EQ(CustomAttributeUtility::GetInspectorLabel(Field(field)), label) << field;

    // Kept as a reference, because the address is compared below. The second call passes a newly
    // fetched property and must still return the same object, so the content is kept per field and
    // has to stay in place between calls.
    const StateMachine::InspectorContent& content = CustomAttributeUtility::GetInspectorGUIContent(Field("target_Object"));
    EXPECT_EQ(content.text, "Target Object");
    EXPECT_EQ(content.tooltip, "The object followed");
    EXPECT_EQ(&CustomAttributeUtility::GetInspectorGUIContent(Field("target_Object")), &content); // cached
}

TEST(CustomAttributeUtilityTest, FieldAttributesAndTheirDefaults)
{
    using U = CustomAttributeUtility;
    EXPECT_EQ(U::GetTooltip(Field("tip")), ""); // a subclass of the tooltip does not count
    EXPECT_EQ(U::GetTooltip(Field("moveSpeed")), "");

    // Without the attribute a field counts as required and allows both kinds of constant.
    EXPECT_EQ(U::GetDefaultReference(Field("moveSpeed")), DefaultReference::Required);
    EXPECT_TRUE(U::IsFieldRequired(Field("moveSpeed")));
    EXPECT_TRUE(U::IsConstantValueAllowed(Field("moveSpeed")));
    EXPECT_TRUE(U::IsBindedConstantValueAllowed(Field("moveSpeed")));
    // The attribute on target_Object gives Owner and false: the field is no longer required and
    // its plain constant is refused. The bound constant isn't mentioned there and stays allowed.
    EXPECT_EQ(U::GetDefaultReference(Field("target_Object")), DefaultReference::Owner);
    EXPECT_FALSE(U::IsFieldRequired(Field("target_Object")));
    EXPECT_FALSE(U::IsConstantValueAllowed(Field("target_Object")));
    EXPECT_TRUE(U::IsBindedConstantValueAllowed(Field("target_Object")));
    // The third argument of the attribute governs the bound constant; speed passes false for it.
    EXPECT_FALSE(U::IsBindedConstantValueAllowed(Field("speed")));

    EXPECT_EQ(U::GetObjectType(Field("target_Object")), rttr::type::get<Engine::SceneObject>());
    // With no object type given, the widest one applies, so any engine object is accepted.
    EXPECT_EQ(U::GetObjectType(Field("moveSpeed")), rttr::type::get<Engine::Object>());
    // The default is kept in a variant and read back as the type it was registered with, here a
    // float. A field without one yields an invalid variant, which can be told apart from a default
    // of zero.
    EXPECT_EQ(U::GetDefaultValue(Field("speed")).get_value<float>(), 2.5f);
    EXPECT_FALSE(U::GetDefaultValue(Field("moveSpeed")).is_valid());

    // The note field carries both markers, so each lookup has to find its own among several
    // attributes.
    EXPECT_TRUE(U::HideFieldInInspector(Field("note")));
    EXPECT_TRUE(U::IsComponentInfo(Field("note")));
    EXPECT_FALSE(U::HideFieldInInspector(Field("moveSpeed")));

    EXPECT_TRUE(U::IsReflectionInfo(Field("member")));
    EXPECT_EQ(U::GetReflectionType(Field("member")), StateMachine::ReflectionType::Properties);
    // The attribute names only the type field and the kind of member, so this true is its default.
    // A field without the attribute gives false.
    EXPECT_TRUE(U::RequiresWrite(Field("member")));
    EXPECT_EQ(U::GetReflectionType(Field("moveSpeed")), StateMachine::ReflectionType::Fields);
    EXPECT_FALSE(U::RequiresWrite(Field("moveSpeed")));
    EXPECT_TRUE(U::IsReflectionReturnInfo(Field("result")));
    EXPECT_EQ(U::GetReflectionReturnType(Field("result")), rttr::type::get<float>());
    // Asking for the return type of a field without the attribute gives an invalid type and no
    // error.
    EXPECT_FALSE(U::GetReflectionReturnType(Field("moveSpeed")).is_valid());
}

// Supplies the engine that the tests below need for creating data assets. The tests above read
// only registered data and do without it.
class ClassAttributeTest : public TestSupport::EngineTest {};

TEST_F(ClassAttributeTest, InfoAndTooltipOfAClassAndItsSubclasses)
{
    // The child is asked, but the answers are those registered for its parent, so attributes of a
    // class reach its subclasses. The lookups take either an instance or a type.
    auto* child = Engine::DataAsset::Create<AttributedChild>();
    EXPECT_EQ(CustomAttributeUtility::GetCategory(*child), "Cat");
    EXPECT_EQ(CustomAttributeUtility::GetDescription(rttr::type::get<AttributedChild>()), "Follows a target.");
    EXPECT_EQ(CustomAttributeUtility::GetInfoUrl(*child), "https://example.org/follow");
    EXPECT_EQ(CustomAttributeUtility::GetTooltip(*child), "Follows");
    // A class without the attribute gives an empty text.
    EXPECT_EQ(CustomAttributeUtility::GetCategory(rttr::type::get<Engine::SceneObject>()), "");
}

TEST_F(ClassAttributeTest, MemberTypesNamedByOtherFields)
{
    using U = CustomAttributeUtility;
    auto* node = Engine::DataAsset::Create<AttributedCondition>();
    // The handle starts out empty, and the loop below writes through it, so it needs a parameter
    // first.
    node->componentType = Engine::DataAsset::Create<StateMachine::StringParameter>();
    struct Case {
        const char* typeName;
        const char* memberName;
        rttr::type referenced;
        rttr::type returned;
    };
    // An unknown name makes RTTR return its invalid type, which is also what the lookups must give
    // when they find nothing.
    const rttr::type none = rttr::type::get_by_name("");
    // The short name RectTransform is found as well as a full one. Pace is a property and note a
    // field, and both give their value's type. An unknown member leaves the referenced type intact
    // and loses only the returned one; an unknown type loses both.
    const Case cases[] = {
        {"RectTransform", "anchorMin", rttr::type::get<Engine::RectTransform>(), rttr::type::get<Engine::Vector2>()},
        {"BehaviourTests.AttributedCondition", "Pace", rttr::type::get<AttributedCondition>(), rttr::type::get<float>()},
        {"BehaviourTests.AttributedCondition", "note", rttr::type::get<AttributedCondition>(),
         rttr::type::get<std::string>()},
        {"BehaviourTests.AttributedCondition", "nothing", rttr::type::get<AttributedCondition>(), none},
        {"NoSuchType", "anchorMin", none, none},
        {"", "anchorMin", none, none},
    };
    // One node serves all cases with changing names, so the lookups have to follow the current
    // values and can't keep an earlier result for the field.
    for (const Case& c : cases) {
        node->componentType->value = c.typeName;
        node->memberName = c.memberName;
        // The path runs from the attribute on `member` to the componentType field of this node,
        // and from the text in it to the type of that name.
        EXPECT_EQ(U::GetReflectionReferenceFieldType(Field("member"), *node), c.referenced) << c.typeName;
        // This lookup goes one step further: it takes the type named by componentType and returns
        // the type of the member named by memberName.
        EXPECT_EQ(U::GetReferenceReturnFieldType(Field("result"), *node), c.returned) << c.typeName << c.memberName;
    }
    // Fields without the attributes name nothing.
    EXPECT_FALSE(U::GetReflectionReferenceFieldType(Field("moveSpeed"), *node).is_valid());
    EXPECT_FALSE(U::GetReferenceReturnFieldType(Field("moveSpeed"), *node).is_valid());
}

} // namespace
