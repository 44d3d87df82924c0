/*
 * Writes graphs of reflected objects to CBOR and reads them back. Types registered below are
 * turned into a document with a type list, an object list, a root type and a root, where shared
 * objects are listed once and referred to by index. The tests cover sharing and cycles, value
 * types, hooks and fields that older data lacks. They then feed in hand-made or damaged documents
 * and require SerializationError, hold the output to fixed bytes, and check the reading limits.
 */
#include "engine/reflection/json_fields.h"
#include "engine/reflection/registration.h"
#include "engine/serialization/object_graph.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace GraphTest {

// Owner is above 127, so it survives only if the value is treated as unsigned in the one-byte
// type.
enum class Kind : std::uint8_t { None = 0, Cat = 1, Owner = 200 };

struct Stats {
    int visits = 0;
    double score = 0;
};

// Children and favourite own their targets, while parent is weak. A child can therefore point back
// to its parent without forming an owning cycle, which the writer and reader refuse. RTTR_ENABLE
// lets the real type be found through a Node pointer, so a Leaf held as a Node is written as a
// Leaf.
class Node {
    RTTR_ENABLE()
public:
    virtual ~Node() = default;
    std::string name;
    std::vector<std::shared_ptr<Node>> children;
    std::weak_ptr<Node> parent;
    std::shared_ptr<Node> favourite;
};

class Leaf : public Node {
    RTTR_ENABLE(Node)
public:
    Kind kind = Kind::None;
    Stats stats;
};

// Holds the value types that the graph can store. A field takes part only when it is also
// registered below, and a newly registered one changes the bytes expected in
// TheStoredFormStaysByteForByte.
struct AllValues {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float single = 0;
    double precise = 0;
    std::string text;
    Kind kind = Kind::None;
    std::optional<int> maybe;
    std::optional<std::string> note;
    std::vector<int> list;
    // std::vector<bool> hands out proxies instead of references to bool, so it cannot be handled
    // like the other lists.
    std::vector<bool> flags;
    std::array<float, 3> triple{};
    std::map<std::string, int> byName;
    std::map<int, Stats> byId;
    std::unordered_map<std::string, std::string> labels;
    std::shared_ptr<Stats> shared;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    Engine::Color color;
    Engine::Color32 color32;
    Stats stats;
};

// Stands for a record whose newer version added `added` (constructor default 7) and
// dropped a field older data still carries.
struct Versioned {
    int kept = 0;
    // Not zero on purpose of the test: a reader that leaves the constructor's value in place gives
    // 7 and is told apart from one that gives 0. The text and the pointer below differ from empty
    // and null for the same use.
    int added = 7;
    std::string note = "default";
    std::shared_ptr<Stats> extra = std::make_shared<Stats>();
};

// Keeps a mirror that the hooks maintain, and records when they ran.
struct Hooked {
    // Registered as NonSerialized, so after reading it holds just what OnDeserialized rebuilds
    // from mirror.
    std::map<int, int> live;
    // Keys and values in turn: {{1, 10}, {2, 20}} becomes 1, 10, 2, 20.
    std::vector<int> mirror;
    std::shared_ptr<Node> node;
    std::string nodeNameAtHook;
    int serializing = 0;

    void OnSerializing()
    {
        ++serializing;
        // Without this, a second write would append the pairs to those of the first.
        mirror.clear();
        for (const auto& [key, value] : live) {
            mirror.push_back(key);
            mirror.push_back(value);
        }
    }
    void OnDeserialized()
    {
        live.clear();
        // Adding to i instead of subtracting from size() avoids an unsigned wrap when mirror is
        // empty, and skips a last key that has no value.
        for (std::size_t i = 0; i + 1 < mirror.size(); i += 2)
            live[mirror[i]] = mirror[i + 1];
        nodeNameAtHook = node ? node->name : "";
    }
};

// Registered with a field but without Serializable(), which is what makes the writer and the
// reader refuse it.
struct NotSerializable {
    int value = 0;
};

struct HoldsNotSerializable {
    NotSerializable inner;
};

} // namespace GraphTest

