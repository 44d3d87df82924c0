/*
 * Checks that JSON content and the members of a C++ object convert into one another through the
 * reflection tables. The registration block describes Sample, which has a member for each kind of
 * value under test; the tests then pass JSON to ReadFields, or take it from WriteFields, and
 * compare members, results and captured warnings. Registration runs during static initialization,
 * before main starts the tests, so the tables are already there when a test body begins. Each test
 * builds its own Sample, whose member initializers are the values expected wherever a field is
 * absent or refused.
 */
#include "engine/core/log.h"
#include "engine/reflection/json_fields.h"
#include "engine/reflection/registration.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace JsonFieldsTest {

// The signed 8-bit underlying type sets the range for integers in content: -1 reads as Grumpy,
// while 300 does not fit in -128..127 and is refused as out of range.
enum class Mood : std::int8_t { Grumpy = -1, Calm = 0, Happy = 2 };

// The defaults 5 and "inner" are neither zero nor empty, so a test can tell a default that was
// kept from a member that was reset.
struct Inner {
    int count = 5;
    std::string label = "inner";
};

// Defaults such as tiny = 1 or list = {1, 2} are neither zero nor empty, so a refused read that
// cleared the member would show up as a difference.
class Sample {
public:
    bool flag = false;
    std::int8_t tiny = 1;
    std::uint16_t mid = 2;
    std::int64_t big = 3;
    float single = 0.5f;
    double precise = 0.25;
    std::string text = "text";
    Mood mood = Mood::Calm;
    Engine::Vector3 position{1, 2, 3};
    Engine::Quaternion rotation;
    Engine::Color32 tint{1, 2, 3, 4};
    std::vector<int> list{1, 2};
    std::vector<Inner> inners;
    std::map<std::string, int> named;
    // JSON object keys are strings, so a map with integer keys travels as an array of pairs, such
    // as [[3, "three"]], while the string-keyed map above it is a plain object.
    std::map<int, std::string> numbered;
    Inner inner;
    // In content null means no value, while "" is a value that happens to be empty; the round trip
    // test keeps the two apart.
    std::optional<std::string> note;
    Engine::Handle<Engine::Object> target;
    // Registered as NonSerialized: naming it in content is refused with a warning, and writing
    // leaves it out.
    int scratch = 7;

    int Count() const { return count_; }
    void SetCount(int count) { count_ = count; }

private:
    // Reached from content only through the registered "Count" property, that is, through SetCount
    // and Count.
    int count_ = 0;
};

} // namespace JsonFieldsTest

// The order of the Field and Property calls is itself under test: the last test expects "flag" to
// be the first member and "Count" the last, and the whole list to match the order of rttr's own
// properties.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace JsonFieldsTest;
    Enum<Mood>("JsonFieldsTest.Mood", {{"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Grumpy", Mood::Grumpy}});
    Class<Inner>("JsonFieldsTest.Inner").Field("count", &Inner::count).Field("label", &Inner::label);
    Class<Sample>("JsonFieldsTest.Sample")
        .Field("flag", &Sample::flag)
        .Field("tiny", &Sample::tiny)
        .Field("mid", &Sample::mid)
        .Field("big", &Sample::big)
        .Field("single", &Sample::single)
        .Field("precise", &Sample::precise)
        .Field("text", &Sample::text)
        .Field("mood", &Sample::mood)
        .Field("position", &Sample::position)
        .Field("rotation", &Sample::rotation)
        .Field("tint", &Sample::tint)
        .Field("list", &Sample::list)
        .Field("inners", &Sample::inners)
        .Field("named", &Sample::named)
        .Field("numbered", &Sample::numbered)
        .Field("inner", &Sample::inner)
        .Field("note", &Sample::note)
        .Field("target", &Sample::target)
        .Field("scratch", &Sample::scratch, NonSerialized)
        .Property("Count", &Sample::Count, &Sample::SetCount);
}

