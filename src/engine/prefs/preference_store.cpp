#include "engine/prefs/preference_store.h"

#include "engine/core/log.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

namespace Engine {
namespace {

constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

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

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file))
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
    if (changed_.empty() && !cleared_)
        return true;
    if (inMemory()) {
        changed_.clear();
        cleared_ = false;
        return true;
    }
    std::string reason;
    if (Open(true, reason) != SQLITE_OK || !WriteChanges(reason)) {
        Log::Error("PlayerPrefs: cannot write '" + file_.string() + "': " + reason +
                   "; the changes are kept for the next save");
        return false;
    }
    changed_.clear();
    cleared_ = false;
    return true;
}

bool PreferenceStore::WriteChanges(std::string& reason)
{
    if (!Execute(db_, "BEGIN IMMEDIATE")) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    bool ok = !cleared_ || Execute(db_, "DELETE FROM prefs");
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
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
        ok = upsert.Run();
    }
    if (ok && Execute(db_, "COMMIT"))
        return true;
    reason = sqlite3_errmsg(db_);
    Execute(db_, "ROLLBACK");
    return false;
}

void PreferenceStore::Load()
{
    std::error_code error;
    if (!std::filesystem::exists(file_, error))
        return;
    std::string reason;
    int status = Open(false, reason);
    if (status == SQLITE_OK) {
        Statement select(db_, "SELECT key, value FROM prefs");
        while (select.Step() == SQLITE_ROW)
            ReadRow(select.get());
        if (select.status() == SQLITE_DONE)
            return;
        status = select.status();
        reason = sqlite3_errmsg(db_);
    }
    values_.clear();
    Close();
    if (!IsDamaged(status)) {
        Log::Error("PlayerPrefs: cannot read '" + file_.string() + "': " + reason + "; starting with no preferences");
        return;
    }
    std::filesystem::path aside = file_;
    aside += ".damaged";
    std::filesystem::rename(file_, aside, error);
    Log::Error("PlayerPrefs: '" + file_.string() + "' is damaged (" + reason + "); it was moved to '" +
               aside.string() + "' and the preferences start empty");
}

void PreferenceStore::ReadRow(sqlite3_stmt* row)
{
    const auto text = [row](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
    };
    std::string key = text(0);
    switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER:
        if (const sqlite3_int64 value = sqlite3_column_int64(row, 1);
            value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
            values_[std::move(key)] = static_cast<std::int32_t>(value);
            return;
        }
        break;
    case SQLITE_FLOAT:
        values_[std::move(key)] = static_cast<float>(sqlite3_column_double(row, 1));
        return;
    case SQLITE_TEXT:
        values_[std::move(key)] = text(1);
        return;
    default:
        break;
    }
    Log::Warning("PlayerPrefs: skipping the unreadable value of '" + key + "' in '" + file_.string() + "'");
}

int PreferenceStore::Open(bool create, std::string& reason)
{
    if (db_)
        return SQLITE_OK;
    std::error_code error;
    if (create && file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), error);
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int status = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
    if (status == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        if (Execute(db_, Schema))
            return SQLITE_OK;
        status = sqlite3_extended_errcode(db_);
    }
    reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    return status;
}

void PreferenceStore::Close()
{
    sqlite3_close(db_);
    db_ = nullptr;
}

} // namespace Engine