// Runs during static initialization, before any test. The names given here are the ones stored in
// the data and used in the hand-written documents, so renaming a class or field breaks reading of
// what was saved. Leaf lists only its own fields; those of Node come through the base named in
// RTTR_ENABLE(Node).
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace GraphTest;
    Enum<Kind>("GraphTest.Kind", {{"None", Kind::None}, {"Cat", Kind::Cat}, {"Owner", Kind::Owner}});
    Class<Stats>("GraphTest.Stats").Serializable().Field("visits", &Stats::visits).Field("score", &Stats::score);
    Class<Node>("GraphTest.Node")
        .Serializable()
        .Field("name", &Node::name)
        .Field("children", &Node::children)
        .Field("parent", &Node::parent)
        .Field("favourite", &Node::favourite);
    Class<Leaf>("GraphTest.Leaf").Serializable().Field("kind", &Leaf::kind).Field("stats", &Leaf::stats);
    Class<AllValues>("GraphTest.AllValues")
        .Serializable()
        .Field("flag", &AllValues::flag)
        .Field("i8", &AllValues::i8)
        .Field("u8", &AllValues::u8)
        .Field("i16", &AllValues::i16)
        .Field("u16", &AllValues::u16)
        .Field("i32", &AllValues::i32)
        .Field("u32", &AllValues::u32)
        .Field("i64", &AllValues::i64)
        .Field("u64", &AllValues::u64)
        .Field("single", &AllValues::single)
        .Field("precise", &AllValues::precise)
        .Field("text", &AllValues::text)
        .Field("kind", &AllValues::kind)
        .Field("maybe", &AllValues::maybe)
        .Field("note", &AllValues::note)
        .Field("list", &AllValues::list)
        .Field("flags", &AllValues::flags)
        .Field("triple", &AllValues::triple)
        .Field("byName", &AllValues::byName)
        .Field("byId", &AllValues::byId)
        .Field("labels", &AllValues::labels)
        .Field("shared", &AllValues::shared)
        .Field("position", &AllValues::position)
        .Field("rotation", &AllValues::rotation)
        .Field("color", &AllValues::color)
        .Field("color32", &AllValues::color32)
        .Field("stats", &AllValues::stats);
    Class<Versioned>("GraphTest.Versioned")
        .Serializable()
        .Field("kept", &Versioned::kept)
        .Field("added", &Versioned::added)
        .Field("note", &Versioned::note)
        .Field("extra", &Versioned::extra);
    Class<Hooked>("GraphTest.Hooked")
        .Serializable()
        .Field("live", &Hooked::live, NonSerialized)
        .Field("mirror", &Hooked::mirror)
        .Field("node", &Hooked::node);
    Class<NotSerializable>("GraphTest.NotSerializable").Field("value", &NotSerializable::value);
    Class<HoldsNotSerializable>("GraphTest.HoldsNotSerializable")
        .Serializable()
        .Field("inner", &HoldsNotSerializable::inner);
}

