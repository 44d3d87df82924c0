/*
 * Writes an object of a registered class as a CBOR map, guided by a table of its serialized fields
 * that is made on first use and then kept. EncodeClass appends each field's ready-made key and its
 * value to the encoder's out buffer, then rearranges those bytes when declared order differs from
 * key order. Fields that hold classes lead back into EncodeClass, so marks works as a stack that a
 * call must leave as it found it. Shared objects become a number from ObjectId.
 */
#include "engine/reflection/graph_encoder.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>

namespace Engine::Reflection {

// The serialized fields of a class and its bases, in the order VisitMembers gives them
// (the order in which they are written, so that shared objects are numbered as before),
// with the permutation that puts their names in key order (the order in which they are
// stored, as a JSON object keeps its members).
struct SerializedFields {
    struct Field {
        const MemberInfo* member;
        std::vector<void* (*)(void*)> upcasts; // from the class to the declaring base
        std::vector<std::uint8_t> key;         // the name as CBOR text
    };
    std::vector<Field> fields;
    // Indices into fields: names declared as b, a, c give 1, 0, 2.
    std::vector<std::size_t> keyOrder;
    bool inKeyOrder = true;
    const MemberInfo* repeated = nullptr; // a name used twice
};

namespace {

template <class T>
void BigEndian(std::vector<std::uint8_t>& out, T value)
{
    for (int shift = 8 * (static_cast<int>(sizeof(T)) - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The smallest head of a major type and its argument.
void AppendHead(std::vector<std::uint8_t>& out, std::uint8_t major, std::uint64_t value)
{
    const auto type = static_cast<std::uint8_t>(major << 5);
    // Up to 23 the argument sits in the low five bits of the first byte; above that, those bits
    // tell how many bytes follow. Major 3 with 5 gives 65, major 4 with 300 gives 99 01 2C.
    if (value <= 0x17) {
        out.push_back(static_cast<std::uint8_t>(type | value));
    } else if (value <= std::numeric_limits<std::uint8_t>::max()) {
        out.push_back(type | 0x18);
        out.push_back(static_cast<std::uint8_t>(value));
    } else if (value <= std::numeric_limits<std::uint16_t>::max()) {
        out.push_back(type | 0x19);
        BigEndian(out, static_cast<std::uint16_t>(value));
    } else if (value <= std::numeric_limits<std::uint32_t>::max()) {
        out.push_back(type | 0x1A);
        BigEndian(out, static_cast<std::uint32_t>(value));
    } else {
        out.push_back(type | 0x1B);
        BigEndian(out, value);
    }
}

// Visits the bases before the class's own members, so inherited fields come first. upcasts is the
// path from the starting class to the current one; each field copies it, and the pop restores it
// for the next base. An unregistered base is skipped together with its own bases.
void Collect(const ClassInfo& info, std::vector<void* (*)(void*)>& upcasts, SerializedFields& table)
{
    for (const BaseLink& link : info.bases)
        if (const ClassInfo* base = FindClass(link.base)) {
            upcasts.push_back(link.upcast);
            Collect(*base, upcasts, table);
            upcasts.pop_back();
        }
    for (const MemberInfo& member : info.members)
        if (member.serialized)
            table.fields.push_back({&member, upcasts, {}});
}

std::unique_ptr<SerializedFields> MakeTable(const ClassInfo& info)
{
    auto table = std::make_unique<SerializedFields>();
    std::vector<void* (*)(void*)> upcasts;
    Collect(info, upcasts, *table);
    for (SerializedFields::Field& field : table->fields) {
        const std::string& name = field.member->name;
        AppendHead(field.key, 3, name.size());
        field.key.insert(field.key.end(), name.begin(), name.end());
    }
    table->keyOrder.resize(table->fields.size());
    for (std::size_t i = 0; i < table->fields.size(); ++i)
        table->keyOrder[i] = i;
    const auto name = [&](std::size_t i) -> const std::string& { return table->fields[i].member->name; };
    std::stable_sort(table->keyOrder.begin(), table->keyOrder.end(),
                     [&](std::size_t a, std::size_t b) { return name(a) < name(b); });
    for (std::size_t i = 0; i < table->keyOrder.size(); ++i) {
        table->inKeyOrder = table->inKeyOrder && table->keyOrder[i] == i;
        // Equal names are neighbours after the sort, so comparing pairs finds them; the larger
        // index is the later of the two in written order.
        if (i > 0 && name(table->keyOrder[i - 1]) == name(table->keyOrder[i]) && !table->repeated)
            table->repeated = table->fields[std::max(table->keyOrder[i - 1], table->keyOrder[i])].member;
    }
    return table;
}

const SerializedFields& TableOf(const ClassInfo& info)
{
    if (const SerializedFields* table = info.serializedFields.load(std::memory_order_acquire))
        return *table;
    // Tables live as long as the registry; they are made once per class.
    static std::mutex mutex;
    // Held by pointer so that references already handed out survive the vector's growth.
    static std::vector<std::unique_ptr<SerializedFields>> tables;
    std::lock_guard lock(mutex);
    // Checked again under the lock, since another thread may have made the table while this one
    // waited.
    if (const SerializedFields* table = info.serializedFields.load(std::memory_order_acquire))
        return *table;
    tables.push_back(MakeTable(info));
    // Pairs with the acquire loads, so a thread that sees the pointer also sees the finished
    // table.
    info.serializedFields.store(tables.back().get(), std::memory_order_release);
    return *tables.back();
}

// Each step may change the address, so the casts must run in the order Collect recorded them.
void* Declaring(const SerializedFields::Field& field, void* object)
{
    for (auto upcast : field.upcasts)
        object = upcast(object);
    return object;
}

} // namespace

void GraphEncoder::Head(std::uint8_t major, std::uint64_t value) { AppendHead(out, major, value); }

// The range test precedes the cast because converting a double outside float's range is undefined.
// 0.5 survives the round trip and takes five bytes; the double 0.1 does not and takes nine.
void GraphEncoder::Float(double value)
{
    if (std::isnan(value)) {
        Raw(std::array<std::uint8_t, 3>{0xF9, 0x7E, 0x00});
    } else if (std::isinf(value)) {
        Raw(std::array<std::uint8_t, 3>{0xF9, static_cast<std::uint8_t>(value > 0 ? 0x7C : 0xFC), 0x00});
    } else if (value >= std::numeric_limits<float>::lowest() && value <= std::numeric_limits<float>::max() &&
               static_cast<double>(static_cast<float>(value)) == value) {
        out.push_back(0xFA);
        BigEndian(out, std::bit_cast<std::uint32_t>(static_cast<float>(value)));
    } else {
        out.push_back(0xFB);
        BigEndian(out, std::bit_cast<std::uint64_t>(value));
    }
}

const ClassInfo* GraphEncoder::ClassOf(std::type_index id)
{
    // A miss is remembered as null too, so a class registered later stays unknown to this encoder.
    auto [it, added] = classes_.try_emplace(id, nullptr);
    if (added)
        it->second = FindClass(id);
    return it->second;
}

void EncodeClass(const ClassInfo& info, const void* object, GraphEncoder& encoder)
{
    if (!info.serializable)
        encoder.Fail("type '" + info.fullName + "' is not serializable");
    // The hook refreshes an object's own mirror fields before it is written; objects handed
    // to a writer are never defined const.
    void* mutableObject = const_cast<void*>(object);
    if (info.onSerializing)
        info.onSerializing(mutableObject);
    const SerializedFields& table = TableOf(info);
    if (table.repeated) {
        PathScope scope(encoder.path, std::string_view(table.repeated->name));
        encoder.Fail("the field name is used twice in '" + info.fullName + "'");
    }
    encoder.Head(5, table.fields.size());
    const std::size_t start = encoder.out.size();
    const std::size_t firstMark = encoder.marks.size();
    for (const SerializedFields::Field& field : table.fields) {
        PathScope scope(encoder.path, std::string_view(field.member->name));
        encoder.Raw(field.key);
        field.member->access->Encode(Declaring(field, mutableObject), encoder);
        // Pushed after the value, when nested classes have dropped their own marks, so this
        // class's end offsets lie side by side from firstMark.
        if (!table.inKeyOrder)
            encoder.marks.push_back(encoder.out.size());
    }
    if (table.inKeyOrder)
        return;
    // Written in declared order, stored in key order: move each field's bytes into place.
    std::vector<std::uint8_t>& scratch = encoder.scratch;
    const std::size_t scratchStart = scratch.size();
    // Copied out first, because moving bytes within out would overwrite fields not yet placed.
    scratch.insert(scratch.end(), encoder.out.begin() + static_cast<std::ptrdiff_t>(start), encoder.out.end());
    auto to = encoder.out.begin() + static_cast<std::ptrdiff_t>(start);
    for (const std::size_t i : table.keyOrder) {
        // A field starts where the one written before it ended. If b, a, c take 3, 5 and 4 bytes,
        // the marks less start are 3, 8, 12, and the ranges copied are 3 to 8, 0 to 3, 8 to 12.
        const std::size_t from = (i == 0 ? start : encoder.marks[firstMark + i - 1]) - start;
        const std::size_t end = encoder.marks[firstMark + i] - start;
        to = std::copy(scratch.begin() + static_cast<std::ptrdiff_t>(scratchStart + from),
                       scratch.begin() + static_cast<std::ptrdiff_t>(scratchStart + end), to);
    }
    scratch.resize(scratchStart);
    // Keeps the marks of an enclosing class, which lie below firstMark.
    encoder.marks.resize(firstMark);
}

namespace detail {

// Writes just the number, not the object's fields, so shared pointers that form a cycle do not
// recurse here.
void EncodeSharedObject(const void* mostDerived, std::type_index dynamicType, const ClassInfo* known, bool owning,
                        GraphEncoder& encoder)
{
    const ClassInfo* info = known ? known : encoder.ClassOf(dynamicType);
    if (!info)
        encoder.Fail("type '" + TypeDisplayName(dynamicType) + "' is not registered");
    encoder.Unsigned(encoder.ObjectId(mostDerived, *info, owning));
}

} // namespace detail

} // namespace Engine::Reflection
