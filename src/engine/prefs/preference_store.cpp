#include "engine/prefs/preference_store.h"

#include "engine/core/log.h"
#include "engine/crypto/md5.h"
#include "engine/device/atomic_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

// A file written before the checksums existed gains the column with its first flush
// (AddChecksums); its old rows keep a null checksum until they are written again.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL, checksum INTEGER)";
constexpr const char* AddChecksums = "ALTER TABLE prefs ADD COLUMN checksum INTEGER";

// The row's checksum: the first 8 bytes of the MD5 of its type, key and value. Keys may
// hold any byte, so the key's length goes in first.
std::int64_t Checksum(std::string_view key, const std::variant<std::int32_t, float, std::string>& value)
{
    std::string bytes;
    bytes += static_cast<char>('i' + value.index());
    const std::uint64_t keySize = key.size();
    bytes.append(reinterpret_cast<const char*>(&keySize), sizeof keySize);
    bytes.append(key);
    if (const auto* i = std::get_if<std::int32_t>(&value))
        bytes.append(reinterpret_cast<const char*>(i), sizeof *i);
    else if (const auto* f = std::get_if<float>(&value))
        bytes.append(reinterpret_cast<const char*>(f), sizeof *f);
    else
        bytes.append(std::get<std::string>(value));
    const Crypto::Md5Digest digest = Crypto::Md5(bytes);
    std::uint64_t sum = 0;
    for (int i = 0; i < 8; ++i)
        sum = (sum << 8) | digest[static_cast<std::size_t>(i)];
    return static_cast<std::int64_t>(sum);
}

// A prepared statement; parameters are bound, never spliced into the text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { status_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return status_ == SQLITE_OK || status_ == SQLITE_ROW || status_ == SQLITE_DONE; }
    int status() const { return status_; }
    sqlite3_stmt* get() const { return statement_; }

    void BindText(int index, std::string_view text)
    {
        if (ok())
            status_ = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // SQLITE_ROW while rows come, then SQLITE_DONE.
    int Step()
    {
        if (ok())
            status_ = sqlite3_step(statement_);
        return status_;
    }
    // Runs it once and makes it ready to run again with new parameters.
    bool Run()
    {
        Step();
        const bool done = status_ == SQLITE_DONE;
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        if (done)
            status_ = SQLITE_OK;
        return done;
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int status_ = SQLITE_OK;
};

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool IsDamaged(int status)
{
    const int primary = status & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsLocked(int status)
{
    const int primary = status & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix)
{
    path += suffix;
    return path;
}

// The files SQLite keeps beside a database: the rollback journal, the write-ahead log and
// the log's index. Each belongs to its database file and is never paired with another.
constexpr std::string_view Companions[] = {"-journal", "-wal", "-shm"};

void RemoveCompanions(const std::filesystem::path& file)
{
    std::error_code error;
    for (const std::string_view suffix : Companions)
        std::filesystem::remove(WithSuffix(file, suffix), error);
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, int busyTimeoutMs)
    : file_(std::move(file)), busyTimeoutMs_(busyTimeoutMs)
{
    if (!inMemory())
        Load();
}

PreferenceStore::~PreferenceStore() { Close(); }

template <class T>
const T* PreferenceStore::Find(std::string_view key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::Set(std::string_view key, Value value)
{
    if (const auto found = values_.find(key); found != values_.end())
        found->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
    changed_.emplace(key);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<std::string> PreferenceStore::KeysWithPrefix(std::string_view prefix) const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_)
        if (std::string_view(key).starts_with(prefix))
            keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
        changed_.emplace(key);
    }
}

void PreferenceStore::DeleteAll()
{
    values_.clear();
    changed_.clear();
    cleared_ = true;
}

bool PreferenceStore::Flush()
{
    if (locked_)
        return false;
    if (changed_.empty() && !cleared_ && !rebuildPending_)
        return true;
    if (inMemory()) {
        changed_.clear();
        cleared_ = false;
        return true;
    }
    std::string reason;
    const bool written = rebuildPending_ ? Rebuild(reason)
                                         : Open(file_, true, reason) == SQLITE_OK && UseWriteAheadLog(reason) &&
                                               WriteChanges(reason);
    if (!written) {
        Log::Error("PlayerPrefs: cannot write '" + file_.string() + "': " + reason +
                   "; the changes are kept for the next save");
        return false;
    }
    changed_.clear();
    cleared_ = false;
    return true;
}

bool PreferenceStore::UseWriteAheadLog(std::string& reason)
{
    if (writeAheadLog_)
        return true;
    // Once set, the mode is kept in the file itself. A process killed mid-flush leaves the
    // log, whose whole transactions the next open applies and whose torn tail it ignores.
    Statement mode(db_, "PRAGMA journal_mode=WAL");
    const auto* text = mode.Step() == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0)) : nullptr;
    writeAheadLog_ = text && std::string_view(text) == "wal";
    if (!writeAheadLog_)
        reason = mode.ok() ? "the file cannot use a write-ahead log" : sqlite3_errmsg(db_);
    return writeAheadLog_;
}

