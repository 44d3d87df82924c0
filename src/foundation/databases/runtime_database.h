/*
 * Keeps shared records in a map under the GUID text each had when it was added, and answers every
 * lookup from that map. The interface fixes the operations, and the template below it implements
 * them for record types that carry a GUID. Searches, counts and enumeration walk the map in key
 * order, not in the order of adding. Only ForEach works on a snapshot from ToArray; the predicate
 * methods walk the live map, so a predicate must not remove entries.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/reflection/registration.h"
#include "foundation/serialization/serialized_unique.h"

#include <rttr/rttr_enable.h>

#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Qor {

// An in-memory store of saved records keyed by their GUID text. The empty GUID is no
// identity: lookups treat it as unknown and Add refuses a record that has it.
template <class RecordType>
class IRuntimeDatabase {
    RTTR_ENABLE()
public:
    using Record = std::shared_ptr<RecordType>;
    using Predicate = std::function<bool(const RecordType& record)>;

    virtual ~IRuntimeDatabase() = default;
    virtual std::vector<Record> ToArray() const = 0;
    virtual bool Add(Record record) = 0;
    virtual bool Remove(const RecordType& record) = 0;
    virtual bool Remove(const std::string& guid) = 0;
    virtual bool TryGetByGUID(const std::string& guid, Record& record) const = 0;
    virtual Record GetByGUID(const std::string& guid) const = 0;
    virtual int CountAll(const Predicate& predicate) const = 0;
    virtual void Clear() = 0;
    virtual Record FindFirst(const Predicate& predicate) const = 0;
    virtual std::vector<Record> FindAll(const Predicate& predicate) const = 0;
    virtual void FindAll(std::vector<Record>& list, const Predicate& predicate) const = 0;
};

// Copies share the record objects. Serializable once registered with Register.
template <class RecordType>
class RuntimeDatabase : public IRuntimeDatabase<RecordType> {
    RTTR_ENABLE(IRuntimeDatabase<RecordType>)
    static_assert(std::is_base_of_v<ISerializedUnique, RecordType>, "records carry a GUID");

public:
    using typename IRuntimeDatabase<RecordType>::Record;
    using typename IRuntimeDatabase<RecordType>::Predicate;
    // May add or remove records: it runs over a copy of the store.
    using RecordDelegate = std::function<void(RecordType& record)>;

    static void Register(std::string_view fullName)
    {
        Engine::Reflection::Class<RuntimeDatabase>(fullName).Serializable().Field("records", &RuntimeDatabase::records);
    }

    int Count() const { return static_cast<int>(records.size()); }
    bool IsEmpty() const { return records.empty(); }

    std::vector<Record> ToArray() const override
    {
        std::vector<Record> all;
        all.reserve(records.size());
        for (const auto& [guid, record] : records)
            all.push_back(record);
        return all;
    }

    // A taken GUID keeps its first record: adding a second one returns false without a warning and
    // leaves the stored record as it was.
    bool Add(Record record) override
    {
        if (!record || record->Guid().empty()) {
            Engine::Log::Warning("RuntimeDatabase: a record without a GUID was not added");
            return false;
        }
        // Copied out so that the key does not depend on the record, which is moved into the map on
        // the next line.
        const std::string guid = record->Guid();
        return records.try_emplace(guid, std::move(record)).second;
    }
    // Matches by GUID, not by object: a different record with the same GUID removes the stored
    // one.
    bool Remove(const RecordType& record) override { return Remove(record.Guid()); }
    bool Remove(const std::string& guid) override { return records.erase(guid) > 0; }

    // On a miss the caller's record is overwritten with null, not left as it was.
    bool TryGetByGUID(const std::string& guid, Record& record) const override
    {
        record = GetByGUID(guid);
        return record != nullptr;
    }
    Record GetByGUID(const std::string& guid) const override
    {
        auto it = records.find(guid);
        return it == records.end() ? nullptr : it->second;
    }

    int CountAll(const Predicate& predicate) const override
    {
        int count = 0;
        for (const auto& [guid, record] : records)
            count += predicate(*record) ? 1 : 0;
        return count;
    }
    void Clear() override { records.clear(); }

    Record FindFirst(const Predicate& predicate) const override
    {
        // The smallest matching key wins: with "b" added before "a" and both matching, the record
        // under "a" is returned.
        for (const auto& [guid, record] : records)
            if (predicate(*record))
                return record;
        return nullptr;
    }
    std::vector<Record> FindAll(const Predicate& predicate) const override
    {
        std::vector<Record> list;
        FindAll(list, predicate);
        return list;
    }
    // Appends to the list without clearing it, so matches from several calls can be gathered in
    // one list.
    void FindAll(std::vector<Record>& list, const Predicate& predicate) const override
    {
        for (const auto& [guid, record] : records)
            if (predicate(*record))
                list.push_back(record);
    }

    void ForEach(const RecordDelegate& callback)
    {
        // The copied pointers keep each record alive for its callback. A record removed by an
        // earlier callback is still visited, and one added meanwhile is not.
        for (const Record& record : ToArray())
            callback(*record);
    }

    // Damaged data may hold empty entries; the store never does.
    void OnDeserialized()
    {
        // The searches and ForEach dereference records without a null check, so empty entries have
        // to go before any of them runs.
        std::erase_if(records, [](const auto& entry) { return entry.second == nullptr; });
    }

    // Enumeration walks the records.
    auto begin() const { return std::views::values(records).begin(); }
    // The view is a temporary, but its iterators wrap the map's own and stay usable after it is
    // gone.
    auto end() const { return std::views::values(records).end(); }

    std::map<std::string, Record> records;
};

} // namespace Qor
