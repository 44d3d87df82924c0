/*
 * Checks the tables that the registration calls build: the order of enum values, the refusal of
 * conflicting registrations, and fields inherited from two bases. A small hierarchy is registered
 * before main; the tests then look it up, read and write it through derived and base references,
 * and send a shared pointer through ObjectGraph. The refusal test depends on that first
 * registration having run, since its own calls are the conflicting second ones.
 */
#include "engine/reflection/json_fields.h"
#include "engine/reflection/registration.h"
#include "engine/serialization/object_graph.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace RegistrationTest {

// Values are declared out of order, and registered in the same way, so that sorting shows: 0, 4,
// 1, 5 must become 0, 1, 4, 5. Both is A and B combined (1 | 4 = 5) yet has its own name.
enum class Flags : std::uint32_t { None = 0, B = 4, A = 1, Both = 5 };

// Two bases, so that the second sits at an offset inside the derived object.
class Named {
    RTTR_ENABLE()
public:
    virtual ~Named() = default;
    std::string name;
};

class Counted {
    RTTR_ENABLE()
public:
    virtual ~Counted() = default;
    int count = 0;
};

class Both : public Named, public Counted {
    // Listing the bases lets rttr relate the three types, and the virtual type query added by the
    // macro makes a Counted& to such an object report Both.
    RTTR_ENABLE(Named, Counted)
public:
    double weight = 0;
};

struct Holder {
    std::shared_ptr<Counted> counted;
};

struct Twice {
    int value = 0;
};
// Left out of the registration below, so the only conflict in its test is the name already taken.
struct Other {};

} // namespace RegistrationTest

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace RegistrationTest;
    Enum<Flags>("RegistrationTest.Flags", {{"None", Flags::None}, {"B", Flags::B}, {"A", Flags::A}, {"Both", Flags::Both}});
    Class<Named>("RegistrationTest.Named").Serializable().Field("name", &Named::name);
    Class<Counted>("RegistrationTest.Counted").Serializable().Field("count", &Counted::count);
    Class<Both>("RegistrationTest.Both").Serializable().Field("weight", &Both::weight);
    Class<Holder>("RegistrationTest.Holder").Serializable().Field("counted", &Holder::counted);
    Class<Twice>("RegistrationTest.Twice").Field("value", &Twice::value);
}

namespace {

using namespace Engine;
using namespace Engine::Reflection;
using namespace RegistrationTest;

TEST(Registration, EnumTableIsInValueOrder)
{
    const EnumInfo* info = FindEnum(rttr::type::get<Flags>());
    ASSERT_NE(info, nullptr);
    std::string names;
    for (const EnumMember& member : info->members)
        names += member.name + " ";
    EXPECT_EQ(names, "None A B Both ");
    // Find looks up by value and Parse by name; the line after the next checks that rttr's own
    // enumeration knows the same names.
    EXPECT_EQ(info->Find(4)->name, "B");
    EXPECT_EQ(info->Parse("Both"), 5);
    EXPECT_EQ(rttr::type::get<Flags>().get_enumeration().value_to_name(Flags::A), "A");
}

TEST(Registration, MistakesAreRefusedAtOnce)
{
    // In turn: a known type under a second name, a taken name for another type, and a full repeat
    // of an existing registration.
    EXPECT_THROW(Class<Twice>("RegistrationTest.Renamed"), std::logic_error);
    EXPECT_THROW(Class<Other>("RegistrationTest.Twice"), std::logic_error);
    EXPECT_THROW(Class<Twice>("RegistrationTest.Twice").Field("value", &Twice::value), std::logic_error);
}

TEST(Registration, InheritedFieldsComeFirstAndSitAtTheirOwnOffsets)
{
    Both both;
    ASSERT_TRUE(ReadFields(both, {{"name", "cat"}, {"count", 3}, {"weight", 4.5}}, {}));
    EXPECT_EQ(both.name, "cat");
    EXPECT_EQ(both.count, 3);
    EXPECT_EQ(both.weight, 4.5);

    // This reference points at the Counted part inside the object. The writer has to get back to
    // the whole Both before it applies field offsets, or name and weight would be read from the
    // wrong place.
    Counted& asCounted = both;
    EXPECT_EQ(WriteFields(asCounted), (nlohmann::json{{"name", "cat"}, {"count", 3}, {"weight", 4.5}}));

    std::vector<std::string> order;
    VisitMembers(*FindClass(rttr::type::get<Both>()), &both,
                 [&](const MemberInfo& member, void*) { order.push_back(member.name); });
    EXPECT_EQ(order, (std::vector<std::string>{"name", "count", "weight"}));
}

TEST(Registration, ASharedBaseReferenceKeepsTheWholeObject)
{
    auto both = std::make_shared<Both>();
    both->name = "cat";
    both->count = 2;
    Holder holder{both};
    const Holder copy = ObjectGraph::Read<Holder>(ObjectGraph::Write(holder));
    ASSERT_NE(copy.counted, nullptr);
    EXPECT_EQ(copy.counted->count, 2);
    // The cast succeeds only if a real Both was rebuilt behind the Counted pointer. The name lives
    // in the other base, so finding "cat" shows that more than the Counted part was carried over.
    auto whole = std::dynamic_pointer_cast<Both>(copy.counted);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->name, "cat");
}

} // namespace