namespace {

using namespace Engine;
using namespace Engine::Reflection;
using nlohmann::json;
using JsonFieldsTest::Mood;
using JsonFieldsTest::Sample;

TEST(JsonFields, ReadsEveryKindOfField)
{
    Sample sample;
    // Several values sit at the edge of their type: -128 for 8 bits signed, 65535 for 16 bits
    // unsigned and the lowest 64-bit integer. "precise" is given as the integer 2, which a
    // floating-point field accepts.
    const json fields = json::parse(R"({
        "flag": true, "tiny": -128, "mid": 65535, "big": -9223372036854775808,
        "single": 1.5, "precise": 2, "text": "hello", "mood": "Happy",
        "position": [4, 5, 6], "rotation": [0, 0, 1, 0], "tint": [9, 8, 7, 255], "list": [7, 8, 9],
        "inners": [{"count": 1}, {"label": "b"}], "named": {"a": 1, "b": 2},
        "numbered": [[3, "three"]], "inner": {"count": 11}, "note": null, "Count": 42})");
    // The capture has to exist before ReadFields runs, or its warnings would go uncounted.
    LogCapture log;
    EXPECT_TRUE(ReadFields(sample, fields, {}));
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    EXPECT_TRUE(sample.flag);
    EXPECT_EQ(sample.tiny, -128);
    EXPECT_EQ(sample.mid, 65535);
    EXPECT_EQ(sample.big, INT64_MIN);
    EXPECT_EQ(sample.single, 1.5f);
    EXPECT_EQ(sample.precise, 2.0);
    EXPECT_EQ(sample.text, "hello");
    EXPECT_EQ(sample.mood, Mood::Happy);
    EXPECT_EQ(sample.position.z, 6.0f);
    // The array lists x, y, z, w, so [0, 0, 1, 0] puts the 1 in z and leaves w at 0, not at the 1
    // of an identity rotation.
    EXPECT_EQ(sample.rotation.z, 1.0f);
    EXPECT_EQ(sample.rotation.w, 0.0f);
    EXPECT_EQ(sample.tint.r, 9);
    EXPECT_EQ(sample.tint.a, 255);
    EXPECT_EQ(sample.list, (std::vector<int>{7, 8, 9}));
    // ASSERT rather than EXPECT, because the lines below index into the vector and must not run if
    // it is too short.
    ASSERT_EQ(sample.inners.size(), 2u);
    EXPECT_EQ(sample.inners[0].count, 1);
    EXPECT_EQ(sample.inners[0].label, "inner"); // absent in content: the default stays
    EXPECT_EQ(sample.inners[1].label, "b");
    EXPECT_EQ(sample.named, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(sample.numbered.at(3), "three");
    // A nested object is read onto the existing member: {"count": 11} changes count and leaves
    // label at its default.
    EXPECT_EQ(sample.inner.count, 11);
    EXPECT_EQ(sample.inner.label, "inner");
    EXPECT_FALSE(sample.note.has_value());
    EXPECT_EQ(sample.Count(), 42);
}

TEST(JsonFields, EnumTakesIntegerOrName)
{
    Sample sample;
    EXPECT_TRUE(ReadFields(sample, json{{"mood", -1}}, {}));
    EXPECT_EQ(sample.mood, Mood::Grumpy);
    // The same object is reused, so mood is Grumpy at this point and Calm has to be really
    // written; on a fresh Sample it would match the default.
    EXPECT_TRUE(ReadFields(sample, json{{"mood", "Calm"}}, {}));
    EXPECT_EQ(sample.mood, Mood::Calm);
}

// Each refused value names the place and the field, leaves the field as it was and lets the
// other fields of the same object be read.
TEST(JsonFields, RefusedValuesWarnAndKeepTheField)
{
    // The JSON text to read, and the part of the warning that follows the name of the place.
    struct Case {
        const char* fields;
        const char* logged;
    };
    // The logged path leads to the exact value: a list element adds its index and a nested field
    // or map key adds a dot, giving 'inners[1].count' or 'named.a'. The range cases lie just
    // outside or far beyond the type: 128 is one above the top of an 8-bit signed integer, and
    // 1e300 is a valid double but too large for a float.
    const Case cases[] = {
        {R"({"tiny": 128})", "field 'tiny': number out of range"},
        {R"({"mid": -1})", "field 'mid': number out of range"},
        {R"({"big": 1.5})", "field 'big': expected an integer"},
        {R"({"single": 1e300})", "field 'single': number out of range"},
        {R"({"flag": 1})", "field 'flag': expected true or false"},
        {R"({"text": 5})", "field 'text': expected a string"},
        {R"({"mood": "Sleepy"})", "field 'mood': 'Sleepy' is no member of 'JsonFieldsTest.Mood'"},
        {R"({"mood": 300})", "field 'mood': number out of range"},
        {R"({"position": [1, 2]})", "field 'position': expected an array of 3 numbers"},
        {R"({"tint": [1, 2, 3, 256]})", "field 'tint': number out of range"},
        {R"({"list": [1, "two"]})", "field 'list[1]': expected an integer"},
        {R"({"inners": [{"count": 1}, {"count": "x"}]})", "field 'inners[1].count': expected an integer"},
        {R"({"inner": {"count": "x"}})", "field 'inner.count': expected an integer"},
        {R"({"named": {"a": true}})", "field 'named.a': expected an integer"},
        {R"({"numbered": [[1]]})", "field 'numbered[0]': expected a [key, value] pair"},
        {R"({"whiskers": 1})", "field 'whiskers': unknown field of 'JsonFieldsTest.Sample'"},
        {R"({"scratch": 1})", "field 'scratch': the field is not serialized"},
        {R"({"target": {"ref": "cat"}})", "field 'target': unresolved reference {\"ref\":\"cat\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Sample sample;
        json fields = json::parse(c.fields);
        // A good "text" value is added beside the refused one to show that reading goes on. The
        // case that refuses "text" itself is left alone, since the addition would overwrite its
        // bad value.
        const bool textRefused = fields.contains("text");
        if (!textRefused)
            fields["text"] = "read";
        LogCapture log;
        // One refused value makes the result false, even though "text" was read. The string in the
        // context is the place that starts the warning.
        EXPECT_FALSE(ReadFields(sample, fields, {nullptr, "Scene 'Main', object 'Cat'"}));
        EXPECT_TRUE(log.Contains(LogType::Warning, std::string("Scene 'Main', object 'Cat': ") + c.logged))
            << (log.Messages().empty() ? "" : log.Messages().front().message);

        // A default-built Sample gives the expected values, so the same checks serve for each
        // case. Containers are kept whole: [1, "two"] must leave {1, 2} rather than a partly read
        // {1}, and inners stays empty although its first element was valid.
        const Sample untouched;
        EXPECT_EQ(sample.tiny, untouched.tiny);
        EXPECT_EQ(sample.mid, untouched.mid);
        EXPECT_EQ(sample.big, untouched.big);
        EXPECT_EQ(sample.single, untouched.single);
        EXPECT_EQ(sample.mood, untouched.mood);
        EXPECT_EQ(sample.position.x, untouched.position.x);
        EXPECT_EQ(sample.tint.a, untouched.tint.a);
        EXPECT_EQ(sample.list, untouched.list);
        EXPECT_TRUE(sample.inners.empty());
        EXPECT_EQ(sample.inner.count, untouched.inner.count);
        EXPECT_TRUE(sample.named.empty());
        EXPECT_EQ(sample.scratch, untouched.scratch);
        EXPECT_EQ(sample.text, textRefused ? untouched.text : "read");
    }
}

TEST(JsonFields, ReferencesGoThroughTheResolverWithTheFieldType)
{
    Sample sample;
    // Starts as void, so the comparison below fails if the resolver is never called.
    rttr::type askedType = rttr::type::get<void>();
    json askedRef;
    JsonReadContext ctx;
    // The resolver returns an empty handle of the field's type, and the read still succeeds: a
    // reference may resolve to nothing without counting as refused.
    ctx.resolveReference = [&](const rttr::type& fieldType, const json& ref) -> rttr::variant {
        askedType = fieldType;
        askedRef = ref;
        return Handle<Object>();
    };
    // The double braces around "ref" matter: {{"ref", "cat"}} builds an object, while a single
    // pair would build an array of two strings.
    EXPECT_TRUE(ReadFields(sample, json{{"target", {{"ref", "cat"}}}}, ctx));
    EXPECT_EQ(askedType, rttr::type::get<Handle<Object>>());
    EXPECT_EQ(askedRef, (json{{"ref", "cat"}}));
}

TEST(JsonFields, WrittenFieldsReadBackAndKeepDeclaredOrder)
{
    Sample source;
    source.text = "written";
    source.mood = Mood::Grumpy;
    source.inners = {{9, "nine"}};
    source.named = {{"x", 1}};
    source.numbered = {{2, "two"}};
    source.note = "";
    const json written = WriteFields(source);
    EXPECT_FALSE(written.contains("scratch"));
    // A property can be read from content, as the first test shows with "Count": 42, but it is not
    // written.
    EXPECT_FALSE(written.contains("Count"));
    EXPECT_TRUE(written.at("note").is_string()); // an empty text is not none

    json readable = written;
    // The copy is read with an empty context, which brings no resolver, so the reference is taken
    // out and the round trip covers the plain values.
    readable.erase("target");
    Sample copy;
    EXPECT_TRUE(ReadFields(copy, readable, {}));
    EXPECT_EQ(copy.text, "written");
    EXPECT_EQ(copy.mood, Mood::Grumpy);
    ASSERT_EQ(copy.inners.size(), 1u);
    EXPECT_EQ(copy.inners[0].label, "nine");
    EXPECT_EQ(copy.numbered, source.numbered);
    EXPECT_EQ(copy.note, std::optional<std::string>(""));

    std::vector<std::string> names;
    const ClassInfo* info = FindClass(rttr::type::get<Sample>());
    ASSERT_NE(info, nullptr);
    for (const MemberInfo& member : info->members)
        names.push_back(member.name);
    // rttr keeps its own property list; comparing the two name by name shows that both tables
    // follow the order of registration.
    std::vector<std::string> rttrNames;
    for (const rttr::property& property : rttr::type::get<Sample>().get_properties())
        rttrNames.push_back(std::string(property.get_name()));
    EXPECT_EQ(names, rttrNames);
    EXPECT_EQ(names.front(), "flag");
    EXPECT_EQ(names.back(), "Count");
}

} // namespace