bool PreferenceStore::Checkpoint()
{
    if (locked_ || !db_)
        return true;
    // Copies every logged transaction into the file and empties the log.
    if (Execute(db_, "PRAGMA wal_checkpoint(TRUNCATE)"))
        return true;
    Log::Warning("PlayerPrefs: cannot move the write-ahead log of '" + file_.string() +
                 "' into the file: " + sqlite3_errmsg(db_) + "; the next start applies it");
    return false;
}

bool PreferenceStore::WriteChanges(std::string& reason)
{
    if (!Execute(db_, "BEGIN IMMEDIATE")) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    bool ok = hasChecksums_ || Execute(db_, AddChecksums);
    hasChecksums_ = hasChecksums_ || ok;
    ok = ok && (!cleared_ || Execute(db_, "DELETE FROM prefs"));
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, value, checksum) VALUES (?1, ?2, ?3)");
    Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert.ok() && erase.ok();
    for (auto it = changed_.begin(); ok && it != changed_.end(); ++it) {
        const auto found = values_.find(*it);
        if (found == values_.end()) {
            erase.BindText(1, *it);
            ok = erase.Run();
            continue;
        }
        upsert.BindText(1, *it);
        sqlite3_stmt* s = upsert.get();
        if (const auto* i = std::get_if<std::int32_t>(&found->second))
            sqlite3_bind_int(s, 2, *i);
        else if (const auto* f = std::get_if<float>(&found->second))
            sqlite3_bind_double(s, 2, *f);
        else
            upsert.BindText(2, std::get<std::string>(found->second));
        sqlite3_bind_int64(s, 3, Checksum(found->first, found->second));
        ok = upsert.Run();
    }
    if (ok && Execute(db_, "COMMIT"))
        return true;
    reason = sqlite3_errmsg(db_);
    Execute(db_, "ROLLBACK");
    // A column added in the failed transaction is gone again.
    hasChecksums_ = Statement(db_, "SELECT checksum FROM prefs LIMIT 0").ok();
    return false;
}

