/*
 * Checks that CustomSerializer turns values into CBOR bytes or Base64 text and back, and that
 * damaged input ends in a default value and a log entry instead of an exception. Objects are
 * stored with the names of their types; on reading, CustomSerializationBinder turns a name into a
 * type, after a replacer has had the chance to rename it. The registration block runs before main,
 * so the dictionary type and the renamed type are known before the first test starts.
 */
#include "engine/core/log.h"
#include "engine/reflection/registration.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/serialization/custom_serializer.h"
#include "foundation/serialization/serialized_time.h"
#include "foundation/serialization/serialized_unique.h"
#include "foundation/serialization/serialized_values.h"

#include <gtest/gtest.h>

#include <cctype>

namespace CustomSerializerTest {

// Stands for data written before a type was renamed.
class LegacyNames : public Qor::AbstractCustomSerializationTypeReplacer {
public:
    // Returns true only when it has changed the name; other names pass through untouched. The
    // first argument is ignored, so the rename applies whatever is passed there.
    bool ReplaceType(std::string&, std::string& typeName) override
    {
        if (typeName != "Legacy.Vector")
            return false;
        typeName = "Qor.SerializedVector2";
        return true;
    }
};

} // namespace CustomSerializerTest

// AddTypeReplacer takes over the replacer and is static, so the rename is not tied to one binder
// object.
RTTR_REGISTRATION
{
    Qor::RegisterSerializableDictionary<int, std::string>("Qor.SerializableDictionary<int32,string>");
    Qor::CustomSerializationBinder::AddTypeReplacer(std::make_unique<CustomSerializerTest::LegacyNames>());
}

namespace {

using namespace Qor;
using Engine::LogCapture;
using Engine::LogType;
using nlohmann::json;

TEST(CustomSerializer, NullAndEmptyTexts)
{
    LogCapture log;
    // A null pointer is reported as an error and gives no text at all, not an empty one.
    EXPECT_EQ(CustomSerializer::SerializeToString(std::shared_ptr<SerializedUnique>()), std::nullopt);
    EXPECT_TRUE(log.Contains(LogType::Error, "SerializeToString: serializableObject is null!"));

    log.Clear();
    // Empty text is not treated as damage: the default comes back without a log entry.
    EXPECT_EQ(CustomSerializer::DeserializeFromString<int>(""), 0);
    EXPECT_EQ(CustomSerializer::DeserializeFromString<std::shared_ptr<SerializedUnique>>(""), nullptr);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(CustomSerializer, ColourKeepsItsChannelsAndAlphaFirstOrder)
{
    const SerializedColor colour = Engine::Color(0.1f, 0.2f, 0.3f, 0.4f);
    const auto text = CustomSerializer::SerializeToString(colour);
    ASSERT_TRUE(text.has_value());
    const Engine::Color back = CustomSerializer::DeserializeFromString<SerializedColor>(*text);
    // Compared exactly: the floats must survive the trip without rounding.
    EXPECT_EQ(back.r, 0.1f);
    EXPECT_EQ(back.g, 0.2f);
    EXPECT_EQ(back.b, 0.3f);
    EXPECT_EQ(back.a, 0.4f);

    // The constructor takes alpha first, so 0.4 ends up in a and 0.1 in r.
    const Engine::Color fromFields = SerializedColor(0.4f, 0.1f, 0.2f, 0.3f);
    EXPECT_EQ(fromFields.r, 0.1f);
    EXPECT_EQ(fromFields.a, 0.4f);
    const auto* info = Engine::Reflection::FindClass(rttr::type::get<SerializedColor>());
    ASSERT_NE(info, nullptr);
    // Joins the registered member names, so a change in the order of registration breaks this
    // check.
    std::string order;
    for (const auto& member : info->members)
        order += member.name;
    EXPECT_EQ(order, "argb");
}

TEST(CustomSerializer, TextIsPaddedBase64OfTheBytes)
{
    const auto text = CustomSerializer::SerializeToString(std::string("purr"));
    const auto bytes = CustomSerializer::SerializeToBytes(std::string("purr"));
    ASSERT_TRUE(text && bytes);
    EXPECT_EQ(*text, Engine::Base64Encode(*bytes));
    // Padding fills the last group up to four characters.
    EXPECT_EQ(text->size() % 4, 0u);
    EXPECT_EQ(CustomSerializer::DeserializeFromBytes<std::string>(*bytes), "purr");
}

// A damaged saved value must not break start-up: each of these is logged and gives the
// default, whatever was wrong with it.
TEST(CustomSerializer, DamagedInputGivesTheLoggedDefault)
{
    const std::string good = *CustomSerializer::SerializeToString(SerializedTime(2016, 2, 29, 23, 59));
    auto bytes = *Engine::Base64Decode(good);
    auto flipped = bytes;
    // Flips one bit in the middle, so the length stays right while the content is wrong.
    flipped[flipped.size() / 2] ^= 0x40;
    // Builds a well-formed record whose one object claims the given type, so that only the type
    // can be at fault.
    const auto typeNamed = [](const char* name) {
        return Engine::Base64Encode(json::to_cbor(
            {{"types", {name}}, {"objects", {{0, json::object()}}}, {"rootType", "object"}, {"root", 0}}));
    };
    // Cutting four characters leaves valid Base64 with bytes missing at the end, so the damage
    // shows only when the record is read. The last case has 6 * 1,048,576 = 6,291,456 characters.
    const std::string cases[] = {
        "not Base64!",
        good.substr(0, good.size() - 4),
        Engine::Base64Encode(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 10)),
        Engine::Base64Encode(flipped),
        Engine::Base64Encode(std::vector<std::uint8_t>{0xA1, 0x61, 'x', 0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0}),
        typeNamed("Mewsly.NoSuchRecord"),
        *CustomSerializer::SerializeToString(42), // another root type
        std::string(6u << 20, 'A'),                // longer than any saved record may be
    };
    for (const std::string& text : cases) {
        // Shortened, because the longest case has millions of characters.
        SCOPED_TRACE(text.substr(0, 64));
        LogCapture log;
        const SerializedTime read = CustomSerializer::DeserializeFromString<SerializedTime>(text);
        EXPECT_TRUE(read.Equals(SerializedTime()));
        // One entry per failure: a lower layer must not log the same error again.
        EXPECT_EQ(log.Count(LogType::Exception), 1);
    }
    // Here the name is a known one, but the type is no SerializedUnique, so the pointer stays
    // null.
    LogCapture log;
    EXPECT_EQ(CustomSerializer::DeserializeFromString<std::shared_ptr<SerializedUnique>>(typeNamed("Qor.SerializedColor")),
              nullptr);
    EXPECT_EQ(log.Count(LogType::Exception), 1);
}

TEST(CustomSerializer, TypesBindByFullNameWhateverTheModule)
{
    const CustomSerializationBinder binder;
    // The module text does not have to match anything, but it may not be empty, as the third check
    // shows.
    EXPECT_EQ(binder.BindToType("Mewsly-2.0, Version=2.0.0.0, Culture=neutral", "Qor.SerializedColor"),
              rttr::type::get<SerializedColor>());
    EXPECT_EQ(binder.BindToType("Assembly-CSharp", "Qor.SerializedTime"), rttr::type::get<SerializedTime>());
    EXPECT_FALSE(binder.BindToType("", "Qor.SerializedColor").is_valid());
    EXPECT_FALSE(binder.BindToType("Mewsly", "").is_valid());
    EXPECT_FALSE(binder.BindToType("Mewsly", "Qor.NoSuchType").is_valid());

    // A replacer renames a type before it is looked up.
    const auto legacy = json::to_cbor({{"types", {"Legacy.Vector"}},
                                       {"objects", {{0, {{"x", 1.5}, {"y", 2.5}}}}},
                                       {"rootType", "object"},
                                       {"root", 0}});
    // The old name is read as SerializedVector2 through the replacer registered above; y arriving
    // as 2.5 shows that the fields were filled too.
    const auto vector = CustomSerializer::DeserializeFromBytes<std::shared_ptr<SerializedVector2>>(legacy);
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->y, 2.5f);
}

