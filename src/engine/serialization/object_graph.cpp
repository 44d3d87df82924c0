/*
 * Writes a graph of objects as CBOR and reads it back, with the objects in a flat table and
 * references stored as indexes into it. GraphWriter numbers and queues an object at its first
 * reference, and Finish encodes the queue until it stops growing. For reading, ParseGraphDocument
 * builds a bounded JSON tree, Begin creates and fills the objects and returns the stored root, and
 * End runs the callbacks. Both directions record owning references in an OwnershipGraph and refuse
 * cycles.
 */
#include "engine/serialization/object_graph.h"

namespace Engine::detail {
namespace {

using Json = nlohmann::json;

// Builds the document while counting the nesting depth, so that deep data is refused
// before the recursive decoder can exhaust the stack.
class BoundedSax final : public nlohmann::json_sax<Json> {
public:
    // With false the tree builder does not throw on parse errors; they are reported through
    // parse_error below.
    BoundedSax(Json& result, int maxDepth) : dom_(result, false), maxDepth_(maxDepth) {}

    bool null() override { return dom_.null(); }
    bool boolean(bool value) override { return dom_.boolean(value); }
    bool number_integer(number_integer_t value) override { return dom_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return dom_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) override { return dom_.number_float(value, text); }
    bool string(string_t& value) override { return dom_.string(value); }
    bool binary(binary_t& value) override { return dom_.binary(value); }
    // Enter runs first, so a container past the limit stops the parse before the tree grows by it.
    bool start_object(std::size_t elements) override { return Enter() && dom_.start_object(elements); }
    bool key(string_t& value) override { return dom_.key(value); }
    bool end_object() override { return Leave() && dom_.end_object(); }
    bool start_array(std::size_t elements) override { return Enter() && dom_.start_array(elements); }
    bool end_array() override { return Leave() && dom_.end_array(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // The message is kept because the parse itself reports no more than false.
        error_ = error.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    bool Enter()
    {
        // The outermost container is level 1: with a limit of 2, [[1]] passes and [[[1]]] is
        // refused.
        if (++depth_ <= maxDepth_)
            return true;
        error_ = "the data is nested deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    bool Leave()
    {
        --depth_;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int maxDepth_;
    int depth_ = 0;
    std::string error_;
};

const Json& Member(const Json& document, const char* name)
{
    // Static, so that the reference returned stays valid. A missing member reads as null, which
    // fails the is_string and is_array checks in Begin.
    static const Json missing;
    auto it = document.find(name);
    return it == document.end() ? missing : *it;
}

} // namespace

Json ParseGraphDocument(std::span<const std::uint8_t> bytes, const GraphLimits& limits)
{
    // Checked before parsing, so oversized data costs no tree.
    if (bytes.size() > limits.maxBytes)
        throw SerializationError("the data has " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                                 std::to_string(limits.maxBytes));
    Json document;
    BoundedSax sax(document, limits.maxDepth);
    bool parsed = false;
    try {
        // The final true asks for strict parsing: bytes left over after the first value make it
        // fail.
        parsed = Json::sax_parse(bytes.begin(), bytes.end(), &sax, Json::input_format_t::cbor, true);
    } catch (const nlohmann::json::exception& error) { // a container longer than memory can be
        throw SerializationError(std::string("damaged data: ") + error.what());
    }
    if (!parsed)
        throw SerializationError("damaged data: " + (sax.Error().empty() ? std::string("not CBOR") : sax.Error()));
    if (!document.is_object())
        throw SerializationError("damaged data: not an object graph");
    return document;
}

void OwnershipGraph::Add(std::size_t owner, std::size_t owned)
{
    // The list reaches only as far as the highest owner, so an object that owns nothing may have
    // no slot; HasCycle allows for that.
    if (owned_.size() <= owner)
        owned_.resize(owner + 1);
    owned_[owner].push_back(owned);
}

// A depth-first search with its own stack, so a long chain of owners cannot exhaust the call
// stack. Open objects are on the current path, and an edge to one closes a cycle: 0 to 1 and 1 to
// 0 is found at the second edge. Done objects led to no cycle and are skipped, so two owners
// sharing one object are fine.
bool OwnershipGraph::HasCycle() const
{
    enum : std::uint8_t { Unseen, Open, Done };
    std::vector<std::uint8_t> state(owned_.size(), Unseen);
    std::vector<std::pair<std::size_t, std::size_t>> stack; // object, next edge
    for (std::size_t start = 0; start < owned_.size(); ++start) {
        if (state[start] != Unseen)
            continue;
        state[start] = Open;
        stack.push_back({start, 0});
        while (!stack.empty()) {
            auto& [object, edge] = stack.back();
            if (edge == owned_[object].size()) {
                state[object] = Done;
                stack.pop_back();
                continue;
            }
            // The edge is advanced before going deeper, so the search resumes at the next one. The
            // push below may move the stack's elements, after which object and edge must not be
            // used.
            const std::size_t next = owned_[object][edge++];
            if (next >= owned_.size() || state[next] == Done)
                continue;
            if (state[next] == Open)
                return true;
            state[next] = Open;
            stack.push_back({next, 0});
        }
    }
    return false;
}

// --- writing

void GraphWriter::Fail(std::string_view problem)
{
    const std::string where = path.Text();
    throw SerializationError(where.empty() ? std::string(problem) : where + ": " + std::string(problem));
}

// Returns the object's index in the table; the same address gets the same index. Only the address
// and the class are queued, so the object has to stay alive and in place until Finish has encoded
// it.
std::uint64_t GraphWriter::ObjectId(const void* object, const Reflection::ClassInfo& info, bool owning)
{
    if (!info.serializable)
        Fail("type '" + info.fullName + "' is not serializable");
    auto [it, added] = ids_.try_emplace(object, objects_.size());
    if (added)
        objects_.push_back({object, &info});
    // Without a current object there is no index to record as the owner.
    if (owning && current_ != NoObject)
        owns_.Add(current_, it->second);
    return it->second;
}

std::vector<std::uint8_t> GraphWriter::Finish(const std::string& rootType)
{
    // The stored form is {"objects", "root", "rootType", "types"}: the keys of a JSON object
    // in order. The objects come first, though the root has been written already and they
    // are only known once written, so each part is made on its own and joined at the end.
    std::vector<std::uint8_t> root = std::exchange(out, {});
    out.reserve(root.size() * 2);
    std::vector<const Reflection::ClassInfo*> types;
    std::unordered_map<const Reflection::ClassInfo*, std::size_t> typeIndex;
    // Writing an object may queue more, so the list grows while it is walked.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // Copied, because encoding the object may add to objects_ and move its elements.
        const Pending pending = objects_[i];
        auto [it, added] = typeIndex.try_emplace(pending.info, types.size());
        if (added)
            types.push_back(pending.info);
        Reflection::PathScope scope(path, std::string_view(pending.info->fullName));
        current_ = i;
        // Major type 4 is a CBOR array, so an entry is the pair of type index and body that Begin
        // expects.
        Head(4, 2);
        Unsigned(it->second);
        Reflection::EncodeClass(*pending.info, pending.object, *this);
    }
    current_ = NoObject;
    // The ownership edges are complete only now, after the last queued object has been encoded.
    if (owns_.HasCycle())
        Fail("shared objects own each other in a cycle; a back reference is a std::weak_ptr");
    const std::vector<std::uint8_t> objects = std::exchange(out, {});
    out.reserve(objects.size() + root.size() + 64 * (types.size() + 1));
    // Major type 5 is a CBOR map, here of four pairs. CBOR puts a container's count ahead of its
    // content, so the object total must be settled before this point.
    Head(5, 4);
    Text("objects");
    Head(4, objects_.size());
    Raw(objects);
    Text("root");
    Raw(root);
    Text("rootType");
    Text(rootType);
    Text("types");
    Head(4, types.size());
    for (const Reflection::ClassInfo* type : types)
        Text(type->fullName);
    return std::exchange(out, {});
}

// --- reading

GraphReader::GraphReader(const Json& document, const GraphLimits& limits, const TypeBinder& binder)
    : document_(document), limits_(limits), binder_(binder)
{
}

// Throws every time; the bool lets callers write return Fail(...).
bool GraphReader::Fail(std::string_view problem)
{
    const std::string where = path.Text();
    throw SerializationError(where.empty() ? std::string(problem) : where + ": " + std::string(problem));
}

void GraphReader::Charge(std::size_t bytes)
{
    // Subtracting avoids the overflow that memory_ + bytes could have. With a limit of 100 and 60
    // in use, 40 more pass and 41 do not.
    if (bytes > limits_.maxMemory - memory_)
        Fail("the data would take more than " + std::to_string(limits_.maxMemory) + " bytes");
    memory_ += bytes;
}

// Only notes the object. Its callback waits for End, so that it does not run while other objects
// are still being filled.
void GraphReader::Completed(void* object, const Reflection::ClassInfo& info)
{
    completed_.emplace_back(object, &info);
}

bool GraphReader::ReadObject(const Json& id, bool owning, std::shared_ptr<void>& object,
                             const Reflection::ClassInfo*& info)
{
    // The type test comes first: negative numbers and other kinds of value are refused before
    // anything is converted.
    if (!id.is_number_unsigned() || id.get<std::uint64_t>() >= objects_.size())
        return Fail("damaged data: bad object reference " + Reflection::DescribeJson(id));
    if (owning && current_ != NoObject)
        owns_.Add(current_, id.get<std::size_t>());
    // The object may not have its own fields yet when it is handed out, so the caller should store
    // the pointer and not look inside.
    const Entry& entry = objects_[id.get<std::size_t>()];
    object = entry.object;
    info = entry.info;
    return true;
}

const Json& GraphReader::Begin(const std::string& rootType)
{
    const Json& storedRoot = Member(document_, "rootType");
    if (!storedRoot.is_string())
        Fail("damaged data: no root type");
    if (storedRoot.get_ref<const std::string&>() != rootType)
        Fail("the root is a '" + storedRoot.get<std::string>() + "', not a '" + rootType + "'");

    const Json& types = Member(document_, "types");
    const Json& objects = Member(document_, "objects");
    if (!types.is_array() || !objects.is_array())
        Fail("damaged data: no type or object table");
    // The count is checked before the first object is created.
    if (objects.size() > limits_.maxObjects)
        Fail("the data holds more than " + std::to_string(limits_.maxObjects) + " objects");

    std::vector<const Reflection::ClassInfo*> classes;
    for (const Json& name : types) {
        if (!name.is_string())
            Fail("damaged data: a type name is no string");
        const std::string& stored = name.get_ref<const std::string&>();
        const Reflection::ClassInfo* info = nullptr;
        // When a binder is set it alone decides; a name it turns down is not looked up among the
        // registered classes.
        if (!binder_)
            info = Reflection::FindClassByName(stored);
        else if (const rttr::type bound = binder_(stored); bound.is_valid())
            info = Reflection::FindClass(bound);
        // A class also needs a create function, since the loop below calls it without a further
        // check.
        if (!info || !info->serializable || !info->create)
            Fail("unknown type '" + name.get<std::string>() + "'");
        classes.push_back(info);
    }

    // Every object exists before any field is read, so references in any direction,
    // cycles included, resolve without recursion.
    objects_.reserve(objects.size());
    for (const Json& entry : objects) {
        // The order matters: the entry's shape is known before its parts are indexed, and its type
        // index is known to be unsigned before it is converted.
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_unsigned() ||
            entry[0].get<std::uint64_t>() >= classes.size())
            Fail("damaged data: bad object entry");
        const Reflection::ClassInfo* info = classes[entry[0].get<std::size_t>()];
        // Charged before creation, so the limit stops the read before the memory is taken.
        Charge(info->size);
        objects_.push_back({info->create(), info});
    }
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        Reflection::PathScope scope(path, std::string_view(objects_[i].info->fullName));
        // Tells ReadObject which object owns the references met while these fields are read.
        current_ = i;
        Reflection::ReadClass(*objects_[i].info, objects_[i].object.get(), objects[i][1], *this);
    }
    current_ = NoObject;
    // Repeated on reading because the bytes need not come from GraphWriter. Objects that own each
    // other through shared pointers would never be freed.
    if (owns_.HasCycle())
        Fail("damaged data: shared objects own each other in a cycle");
    return Member(document_, "root");
}

void GraphReader::End()
{
    // Callbacks run in the order in which Completed was called, not in table order.
    for (const auto& [object, info] : completed_)
        info->onDeserialized(object);
}

void GraphReader::Abandon()
{
    // After a refused cycle the objects would keep each other alive, so dropping the table is not
    // enough. The list holds whatever was created so far, which also covers a failure halfway
    // through Begin.
    for (const Entry& entry : objects_)
        Reflection::ZeroClass(*entry.info, entry.object.get());
}

} // namespace Engine::detail
