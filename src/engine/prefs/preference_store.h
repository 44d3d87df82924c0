#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The key-value preference store: 32-bit integers, 32-bit floats and strings under text
// keys. Reads and writes go to an in-memory table; Flush writes the changes since the
// last flush to a SQLite file in one transaction, so a crash or kill loses at most those
// changes and never damages what was flushed before. Main thread only.
class PreferenceStore {
public:
    // The path of a store that is never written to disk.
    static constexpr std::string_view InMemory = ":memory:";

    // Reads the file when it exists. An empty path or InMemory keeps the store in memory.
    // A file that is not a readable store is logged, moved aside as "<file>.damaged" and
    // the store starts empty.
    explicit PreferenceStore(std::filesystem::path file = std::filesystem::path(InMemory));
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or a value stored as another type, gives the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Replaces any value under the key, whatever its type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last flush. When the file cannot be written the failure
    // is logged, the changes are kept for the next flush and the result is false.
    bool Flush();

    const std::filesystem::path& file() const { return file_; }
    bool inMemory() const { return file_.empty() || file_ == InMemory; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Table = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;
    void Load();
    void ReadRow(sqlite3_stmt* row);
    // SQLITE_OK, or the failure's code with its text in `reason`.
    int Open(bool create, std::string& reason);
    void Close();
    bool WriteChanges(std::string& reason);

    std::filesystem::path file_;
    Table values_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> changed_; // set or deleted since the flush
    bool cleared_ = false;                                              // DeleteAll since the flush
    sqlite3* db_ = nullptr;
};

} // namespace Engine