namespace {

using namespace Engine;
using namespace GraphTest;
using nlohmann::json;

// Writes and reads with the same T, because the root type is stored in the data and a different
// one is refused.
template <class T>
T RoundTrip(const T& value)
{
    const auto bytes = ObjectGraph::Write(value);
    return ObjectGraph::Read<T>(bytes);
}

// Encodes a hand-written document, so that tests can give the reader data the writer would not
// produce.
std::vector<std::uint8_t> Cbor(const json& document)
{
    return json::to_cbor(document);
}

// Builds a root with three child entries but two distinct children. TheStoredFormStaysByteForByte
// compares its written bytes, so a change to a name, value or order here changes that expected
// text too.
std::shared_ptr<Node> SampleGraph()
{
    auto root = std::make_shared<Node>();
    root->name = "root";
    auto cat = std::make_shared<Leaf>();
    cat->name = "cat";
    cat->kind = Kind::Cat;
    cat->stats = {3, 0.5};
    cat->parent = root;
    auto owner = std::make_shared<Leaf>();
    owner->name = "owner";
    owner->kind = Kind::Owner;
    owner->parent = root;
    owner->favourite = cat; // the same cat, reached twice
    root->children = {cat, owner, cat}; // each child refers back to root: a cycle
    return root;
}

TEST(ObjectGraph, SharedReferencesAndCyclesSurvive)
{
    const auto copy = RoundTrip(SampleGraph());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "root");
    ASSERT_EQ(copy->children.size(), 3u);
    // Compares pointers, not contents: the cat must be one object again, not two equal copies.
    EXPECT_EQ(copy->children[0], copy->children[2]);
    EXPECT_EQ(copy->children[1]->favourite, copy->children[0]);
    // The list is declared with Node, so this cast succeeds only if the stored type was used to
    // create the object.
    auto copiedCat = std::dynamic_pointer_cast<Leaf>(copy->children[0]);
    ASSERT_NE(copiedCat, nullptr);
    EXPECT_EQ(copiedCat->kind, Kind::Cat);
    EXPECT_EQ(copiedCat->stats.visits, 3);
    EXPECT_EQ(copiedCat->stats.score, 0.5);
    // The weak parent resolves because copy keeps the root alive; it must be that same root.
    EXPECT_EQ(copiedCat->parent.lock(), copy);
    EXPECT_EQ(std::dynamic_pointer_cast<Leaf>(copy->children[1])->kind, Kind::Owner);
}

// A cycle of owning references would never be freed, so it is refused both ways; the
// refused data leaves nothing behind.
TEST(ObjectGraph, OwningCyclesAreRefused)
{
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    a->children = {b};
    b->favourite = a;
    EXPECT_THROW(ObjectGraph::Write(a), SerializationError);
    // Breaks the cycle, since otherwise the two nodes would keep each other alive and leak.
    b->favourite.reset();

    // Each object entry is a type index followed by its fields, and a reference is an index into
    // the object list. Object 0 owns object 1 through favourite, and object 1 owns object 0
    // through children.
    const json cycle = {{"types", {"GraphTest.Node"}},
                        {"objects", {{0, {{"favourite", 1}}}, {0, {{"children", {0}}}}}},
                        {"rootType", "object"},
                        {"root", 0}};
    EXPECT_THROW(ObjectGraph::Read<std::shared_ptr<Node>>(Cbor(cycle)), SerializationError);
    // The shortest owning cycle: object 0 is its own favourite.
    const json self = {{"types", {"GraphTest.Node"}}, {"objects", {{0, {{"favourite", 0}}}}}, {"rootType", "object"}, {"root", 0}};
    EXPECT_THROW(ObjectGraph::Read<std::shared_ptr<Node>>(Cbor(self)), SerializationError);
}

// Fills each field with a value that is easy to lose: the limits of the integer types, an empty
// key, a negative key, and optionals that hold 0 or an empty text. Like SampleGraph, it feeds the
// test of the stored bytes.
AllValues SampleValues()
{
    AllValues v;
    v.flag = true;
    v.i8 = INT8_MIN;
    v.u8 = UINT8_MAX;
    v.i16 = INT16_MIN;
    v.u16 = UINT16_MAX;
    v.i32 = INT32_MIN;
    v.u32 = UINT32_MAX;
    v.i64 = INT64_MIN;
    v.u64 = UINT64_MAX;
    // Neither 0.1f nor 0.1 is exact in binary, so the exact comparisons later fail if a value
    // passes through the wrong precision.
    v.single = 0.1f;
    v.precise = 0.1;
    v.text = "Schnurr \xE2\x99\xA5";
    v.kind = Kind::Owner;
    v.maybe = 0;
    v.note = "";
    v.list = {3, -1, 4};
    v.flags = {true, false, true};
    v.triple = {1.5f, -2.5f, 3.25f};
    v.byName = {{"", 1}, {"b", 2}};
    v.byId = {{-4, {1, 2.5}}, {9, {2, 3.5}}};
    // One entry only: the iteration order of an unordered map is unspecified, but with a single
    // entry it cannot matter to this sample.
    v.labels = {{"k", "v"}};
    v.shared = std::make_shared<Stats>(Stats{5, 6});
    v.position = {1, 2, 3};
    v.rotation = {0.5f, 0.5f, 0.5f, 0.5f};
    v.color = {0.1f, 0.2f, 0.3f, 0.4f};
    v.color32 = {1, 2, 3, 255};
    v.stats = {7, 8};
    return v;
}