void PreferenceStore::Load()
{
    std::error_code error;
    if (!std::filesystem::exists(file_, error))
        return;
    std::string reason;
    int status = Open(file_, false, reason);
    std::unordered_set<std::string> damaged; // keys of rows that fail their checksum
    bool structureDamaged = false;
    if (status == SQLITE_OK) {
        // The quick check finds damage of the pages and the key index that a plain read
        // passes; the rows are still read, each checked by its checksum.
        Statement check(db_, "PRAGMA quick_check");
        std::string verdict;
        while (check.Step() == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            verdict += verdict.empty() ? "" : "; ";
            verdict += text ? text : "";
        }
        if (IsLocked(check.status())) {
            status = check.status();
        } else {
            structureDamaged = check.status() != SQLITE_DONE || verdict != "ok";
            if (structureDamaged)
                reason = check.status() != SQLITE_DONE ? sqlite3_errmsg(db_) : verdict;
            const int read = ReadRows("", damaged);
            if (IsLocked(read)) {
                status = read;
            } else if (read != SQLITE_DONE) {
                structureDamaged = true;
                reason = sqlite3_errmsg(db_);
            }
        }
    }
    if (IsLocked(status)) {
        values_.clear();
        Close();
        locked_ = true;
        Log::Error("PlayerPrefs: '" + file_.string() + "' is locked by another process (is a second copy of the "
                   "game running?); this run starts without the stored preferences and saves none of its changes");
        return;
    }
    if (status != SQLITE_OK && !IsDamaged(status)) {
        values_.clear();
        Close();
        Log::Error("PlayerPrefs: cannot read '" + file_.string() + "': " + reason + "; starting with no preferences");
        return;
    }
    if (status == SQLITE_OK && !structureDamaged && damaged.empty())
        return;

    // Damaged: read what can still be read, keep a copy, and rebuild the file from the
    // rows that read back right. Closing must not copy the log into the damaged file: the
    // copy kept aside is the file and its log as they were found.
    if (db_)
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Salvage(damaged);
    const int damagedRows = static_cast<int>(damaged.size());
    const std::filesystem::path aside = KeepAside();
    const std::string kept = aside.empty() ? "no copy could be kept" : "a copy is kept as '" + aside.string() + "'";
    const std::string what = status != SQLITE_OK || structureDamaged ? "is damaged (" + reason + ")" : "has damaged rows";
    Log::Error("PlayerPrefs: '" + file_.string() + "' " + what + "; " + kept + ", " + std::to_string(values_.size()) +
               " preferences are read, " + std::to_string(damagedRows) + " damaged rows read as absent");
    rebuildPending_ = true;
    if (std::string failure; !Rebuild(failure))
        Log::Error("PlayerPrefs: cannot rebuild '" + file_.string() + "': " + failure + "; the next save tries again");
}

int PreferenceStore::ReadRows(std::string_view order, std::unordered_set<std::string>& damaged)
{
    const std::string sql = std::string(hasChecksums_ ? "SELECT key, value, checksum FROM prefs"
                                                      : "SELECT key, value, NULL FROM prefs") +
                            std::string(order);
    Statement select(db_, sql.c_str());
    while (select.Step() == SQLITE_ROW)
        ReadRow(select.get(), damaged);
    return select.status();
}

void PreferenceStore::ReadRow(sqlite3_stmt* row, std::unordered_set<std::string>& damaged)
{
    const auto text = [row](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
    };
    std::string key = text(0);
    if (damaged.contains(key))
        return;
    std::optional<Value> value;
    switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER:
        if (const sqlite3_int64 number = sqlite3_column_int64(row, 1);
            number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            value = static_cast<std::int32_t>(number);
        break;
    case SQLITE_FLOAT:
        value = static_cast<float>(sqlite3_column_double(row, 1));
        break;
    case SQLITE_TEXT:
        value = text(1);
        break;
    default:
        break;
    }
    // A row without a checksum was written before they existed and reads as before.
    const bool hasChecksum = sqlite3_column_type(row, 2) != SQLITE_NULL;
    if (value && (!hasChecksum || sqlite3_column_int64(row, 2) == Checksum(key, *value))) {
        values_[std::move(key)] = std::move(*value);
        return;
    }
    if (!hasChecksum) {
        Log::Warning("PlayerPrefs: skipping the unreadable value of '" + key + "' in '" + file_.string() + "'");
        return;
    }
    Log::Error("PlayerPrefs: the stored value of '" + key + "' in '" + file_.string() +
               "' fails its checksum; it reads as absent");
    damaged.insert(std::move(key));
}