TEST(CustomSerializer, DictionaryRoundTripsThroughItsPairs)
{
    SerializableDictionary<int, std::string> dictionary;
    dictionary.Add(1, "a");
    dictionary.Add(2, "b");
    const auto text = CustomSerializer::SerializeToString(dictionary);
    ASSERT_TRUE(text.has_value());
    const auto copy = CustomSerializer::DeserializeFromString<SerializableDictionary<int, std::string>>(*text);
    EXPECT_EQ(copy.Count(), 2u);
    EXPECT_EQ(copy[1], "a");
    EXPECT_EQ(copy[2], "b");
    // The pair list is still filled after loading and holds the same number of entries as the
    // dictionary.
    ASSERT_EQ(copy.serializedDictionary.size(), 2u);

    using Dictionary = SerializableDictionary<int, std::string>;
    // An empty dictionary still gives a text, unlike a null pointer.
    const auto emptyText = CustomSerializer::SerializeToString(Dictionary());
    ASSERT_TRUE(emptyText.has_value());
    EXPECT_EQ(CustomSerializer::DeserializeFromString<Dictionary>(*emptyText).Count(), 0u);
}

TEST(SerializedUnique, HasARandomVersion4IdThatSerializationKeeps)
{
    const SerializedUnique a;
    const SerializedUnique b;
    EXPECT_NE(a.Guid(), b.Guid());
    const std::string id = a.Guid();
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i = 0; i < id.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 digits put the hyphens at 8, 8 + 1 + 4 = 13, 18 and 23,
        // which makes 36 characters in all.
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(id[i], '-');
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) && !std::isupper(static_cast<unsigned char>(id[i])));
    }
    // The first digit of the third group holds the version.
    EXPECT_EQ(id[14], '4');
    // The top two bits of this digit are 10 in binary, which leaves 8, 9, a or b.
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);

    const auto original = std::make_shared<SerializedUnique>();
    // Read through the interface, so the type name stored in the text has to tell which class to
    // create. A new object starts with a random id, so equal ids prove that the saved one replaced
    // it.
    const auto copy = CustomSerializer::DeserializeFromString<std::shared_ptr<ISerializedUnique>>(
        *CustomSerializer::SerializeToString(original));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Guid(), original->Guid());
}

} // namespace
