/*
 * Registers a small family of classes with the reflection system and then queries them through the
 * type and object extensions. The registration block decides what the tests can find: whether a
 * member counts as a field, property, plain method or generic method, which attributes it carries
 * and whether its type may be cloned. The lookup tests separate two kinds of failure, an empty
 * result for a name that is absent and an exception for a member that exists but does not fit the
 * request. The last test uses the same registrations to copy objects deeply.
 */
#include "engine/core/log.h"
#include "engine/reflection/registration.h"
#include "foundation/extensions/object_extension.h"
#include "foundation/extensions/type_extension.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TypeExtensionTest {

// Attribute with a payload, so a test can check that the very instance given at registration comes
// back and not just one of the right type.
struct Tag : Engine::Reflection::Attribute {
    explicit Tag(std::string text) : text(std::move(text)) {}
    std::string text;
};

// Serves both as the field type that GetAllFields filters by and as a serializable value type for
// Clone.
struct Needs {
    int energy = 100;
};

class Base {
    RTTR_ENABLE()
public:
    virtual ~Base() = default;
    Needs baseNeeds;
    int count = 0;
};

// Has one Needs field of its own besides the inherited one, which lets the tests see the order in
// which the levels of the hierarchy are listed.
class Derived : public Base {
    RTTR_ENABLE(Base)
public:
    Needs ownNeeds;
    std::string name;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    int Add(int a, int b) const { return a + b; }
    // Registered under one name for int and for float, so only the type argument tells the two
    // entries apart.
    template <class T>
    int Count(const std::vector<T>& items) const
    {
        return static_cast<int>(items.size());
    }
    // Takes the same parameter as Count<int> but is registered as an ordinary method, which makes
    // a generic lookup of it an error.
    int Plain(const std::vector<int>&) const { return -1; }

private:
    float speed_ = 1.0f;
};

// Holds a string, a vector and a pointer to its own type, so a clone has to copy containers and
// follow nested objects.
struct Record {
    std::string name;
    std::vector<int> values;
    std::shared_ptr<Record> next;
};

// Registered without Serializable(), which is what makes Clone reject it.
struct Unmarked {
    int value = 0;
};

} // namespace TypeExtensionTest

// The block runs during static initialization, before any test starts. A member left out here
// cannot be found by name in the tests below.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace TypeExtensionTest;
    Class<Needs>("TypeExtensionTest.Needs").Serializable().Field("energy", &Needs::energy);
    Class<Base>("TypeExtensionTest.Base").Field("baseNeeds", &Base::baseNeeds).Field("count", &Base::count, Tag("counter"));
    Class<Derived>("TypeExtensionTest.Derived")
        .Field("ownNeeds", &Derived::ownNeeds)
        .Field("name", &Derived::name)
        .Property("Speed", &Derived::Speed, &Derived::SetSpeed)
        .Method("Add", &Derived::Add)
        .GenericMethod<int>("Count", &Derived::Count<int>)
        .GenericMethod<float>("Count", &Derived::Count<float>)
        .Method("Plain", &Derived::Plain);
    Class<Record>("TypeExtensionTest.Record")
        .Serializable()
        .Field("name", &Record::name)
        .Field("values", &Record::values)
        .Field("next", &Record::next);
    Class<Unmarked>("TypeExtensionTest.Unmarked").Field("value", &Unmarked::value);
}

namespace {

using namespace Qor::Extensions;
using namespace TypeExtensionTest;
using Engine::LogCapture;
using Engine::LogType;

// Keeps the order of the input, since the callers compare order as well as content.
std::vector<std::string> Names(const std::vector<rttr::property>& properties)
{
    std::vector<std::string> names;
    for (const auto& property : properties)
        names.push_back(std::string(property.get_name()));
    return names;
}

TEST(TypeExtension, FieldsAndPropertiesAreToldApart)
{
    const rttr::type type = rttr::type::get<Derived>();
    const auto publicInstance = BindingFlags::Public | BindingFlags::Instance;
    // Inherited fields come first here, and Speed is missing because it was registered as a
    // property.
    EXPECT_EQ(Names(TypeExtension::GetFields(type, publicInstance)),
              (std::vector<std::string>{"baseNeeds", "count", "ownNeeds", "name"}));
    EXPECT_EQ(Names(TypeExtension::GetProperties(type, publicInstance)), (std::vector<std::string>{"Speed"}));
    EXPECT_FALSE(TypeExtension::GetField(type, "Speed").has_value());
    EXPECT_TRUE(TypeExtension::GetProperty(type, "Speed").has_value());
    // Default contains neither Public nor Instance, so nothing matches.
    EXPECT_TRUE(TypeExtension::GetFields(type, BindingFlags::Default).empty());
    EXPECT_EQ(TypeExtension::GetBaseType(type), rttr::type::get<Base>());
    // A type without a registered base yields an invalid type object, not an exception.
    EXPECT_FALSE(TypeExtension::GetBaseType(rttr::type::get<Base>()).is_valid());
    EXPECT_TRUE(TypeExtension::IsSubclassOf(type, rttr::type::get<Base>()));
    EXPECT_FALSE(TypeExtension::IsSubclassOf(type, type));
}

TEST(TypeExtension, AllFieldsOfATypeListEachFieldOnceMostDerivedFirst)
{
    const auto flags = BindingFlags::Public | BindingFlags::Instance;
    // Only fields of type Needs pass the filter, so count and name drop out. The derived level
    // comes first, the reverse of GetFields, and baseNeeds appears once although both Derived and
    // Base expose it.
    EXPECT_EQ(Names(TypeExtension::GetAllFields<Needs>(rttr::type::get<Derived>(), flags)),
              (std::vector<std::string>{"ownNeeds", "baseNeeds"}));
    // The field is declared in Base but looked up through Derived, and its attribute must still be
    // reachable.
    const auto count = TypeExtension::GetField(rttr::type::get<Derived>(), "count");
    ASSERT_TRUE(count.has_value());
    const auto tag = TypeExtension::GetCustomAttribute<Tag>(*count, false);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->text, "counter");
    EXPECT_FALSE(TypeExtension::HasCustomAttribute<Tag>(*TypeExtension::GetField(rttr::type::get<Derived>(), "name"), false));
}

