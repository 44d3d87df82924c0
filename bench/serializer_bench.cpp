// Writes and reads an object graph: a hotel of 100 or 1,000 rooms with 19 items each (about
// 2,000 or 20,000 objects), every item referring back to its room and sharing a catalogue
// entry. The floor it is measured against is nlohmann's own CBOR encoding of the same
// document, made from a tree built beforehand.
#include "engine/reflection/registration.h"
#include "engine/serialization/object_graph.h"
#include "foundation/serialization/custom_serializer.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SerializerBench {

// Held by value in Item, so each item carries its own five ints and no two items share a Needs
// object.
struct Needs {
    int wellBeing = 100, hygiene = 100, fun = 100, health = 100, energy = 100;
};

// Item and Room refer to each other, so Room has to be declared before Item can name it in a
// pointer.
struct Room;

struct Item {
    std::string id;
    int level = 0;
    float boost = 0;
    Needs needs;
    std::vector<int> history;
    // Weak because the room already owns its items through shared_ptr. A shared_ptr here would
    // close a cycle, and no hotel built or read back would ever be freed.
    std::weak_ptr<Room> room;
    std::shared_ptr<Item> catalogueEntry;
};

struct Room {
    std::string name;
    double dirt = 0;
    std::vector<std::shared_ptr<Item>> items;
};

struct Hotel {
    std::string owner;
    std::map<std::string, int> counters;
    std::vector<std::shared_ptr<Room>> rooms;
};

// Builds the same graph for a given room count, so the benchmarks can be compared with each other.
// With 100 rooms that is 1 hotel, 100 rooms, 1,900 items and 1 catalogue item: 2,002 objects.
std::shared_ptr<Hotel> MakeHotel(int rooms = 100)
{
    auto hotel = std::make_shared<Hotel>();
    hotel->owner = "Mewsly";
    for (int i = 0; i < 20; ++i)
        hotel->counters["counter" + std::to_string(i)] = i;
    // Belongs to no room's list, so its own room and catalogueEntry stay empty. After the return
    // only the first item of each room keeps it alive.
    auto catalogue = std::make_shared<Item>();
    catalogue->id = "catalogue";
    for (int r = 0; r < rooms; ++r) {
        auto room = std::make_shared<Room>();
        room->name = "Room " + std::to_string(r);
        room->dirt = r * 0.5;
        for (int i = 0; i < 19; ++i) {
            auto item = std::make_shared<Item>();
            item->id = "item-" + std::to_string(r) + "-" + std::to_string(i);
            item->level = i;
            item->boost = i * 0.25f;
            item->history = {r, i, r * i};
            item->room = room;
            // The first item points at the hotel-wide catalogue, the others at their room's first
            // item: in room 2, item-2-0 refers to the catalogue and item-2-1 to item-2-18 refer to
            // item-2-0. The test on i also keeps front() from being called on an empty list, since
            // the item is only pushed afterwards.
            item->catalogueEntry = i == 0 ? catalogue : room->items.front();
            room->items.push_back(item);
        }
        hotel->rooms.push_back(room);
    }
    return hotel;
}

} // namespace SerializerBench

// Runs during static initialisation, so the four types are registered before main starts a
// benchmark.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace SerializerBench;
    Class<Needs>("SerializerBench.Needs")
        .Serializable()
        .Field("wellBeing", &Needs::wellBeing)
        .Field("hygiene", &Needs::hygiene)
        .Field("fun", &Needs::fun)
        .Field("health", &Needs::health)
        .Field("energy", &Needs::energy);
    Class<Item>("SerializerBench.Item")
        .Serializable()
        .Field("id", &Item::id)
        .Field("level", &Item::level)
        .Field("boost", &Item::boost)
        .Field("needs", &Item::needs)
        .Field("history", &Item::history)
        .Field("room", &Item::room)
        .Field("catalogueEntry", &Item::catalogueEntry);
    Class<Room>("SerializerBench.Room")
        .Serializable()
        .Field("name", &Room::name)
        .Field("dirt", &Room::dirt)
        .Field("items", &Room::items);
    Class<Hotel>("SerializerBench.Hotel")
        .Serializable()
        .Field("owner", &Hotel::owner)
        .Field("counters", &Hotel::counters)
        .Field("rooms", &Hotel::rooms);
}

namespace {

using namespace SerializerBench;

// The argument is the room count. The hotel is built once outside the timed loop, while freeing
// each result falls inside it.
void BM_GraphWrite(benchmark::State& state)
{
    const auto hotel = MakeHotel(static_cast<int>(state.range(0)));
    // Outlives the loop because the bytes die with each iteration. The graph never changes, so the
    // last size stands for every pass in the throughput figure.
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = Engine::ObjectGraph::Write(hotel);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_GraphWrite)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The floor for writing: the same document as a ready nlohmann tree, encoded as CBOR.
void BM_RawCborEncode(benchmark::State& state)
{
    // Writing the graph and parsing it into a tree both happen before timing starts, leaving only
    // the encoding in the loop.
    const nlohmann::json tree = nlohmann::json::from_cbor(Engine::ObjectGraph::Write(MakeHotel(static_cast<int>(state.range(0)))));
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = nlohmann::json::to_cbor(tree);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_RawCborEncode)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Encodes once, then rebuilds the graph on each pass. The result goes out of scope inside the
// loop, so tearing it down is timed too.
void BM_GraphRead(benchmark::State& state)
{
    const auto bytes = Engine::ObjectGraph::Write(MakeHotel(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto hotel = Engine::ObjectGraph::Read<std::shared_ptr<Hotel>>(bytes);
        benchmark::DoNotOptimize(hotel);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_GraphRead)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Times both directions as one figure on the default 100 rooms, so it compares with the 100-room
// write and read taken together.
void BM_Base64RoundTrip(benchmark::State& state)
{
    const auto hotel = MakeHotel();
    for (auto _ : state) {
        auto text = Qor::CustomSerializer::SerializeToString(hotel);
        auto copy = Qor::CustomSerializer::DeserializeFromString<std::shared_ptr<Hotel>>(*text);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_Base64RoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
