// Feeds arbitrary bytes to the object-graph reader. Damaged data must end in a
// SerializationError; anything else escaping, a crash or a sanitizer report is a fault.
#include "engine/reflection/registration.h"
#include "engine/serialization/object_graph.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SerializerFuzz {

// Owner is negative so that the sign of the 16-bit underlying type matters: -3 is stored as
// 0xFFFD, which read as unsigned would come out as 65533 and match no enumerator.
enum class Kind : std::int16_t { None = 0, Cat = 1, Owner = -3 };

struct Values {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint16_t u16 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float single = 0;
    double precise = 0;
    std::string text;
    Kind kind = Kind::None;
    std::optional<std::string> note;
    // A vector<bool> packs its elements and hands out proxies instead of bool references, so it
    // takes another path through generic container code than the other vectors do.
    std::vector<bool> flags;
    // The length belongs to the type: it stays three whatever the data says, unlike the containers
    // around it.
    std::array<int, 3> triple{};
    std::map<std::string, int> byName;
    std::map<int, std::vector<float>> byId;
    Engine::Vector3 position;
    Engine::Color32 colour;
};

// Children are owned and the parent is only observed, so a child pointing back at its parent makes
// no ownership cycle. The type is polymorphic: a pointer to Node may hold a Leaf.
class Node {
    RTTR_ENABLE()
public:
    virtual ~Node() = default;
    std::string name;
    std::vector<std::shared_ptr<Node>> children;
    std::weak_ptr<Node> parent;
    std::shared_ptr<Values> values;
};

// Holds its Values in place, where Node reaches them through a shared pointer, so both ways of
// nesting one type are read. The member is registered as "inline", a keyword that C++ does not
// allow as its name.
class Leaf : public Node {
    RTTR_ENABLE(Node)
public:
    Values inline_;
    std::optional<Kind> kind;
};

} // namespace SerializerFuzz

// Runs during static initialization, so the types are known before the first input arrives.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace SerializerFuzz;
    Enum<Kind>("Fuzz.Kind", {{"None", Kind::None}, {"Cat", Kind::Cat}, {"Owner", Kind::Owner}});
    Class<Values>("Fuzz.Values")
        .Serializable()
        .Field("flag", &Values::flag)
        .Field("i8", &Values::i8)
        .Field("u16", &Values::u16)
        .Field("i64", &Values::i64)
        .Field("u64", &Values::u64)
        .Field("single", &Values::single)
        .Field("precise", &Values::precise)
        .Field("text", &Values::text)
        .Field("kind", &Values::kind)
        .Field("note", &Values::note)
        .Field("flags", &Values::flags)
        .Field("triple", &Values::triple)
        .Field("byName", &Values::byName)
        .Field("byId", &Values::byId)
        .Field("position", &Values::position)
        .Field("colour", &Values::colour);
    Class<Node>("Fuzz.Node")
        .Serializable()
        .Field("name", &Node::name)
        .Field("children", &Node::children)
        .Field("parent", &Node::parent)
        .Field("values", &Node::values);
    Class<Leaf>("Fuzz.Leaf").Serializable().Field("inline", &Leaf::inline_).Field("kind", &Leaf::kind);
}

// Each input is read twice from the same bytes, once as a graph behind a shared pointer and once
// as a plain value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace SerializerFuzz;
    const std::span<const std::uint8_t> bytes(data, size);
    Engine::GraphLimits limits;
    // 64 << 20 is 67,108,864; both reads below share this bound.
    limits.maxMemory = 64u << 20;
    try {
        auto root = Engine::ObjectGraph::Read<std::shared_ptr<Node>>(bytes, limits);
        // What was read must write again.
        (void)Engine::ObjectGraph::Write(root);
    } catch (const Engine::SerializationError&) {
    }
    // A try block of its own, so that input rejected as a Node graph is still tried as Values.
    try {
        (void)Engine::ObjectGraph::Read<Values>(bytes, limits);
    } catch (const Engine::SerializationError&) {
    }
    return 0;
}
