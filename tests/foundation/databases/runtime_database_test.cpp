/*
 * Exercises a container of shared records keyed by GUID, using a small record with one integer as
 * payload. The tests put records in through Add, then look them up by GUID, by predicate or by
 * iteration. Records are held by shared pointer, so a copied container refers to the same objects
 * while keeping its own membership. The last test sends a container through text and back, which
 * depends on the registration at the end.
 */
#include "engine/core/log.h"
#include "engine/reflection/registration.h"
#include "foundation/databases/runtime_database.h"
#include "foundation/serialization/custom_serializer.h"
#include "foundation/serialization/serialized_unique.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace RuntimeDatabaseTest {

class Guest : public Qor::SerializedUnique {
    // Naming the base here lets RTTR follow the inheritance from Guest to it.
    RTTR_ENABLE(Qor::SerializedUnique)
public:
    Guest() = default;
    explicit Guest(int nights) : nights(nights) {}
    int nights = 0;
};

using Guests = Qor::RuntimeDatabase<Guest>;

std::shared_ptr<Guest> MakeGuest(int nights) { return std::make_shared<Guest>(nights); }

TEST(RuntimeDatabase, StoresOneRecordPerGuidAndTreatsTheEmptyGuidAsUnknown)
{
    Guests guests;
    const auto tom = MakeGuest(3);
    EXPECT_TRUE(guests.Add(tom));
    EXPECT_FALSE(guests.Add(tom)) << "the same GUID twice";
    // A different object under tom's GUID, so the refusal must come from the GUID and not from the
    // pointer.
    auto twin = MakeGuest(9);
    twin->SetGuid(tom->Guid());
    EXPECT_FALSE(guests.Add(twin));
    EXPECT_EQ(guests.GetByGUID(tom->Guid())->nights, 3) << "the first record stays";

    // Capture starts after the duplicates, so the two warnings counted belong to the empty GUID
    // and the null pointer.
    Engine::LogCapture log;
    auto anonymous = MakeGuest(1);
    anonymous->SetGuid(Qor::SerializedUnique::InvalidGuid);
    EXPECT_FALSE(guests.Add(anonymous));
    EXPECT_FALSE(guests.Add(nullptr));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2);

    // Starts out non-null so that the failed lookup can be seen to reset it.
    std::shared_ptr<Guest> found = tom;
    EXPECT_FALSE(guests.TryGetByGUID(Qor::SerializedUnique::InvalidGuid, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(guests.TryGetByGUID("00000000-0000-4000-8000-000000000000", found));
    EXPECT_TRUE(guests.TryGetByGUID(tom->Guid(), found));
    EXPECT_EQ(found, tom);
    EXPECT_EQ(guests.Count(), 1);

    EXPECT_FALSE(guests.Remove(std::string("unknown")));
    EXPECT_TRUE(guests.Remove(*tom));
    EXPECT_TRUE(guests.IsEmpty());
}

TEST(RuntimeDatabase, QueriesAndCopiesShareTheRecords)
{
    Guests guests;
    for (int nights : {1, 4, 6})
        guests.Add(MakeGuest(nights));
    const auto longStay = [](const Guest& g) { return g.nights > 3; };
    EXPECT_EQ(guests.CountAll(longStay), 2);
    EXPECT_EQ(guests.FindAll(longStay).size(), 2u);
    EXPECT_EQ(guests.FindFirst([](const Guest& g) { return g.nights > 10; }), nullptr);
    EXPECT_EQ(guests.FindFirst([](const Guest& g) { return g.nights == 6; })->nights, 6);
    int total = 0;
    for (const auto& guest : guests)
        total += guest->nights;
    EXPECT_EQ(total, 11);

    Guests copy(guests);
    // No record had 100 nights before, so the count of 1 holds whichever record comes first.
    copy.ToArray().front()->nights = 100;
    EXPECT_EQ(guests.CountAll([](const Guest& g) { return g.nights == 100; }), 1) << "copies hold the same objects";
    copy.Clear();
    EXPECT_EQ(guests.Count(), 3);
}

TEST(RuntimeDatabase, ForEachVisitsEveryRecordPresentAtTheStartWhileTheyAreRemoved)
{
    Guests guests;
    for (int nights : {1, 2, 3})
        guests.Add(MakeGuest(nights));
    // A multiset leaves the visiting order open but would still show a record visited twice.
    std::multiset<int> visited;
    guests.ForEach([&](Guest& guest) {
        visited.insert(guest.nights);
        guests.Remove(guest);
        // The guest is read after its removal, and the test holds no other pointer to it, so
        // ForEach must keep it alive until the callback returns.
        if (guest.nights == 2)
            guests.Add(MakeGuest(7));
    });
    EXPECT_EQ(visited, (std::multiset<int>{1, 2, 3}));
    ASSERT_EQ(guests.Count(), 1) << "a record added on the way is kept, not visited";
    EXPECT_EQ(guests.ToArray()[0]->nights, 7);
}

TEST(RuntimeDatabase, SurvivesTheObjectSerializer)
{
    Guests guests;
    const auto tom = MakeGuest(5);
    guests.Add(tom);
    const auto text = Qor::CustomSerializer::SerializeToString(guests);
    ASSERT_TRUE(text.has_value());
    const Guests back = Qor::CustomSerializer::DeserializeFromString<Guests>(*text);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.GetByGUID(tom->Guid())->nights, 5);
}

} // namespace RuntimeDatabaseTest

// Runs during static initialization, so both types are known to reflection before a test starts.
// The nights value of 5 survives the round trip through the field registered here.
RTTR_REGISTRATION
{
    using namespace RuntimeDatabaseTest;
    Engine::Reflection::Class<Guest>("RuntimeDatabaseTest.Guest").Serializable().Field("nights", &Guest::nights);
    Guests::Register("RuntimeDatabaseTest.Guests");
}