TEST(ObjectGraph, EveryValueTypeRoundTrips)
{
    const AllValues v = SampleValues();
    const AllValues c = RoundTrip(v);
    EXPECT_EQ(c.flag, v.flag);
    EXPECT_EQ(c.i8, v.i8);
    EXPECT_EQ(c.u8, v.u8);
    EXPECT_EQ(c.i16, v.i16);
    EXPECT_EQ(c.u16, v.u16);
    EXPECT_EQ(c.i32, v.i32);
    EXPECT_EQ(c.u32, v.u32);
    EXPECT_EQ(c.i64, v.i64);
    EXPECT_EQ(c.u64, v.u64);
    EXPECT_EQ(c.single, v.single);
    EXPECT_EQ(c.precise, v.precise);
    EXPECT_EQ(c.text, v.text);
    EXPECT_EQ(c.kind, v.kind);
    EXPECT_EQ(c.maybe, std::optional<int>(0));
    EXPECT_EQ(c.note, std::optional<std::string>(""));
    EXPECT_EQ(c.list, v.list);
    EXPECT_EQ(c.flags, v.flags);
    EXPECT_EQ(c.triple, v.triple);
    EXPECT_EQ(c.byName, v.byName);
    ASSERT_EQ(c.byId.size(), 2u);
    EXPECT_EQ(c.byId.at(-4).score, 2.5);
    EXPECT_EQ(c.labels, v.labels);
    ASSERT_NE(c.shared, nullptr);
    // The copy must own a new object instead of pointing at the original.
    EXPECT_NE(c.shared, v.shared);
    EXPECT_EQ(c.shared->visits, 5);
    EXPECT_EQ(c.position.z, 3.0f);
    EXPECT_EQ(c.rotation.w, 0.5f);
    EXPECT_EQ(c.color.r, 0.1f);
    EXPECT_EQ(c.color.a, 0.4f);
    EXPECT_EQ(c.color32.a, 255);
    EXPECT_EQ(c.stats.score, 8.0);

    // None stays distinct from empty.
    const AllValues none = RoundTrip(AllValues{});
    EXPECT_FALSE(none.maybe.has_value());
    EXPECT_FALSE(none.note.has_value());
    EXPECT_EQ(none.shared, nullptr);
}

TEST(ObjectGraph, PlainRootsRoundTrip)
{
    EXPECT_EQ(RoundTrip(42), 42);
    EXPECT_EQ(RoundTrip(true), true);
    EXPECT_EQ(RoundTrip(std::string("text")), "text");
    EXPECT_EQ(RoundTrip(std::vector<std::string>{"a", ""}), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(RoundTrip(std::map<int, std::string>{{1, "a"}, {2, "b"}}), (std::map<int, std::string>{{1, "a"}, {2, "b"}}));
    // A null pointer is a valid root and reads back as null rather than as an error.
    EXPECT_EQ(RoundTrip(std::shared_ptr<Node>()), nullptr);
}

TEST(ObjectGraph, DataWrittenBeforeAFieldWasAddedStillReads)
{
    // As an older build wrote it: no "added" and no "extra", and a field since removed.
    const json older = {{"types", {"GraphTest.Versioned"}},
                        {"objects", {{0, {{"kept", 5}, {"removed", {1, 2, 3}}}}}},
                        {"rootType", "object"},
                        {"root", 0}};
    // The unknown field "removed" is skipped without an error, whatever it holds, and the missing
    // ones are reset.
    const auto record = ObjectGraph::Read<std::shared_ptr<Versioned>>(Cbor(older));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kept, 5);
    EXPECT_EQ(record->added, 0);    // zero, not the constructor's 7
    EXPECT_EQ(record->note, "");    // empty, not the constructor's text
    EXPECT_EQ(record->extra, nullptr);

    // The same holds for a class read by value.
    const json olderValue = {{"types", json::array()},
                             {"objects", json::array()},
                             {"rootType", "GraphTest.Versioned"},
                             {"root", {{"kept", 1}}}};
    EXPECT_EQ(ObjectGraph::Read<Versioned>(Cbor(olderValue)).added, 0);
}