TEST(TypeExtension, PropertyDelegatesBindToTheTarget)
{
    Derived target;
    const auto get = TypeExtension::CreatePropertyGetterDelegate<float>(target, "Speed");
    const auto set = TypeExtension::CreatePropertySetterDelegate<float>(target, "Speed");
    ASSERT_TRUE(get && set);
    set(2.5f);
    // Reading the object directly as well as through the getter shows that both delegates work on
    // target itself and not on a copy.
    EXPECT_EQ(target.Speed(), 2.5f);
    EXPECT_EQ(get(), 2.5f);
    // The property exists but holds a float, so asking for int throws; a missing name below only
    // logs an error and returns an empty function.
    EXPECT_THROW(TypeExtension::CreatePropertyGetterDelegate<int>(target, "Speed"), std::invalid_argument);

    LogCapture log;
    EXPECT_FALSE(TypeExtension::CreatePropertyGetterDelegate<float>(target, "Missing"));
    EXPECT_TRUE(log.Contains(LogType::Error, "could not find property with name: Missing"));
}

TEST(TypeExtension, MethodDelegates)
{
    Derived target;
    const auto add = TypeExtension::CreateMethodDelegate<int(int, int)>(
        rttr::type::get<Derived>(), target, "Add", BindingFlags::Public | BindingFlags::Instance);
    ASSERT_TRUE(add);
    EXPECT_EQ(add(2, 3), 5);
    // Name and parameters match, and the return type alone is enough to make the signature
    // invalid.
    EXPECT_THROW(TypeExtension::CreateMethodDelegate<float(int, int)>(rttr::type::get<Derived>(), target, "Add",
                                                                      BindingFlags::Public | BindingFlags::Instance),
                 std::invalid_argument);
    LogCapture log;
    EXPECT_FALSE(TypeExtension::CreateMethodDelegate<void()>(rttr::type::get<Derived>(), target, "Jump",
                                                             BindingFlags::Public | BindingFlags::Instance));
    // A missing method is reported with the same wording as a missing property.
    EXPECT_TRUE(log.Contains(LogType::Error, "could not find property with name: Jump"));
}

TEST(TypeExtension, GenericMethodsMatchByTypeArgumentAndParameterNames)
{
    const rttr::type type = rttr::type::get<Derived>();
    const auto flags = BindingFlags::Public | BindingFlags::Instance;
    const auto forFloat = TypeExtension::GetGenericMethod<float>(type, "Count", flags, {rttr::type::get<std::vector<float>>()});
    ASSERT_TRUE(forFloat.has_value());
    Derived target;
    EXPECT_EQ(forFloat->invoke(target, std::vector<float>{1, 2}).to_int(), 2);
    // Template arguments of the parameter types take no part in the comparison.
    EXPECT_TRUE(TypeExtension::GetGenericMethod<int>(type, "Count", flags, {rttr::type::get<std::vector<double>>()}));
    // int and vector differ in name even without template arguments, so the parameter check fails.
    EXPECT_FALSE(TypeExtension::GetGenericMethod<int>(type, "Count", flags, {rttr::type::get<int>()}));
    // The parameter would match, but Count has no registration for double.
    EXPECT_FALSE(TypeExtension::GetGenericMethod<double>(type, "Count", flags, {rttr::type::get<std::vector<double>>()}));
    EXPECT_FALSE(TypeExtension::GetGenericMethod<int>(type, "Nothing", flags, {}));
    // The name is found here, but on a method that is not generic; an unknown name, as above, just
    // gives no result.
    EXPECT_THROW(TypeExtension::GetGenericMethod<int>(type, "Plain", flags, {}), std::logic_error);
}

TEST(ObjectExtension, CloneCopiesDeeply)
{
    auto source = std::make_shared<Record>();
    source->name = "cat";
    source->values = {1, 2};
    source->next = std::make_shared<Record>();
    source->next->name = "next";
    auto copy = ObjectExtension::Clone(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_NE(copy->next, source->next);
    EXPECT_EQ(copy->next->name, "next");
    // Changing the copy at both levels and then reading the source would expose a shared vector or
    // a shared nested record.
    copy->values.push_back(3);
    copy->next->name = "changed";
    EXPECT_EQ(source->values.size(), 2u);
    EXPECT_EQ(source->next->name, "next");

    EXPECT_EQ(ObjectExtension::Clone(std::shared_ptr<Record>()), nullptr);
    // The default energy is 100, so 42 proves that the value was copied and not just default
    // constructed.
    EXPECT_EQ(ObjectExtension::Clone(Needs{42}).energy, 42);
    try {
        // The pointer is null, yet the call must throw: the type is checked before the null
        // shortcut that returned nullptr for Record.
        ObjectExtension::Clone(std::shared_ptr<Unmarked>());
        ADD_FAILURE() << "cloned";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The type must be serializable. (Parameter 'source')");
    }
}

} // namespace