int PreferenceStore::Open(const std::filesystem::path& path, bool create, std::string& reason)
{
    if (db_)
        return SQLITE_OK;
    std::error_code error;
    if (create && path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int status = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (status == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, busyTimeoutMs_);
        // With the write-ahead log, "normal" syncs the log at each checkpoint rather than at
        // each commit: a power loss may lose the last flushes, never a part of one.
        if (Execute(db_, "PRAGMA synchronous=NORMAL") && Execute(db_, Schema)) {
            hasChecksums_ = Statement(db_, "SELECT checksum FROM prefs LIMIT 0").ok();
            return SQLITE_OK;
        }
        status = sqlite3_extended_errcode(db_);
    }
    reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    return status;
}

void PreferenceStore::Salvage(std::unordered_set<std::string>& damaged)
{
    Close();
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db_, busyTimeoutMs_);
        // Lets this read-only connection read past a page count or schema that no longer
        // matches the file, as after a truncation.
        Execute(db_, "PRAGMA writable_schema=ON");
        hasChecksums_ = Statement(db_, "SELECT checksum FROM prefs LIMIT 0").ok();
        // A scan stops at the first damaged page; the rows behind it are read from the
        // other end, up to the damage.
        ReadRows("", damaged);
        ReadRows(" ORDER BY rowid DESC", damaged);
    }
    Close();
}

std::filesystem::path PreferenceStore::KeepAside()
{
    std::error_code error;
    std::filesystem::path aside = WithSuffix(file_, ".damaged");
    for (int n = 1; std::filesystem::exists(aside, error); ++n)
        aside = WithSuffix(file_, ".damaged." + std::to_string(n));
    if (!std::filesystem::copy_file(file_, aside, error))
        return {};
    // A journal or log left by a crash belongs to the damaged file, not to the rebuilt one:
    // it goes with the copy, under the copy's name, so the copy opens as the file did.
    for (const std::string_view suffix : Companions) {
        const std::filesystem::path companion = WithSuffix(file_, suffix);
        if (std::filesystem::exists(companion, error))
            std::filesystem::rename(companion, WithSuffix(aside, suffix), error);
    }
    return aside;
}

bool PreferenceStore::Rebuild(std::string& reason)
{
    Close();
    const std::filesystem::path fresh = WithSuffix(file_, ".rebuild");
    std::error_code error;
    std::filesystem::remove(fresh, error);
    RemoveCompanions(fresh);
    // The new file is written with a rollback journal and a full sync, so that once closed
    // it is whole on disk and has no companion to carry over; its first flush under the
    // real name turns the write-ahead log on.
    bool ok = Open(fresh, true, reason) == SQLITE_OK && Execute(db_, "PRAGMA synchronous=FULL");
    if (ok) {
        // Every value is written, as after a DeleteAll.
        const bool wasCleared = std::exchange(cleared_, true);
        auto changed = std::exchange(changed_, {});
        for (const auto& [key, value] : values_)
            changed_.emplace(key);
        ok = WriteChanges(reason);
        changed_ = std::move(changed);
        cleared_ = wasCleared;
    }
    Close();
    if (ok) {
        // Atomic: a crash leaves either the damaged file (and its copy) or the new one. A
        // journal or log still beside the old file would be applied to the new one.
        RemoveCompanions(file_);
        std::filesystem::rename(fresh, file_, error);
        ok = !error;
        if (error)
            reason = error.message();
        else
            AtomicFile::SyncFolder(file_);
    }
    if (!ok) {
        std::filesystem::remove(fresh, error);
        RemoveCompanions(fresh);
        return false;
    }
    rebuildPending_ = false;
    changed_.clear();
    cleared_ = false;
    return true;
}

void PreferenceStore::Close()
{
    sqlite3_close(db_);
    db_ = nullptr;
    writeAheadLog_ = false;
}

} // namespace Engine