TEST(ObjectGraph, HooksRunBeforeWritingAndAfterTheWholeGraphIsRead)
{
    auto hooked = std::make_shared<Hooked>();
    hooked->live = {{1, 10}, {2, 20}};
    hooked->node = std::make_shared<Node>();
    hooked->node->name = "node";
    const auto bytes = ObjectGraph::Write(hooked);
    // The hook ran once for one write. Had it not run, mirror would have been empty and so would
    // the copied map.
    EXPECT_EQ(hooked->serializing, 1);

    // The hooked object's fields are read before those of the node it refers to; its hook
    // runs only when the node is complete too.
    const auto copy = ObjectGraph::Read<std::shared_ptr<Hooked>>(bytes);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->live, hooked->live);
    EXPECT_EQ(copy->nodeNameAtHook, "node");

    // Hooks also run for a root held by value, not just for objects behind a shared pointer.
    Hooked byValue;
    byValue.live = {{3, 30}};
    EXPECT_EQ(ObjectGraph::Read<Hooked>(ObjectGraph::Write(byValue)).live, byValue.live);
}

TEST(ObjectGraph, WritingRefusesWhatCannotBeSerialized)
{
    EXPECT_THROW(ObjectGraph::Write(NotSerializable{}), SerializationError);
    // The outer class is serializable; the refusal comes from the type of its field.
    EXPECT_THROW(ObjectGraph::Write(HoldsNotSerializable{}), SerializationError);
    struct Unregistered {};
    EXPECT_THROW(ObjectGraph::Write(Unregistered{}), SerializationError);
}

