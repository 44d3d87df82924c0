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
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The key-value preference store: 32-bit integers, 32-bit floats and strings under text
// keys. Reads and writes go to an in-memory table; Flush writes the changes since the
// last flush to a SQLite file in one transaction, so a crash or kill loses at most those
// changes and never damages what was flushed before. Main thread only.
//
// The file keeps a write-ahead log ("<file>-wal", indexed by "<file>-shm") and syncs it
// only when the log is copied into the file, so a flush costs no wait for the disk. A
// process killed at any instant loses nothing it flushed; a power loss may lose the last
// flushes, never a part of one. Checkpoint, run in the quit sequence, empties the log.
//
// Each stored row carries a checksum of its key, type and value. Damage is found on
// load (SQLite's quick check of the file, then each row's checksum): a copy of the
// damaged file is kept aside as "<file>.damaged" (".damaged.1", ... when that exists),
// rows that fail are logged and read as absent, and the file is rebuilt from every row
// that still reads back right, so the store keeps working. Rows written before the
// checksums existed have none and read as before. The file's log and journal go aside
// with the copy.
class PreferenceStore {
public:
    // The path of a store that is never written to disk.
    static constexpr std::string_view InMemory = ":memory:";
    // How long a load or flush waits for another process's lock on the file.
    static constexpr int DefaultBusyTimeoutMs = 2000;

    // Reads the file when it exists. An empty path or InMemory keeps the store in memory.
    // A file that another process keeps locked past the busy timeout is not read and
    // never written by this store: it runs on without flushing, with one log line.
    explicit PreferenceStore(std::filesystem::path file = std::filesystem::path(InMemory),
                             int busyTimeoutMs = DefaultBusyTimeoutMs);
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
    // Every key that begins with the prefix, in ascending order.
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last flush. When the file cannot be written the failure
    // is logged, the changes are kept for the next flush and the result is false. A store
    // whose file was locked at load writes nothing and answers false.
    bool Flush();
    // Copies the write-ahead log into the file and empties it; false, with a warning, when
    // another process keeps it from doing so (the log is then applied at the next open).
    bool Checkpoint();

    const std::filesystem::path& file() const { return file_; }
    bool inMemory() const { return file_.empty() || file_ == InMemory; }
    // The file was locked by another process at load; nothing is flushed.
    bool locked() const { return locked_; }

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
    // Reads the rows in the order given (an SQL ORDER BY clause or nothing); SQLITE_DONE
    // when every row was read. The keys of rows that fail their checksum go to `damaged`.
    int ReadRows(std::string_view order, std::unordered_set<std::string>& damaged);
    void ReadRow(sqlite3_stmt* row, std::unordered_set<std::string>& damaged);
    // SQLITE_OK, or the failure's code with its text in `reason`.
    int Open(const std::filesystem::path& path, bool create, std::string& reason);
    void Close();
    // Turns the open file's write-ahead log on, once per connection.
    bool UseWriteAheadLog(std::string& reason);
    bool WriteChanges(std::string& reason);
    // Reads every row that can still be read from a damaged file.
    void Salvage(std::unordered_set<std::string>& damaged);
    // Keeps a copy of the damaged file aside; its path, or empty when it could not be made.
    std::filesystem::path KeepAside();
    // Replaces the file by a new one holding every value of the table.
    bool Rebuild(std::string& reason);

    std::filesystem::path file_;
    int busyTimeoutMs_;
    Table values_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> changed_; // set or deleted since the flush
    bool cleared_ = false;                                              // DeleteAll since the flush
    bool rebuildPending_ = false; // the file was damaged and is not yet rebuilt
    bool locked_ = false;         // another process held the file at load
    bool hasChecksums_ = true;    // the open file's table has the checksum column
    bool writeAheadLog_ = false;  // the open connection writes through the log
    sqlite3* db_ = nullptr;
};

} // namespace Engine