// Damaged and hostile data gives a SerializationError, never another failure.
TEST(ObjectGraph, DamagedDataIsRefused)
{
    auto sample = std::make_shared<Leaf>();
    sample->name = "cat";
    sample->children = {std::make_shared<Node>()};
    // Written through a pointer to Node because the cases below read that type; the root type has
    // to match even though the object is a Leaf.
    const auto good = ObjectGraph::Write(std::shared_ptr<Node>(sample));
    const auto document = [](json types, json objects, json rootType, json root) {
        return Cbor({{"types", std::move(types)}, {"objects", std::move(objects)}, {"rootType", std::move(rootType)},
                     {"root", std::move(root)}});
    };
    // One object of type 0 without fields. Its first element is a number, so the JSON library
    // makes an array of this list and not an object with keys.
    const json oneNode = {{0, json::object()}};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Each reason is a part of the expected message. The huge lengths claim far more than the few
    // bytes present, so a reader that reserved memory by them would fail in another way than with
    // SerializationError. The deep nesting would likewise exhaust the stack of a reader that
    // recursed without a limit.
    std::vector<Case> cases = {
        {"truncated", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}, "damaged data"},
        {"trailing bytes", [&] { auto b = good; b.push_back(0); return b; }(), "damaged data"},
        {"not CBOR", {0xFF, 0xFF}, "damaged data"},
        {"not a graph", Cbor(json::array({1, 2})), "damaged data"},
        {"huge array length", {0xA1, 0x61, 'x', 0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0}, "damaged data"},
        {"huge text length", {0xA1, 0x61, 'x', 0x7B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "damaged data"},
        {"deep nesting", std::vector<std::uint8_t>(100000, 0x81), "nested deeper"},
        {"unknown type", document({"No.Such.Type"}, oneNode, "object", 0), "unknown type 'No.Such.Type'"},
        {"not serializable", document({"GraphTest.NotSerializable"}, oneNode, "object", 0), "unknown type"},
        {"wrong root", document({"GraphTest.Stats"}, oneNode, "object", 0), "is no 'GraphTest.Node'"},
        {"wrong root type", Cbor({{"types", json::array()}, {"objects", json::array()}, {"rootType", "int32"}, {"root", 1}}),
         "the root is a 'int32', not a 'object'"},
        {"bad reference", document({"GraphTest.Node"}, oneNode, "object", 7), "bad object reference 7"},
        // nlohmann's dump() throws on such a text; the message must not re-encode it.
        {"reference as a text of invalid UTF-8", document({"GraphTest.Node"}, oneNode, "object", "\xC3\x28\xFF"),
         "bad object reference \"\xC3\x28\xFF\""},
        {"child reference as a text of invalid UTF-8",
         document({"GraphTest.Node"}, {{0, {{"children", {"\xFF"}}}}}, "object", 0),
         "children[0]: damaged data: bad object reference"},
        {"bad type index", document({"GraphTest.Node"}, {{3, json::object()}}, "object", 0), "bad object entry"},
        {"field of wrong type", document({"GraphTest.Node"}, {{0, {{"name", 5}}}}, "object", 0), "name: expected a string"},
        {"child of wrong type", document({"GraphTest.Node", "GraphTest.Stats"}, {{0, {{"children", {1}}}}, {1, json::object()}},
                                         "object", 0),
         "children[0]: an object of type 'GraphTest.Stats' is no 'GraphTest.Node'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ObjectGraph::Read<std::shared_ptr<Node>>(c.bytes);
            ADD_FAILURE() << "read";
        } catch (const SerializationError& error) {
            // Only SerializationError is caught, so any other exception escapes the loop and fails
            // the test.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
    // Every single flipped bit of a valid graph either reads or is refused as above.
    for (std::size_t i = 0; i < good.size(); ++i) {
        // Goes through 1, 2, 4 up to 128; the next shift gives 256, which the cast cuts to 0 and
        // so ends the loop.
        for (std::uint8_t bit = 1; bit != 0; bit = static_cast<std::uint8_t>(bit << 1)) {
            auto flipped = good;
            flipped[i] ^= bit;
            try {
                // The result is not checked, because some flips leave valid data, for example one
                // that turns a letter of the name into another.
                ObjectGraph::Read<std::shared_ptr<Node>>(flipped);
            } catch (const SerializationError&) {
            }
        }
    }
}

// Two lower-case digits per byte, high half first: 200 is 12 * 16 + 8 and gives "c8".
std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Saved records are read by later builds: the stored form of a graph must not drift,
// whatever the writer does inside.
TEST(ObjectGraph, TheStoredFormStaysByteForByte)
{
    const std::string graph =
        "a4676f626a65637473838200a4686368696c6472656e83010201696661766f7572697465f6646e616d6564726f6f7466"
        "706172656e74f68201a6686368696c6472656e80696661766f7572697465f6646b696e6401646e616d65636361746670"
        "6172656e7400657374617473a26573636f7265fa3f00000066766973697473038201a6686368696c6472656e80696661"
        "766f757269746501646b696e6418c8646e616d65656f776e657266706172656e7400657374617473a26573636f7265fa"
        "00000000667669736974730064726f6f740068726f6f7454797065666f626a656374657479706573826e477261706854"
        "6573742e4e6f64656e4772617068546573742e4c656166";
    EXPECT_EQ(Hex(ObjectGraph::Write(SampleGraph())), graph);
    const std::string values =
        "a4676f626a65637473818200a26573636f7265fa40c00000667669736974730564726f6f74b81b6462794964828223a2"
        "6573636f7265fa4020000066766973697473018209a26573636f7265fa4060000066766973697473026662794e616d65"
        "a2600161620265636f6c6f7284fa3dcccccdfa3e4ccccdfa3e99999afa3ecccccd67636f6c6f7233328401020318ff64"
        "666c6167f565666c61677383f5f4f563693136397fff636933323a7fffffff636936343b7fffffffffffffff62693838"
        "7f646b696e6418c8666c6162656c73a1616b6176646c69737483032004656d6179626500646e6f74656068706f736974"
        "696f6e83fa3f800000fa40000000fa404000006770726563697365fb3fb999999999999a68726f746174696f6e84fa3f"
        "000000fa3f000000fa3f000000fa3f00000066736861726564006673696e676c65fa3dcccccd657374617473a2657363"
        "6f7265fa41000000667669736974730764746578746b5363686e75727220e299a566747269706c6583fa3fc00000fac0"
        "200000fa405000006375313619ffff637533321affffffff637536341bffffffffffffffff62753818ff68726f6f7454"
        "797065734772617068546573742e416c6c56616c756573657479706573816f4772617068546573742e5374617473";
    EXPECT_EQ(Hex(ObjectGraph::Write(SampleValues())), values);
}

// The writer encodes without a JSON tree; its bytes are nlohmann's encoding of the tree the
// value rules give, at every size of head and for every kind of number.
TEST(ObjectGraph, TheWriterEncodesAsNlohmannEncodesTheSameTree)
{
    AllValues v = SampleValues();
    // A shared object would go into the object list and be referred to by index; without it the
    // list is empty, as the tree below has it.
    v.shared.reset();
    // The encoded bytes are compared rather than the values, so NaN, which is not equal to itself,
    // can be tested too.
    v.single = std::numeric_limits<float>::quiet_NaN();
    v.precise = -std::numeric_limits<double>::infinity();
    // CBOR holds -1 to -24 in the first byte, so -25 is the first to need another. The following
    // numbers and lengths go past the next limits: 300 needs two bytes, and 65536 and 70000 need
    // four.
    v.i32 = -25;
    v.i64 = -70000;
    v.u32 = 65536;
    v.text = std::string(300, 'x');
    v.list.assign(70000, -1);
    v.list[5] = 1 << 20;
    // The step 7919 leaves 39 when divided by 40, so i = 0, 1, 2 give labels 0, 39, 38 and all 40
    // are different. With the entry from the sample that makes 41, enough for the map's own order
    // to differ from the sorted one.
    for (int i = 0; i < 40; ++i)
        v.labels["label " + std::to_string(i * 7919 % 40)] = std::to_string(i);
    // Edge cases for floats: a value too small for normal precision, one close to the largest, and
    // a negative zero whose sign shows in the bytes.
    v.color = {0.5f, 1e-40f, 3.4e38f, -0.0f};
    // The JSON library keeps object keys sorted, so the writer has to put its keys, including the
    // labels, in that same order to match.
    const json tree = {{"objects", json::array()},
                       {"root", Reflection::WriteFields(v)},
                       {"rootType", "GraphTest.AllValues"},
                       {"types", json::array()}};
    EXPECT_TRUE(ObjectGraph::Write(v) == json::to_cbor(tree));
}

TEST(ObjectGraph, LimitsAreCheckedBeforeAllocating)
{
    const auto many = ObjectGraph::Write(std::vector<Stats>(200));
    GraphLimits small;
    // 200 elements of an int and a double need at least 2400 bytes with a four-byte int, well over
    // this limit.
    small.maxMemory = 1000;
    EXPECT_THROW(ObjectGraph::Read<std::vector<Stats>>(many, small), SerializationError);
    // Back to the defaults, so that each limit is tested alone.
    small = {};
    // One byte less than the data has, which is just enough to be refused.
    small.maxBytes = many.size() - 1;
    EXPECT_THROW(ObjectGraph::Read<std::vector<Stats>>(many, small), SerializationError);
    EXPECT_EQ(ObjectGraph::Read<std::vector<Stats>>(many).size(), 200u);

    auto node = std::make_shared<Node>();
    node->children = {std::make_shared<Node>(), std::make_shared<Node>()};
    small = {};
    // The graph holds three objects, the node and its two children, so the third goes over the
    // limit.
    small.maxObjects = 2;
    EXPECT_THROW(ObjectGraph::Read<std::shared_ptr<Node>>(ObjectGraph::Write(node), small), SerializationError);
}

} // namespace
