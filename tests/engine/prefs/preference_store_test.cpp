/*
 * Checks the preference store from its rules in memory to the SQLite file behind it: typed reads,
 * deletes, damage, locks, the write-ahead log and a writer killed in mid-save. Changes stay in
 * memory until Flush() commits them, so the file tests write through one store, disturb or copy
 * its files, and open another store to see what survived. Log captures tell silent recovery from
 * reported damage. The last tests go through PlayerPrefs, for the flush at quit and the order in
 * which the store's path is chosen.
 */
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/preference_store.h"
#include "engine/core/random.h"
#include "engine/crypto/md5.h"
#include "support/engine_fixture.h"
#include "support/killed_child.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Engine::PreferenceStore;

// A folder of its own for each test, removed afterwards.
class PreferenceFileTest : public ::testing::Test {
protected:
    // Only names the folder; the store or the test creates it when needed. The random number keeps
    // two simultaneous runs of the same test apart.
    PreferenceFileTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("mewsly-prefs-" + std::to_string(std::random_device{}()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
    }
    ~PreferenceFileTest() override { std::filesystem::remove_all(folder_); }

    // The "nested" folder does not exist at first, so a store opened here has to create the
    // parents of its file.
    std::filesystem::path File() const { return folder_ / "nested" / "prefs.sqlite"; }

    // Appends to the whole name instead of replacing the extension: "prefs.sqlite" with "-wal"
    // becomes "prefs.sqlite-wal", the name SQLite gives its log.
    static std::filesystem::path Companion(std::filesystem::path file, const char* suffix)
    {
        file += suffix;
        return file;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string ReadBytes(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The file and its log as a crash leaves them: copied while the store still has them open.
    static void CopyAsCrashed(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
        // Closing the last connection normally folds the log into the file and deletes it, hence
        // the copy beforehand. The "-shm" index is left out, since SQLite rebuilds it from the
        // log.
        std::filesystem::copy_file(Companion(from, "-wal"), Companion(to, "-wal"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Asks through a connection of its own. WAL mode is recorded in the database file, so a new
    // connection sees what the store chose.
    static std::string JournalMode(const std::filesystem::path& file)
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_stmt* query = nullptr;
        std::string mode;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        // The column's text belongs to the statement, so it had to be copied into the string
        // before this call.
        sqlite3_finalize(query);
        sqlite3_close(db);
        return mode;
    }

    std::filesystem::path folder_;
    // Collects log lines from the start of the test; tests that need a fresh count open a second
    // capture.
    Engine::LogCapture log_;
};

TEST(PreferenceStoreTest, ReadsOfAMissingKeyOrAnotherTypeGiveTheDefault)
{
    PreferenceStore store;
    store.SetInt("int", 7);
    store.SetFloat("float", 1.5f);
    store.SetString("text", "cat");

    EXPECT_EQ(store.GetInt("int", -1), 7);
    EXPECT_EQ(store.GetFloat("float", -1), 1.5f);
    EXPECT_EQ(store.GetString("text", "none"), "cat");

    EXPECT_EQ(store.GetInt("missing", -1), -1);
    // Numbers are not converted between types: the stored 1.5 read as an int gives the default -1,
    // not 1.
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("int", -1), -1);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_TRUE(store.HasKey("float"));

    // A write of another type replaces the value.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetString("int"), "now text");
}

TEST(PreferenceStoreTest, KeysWithAPrefixComeInOrderAndFollowDeletes)
{
    PreferenceStore store;
    for (const char* key : {"copy.30", "copy.10", "copy", "cop", "other.copy.1", "copy.20"})
        store.SetString(key, "x");
    // Six keys go in and one comes out, leaving five for the last check. Of the two that match
    // "copy.", 30 was written before 10, so the order comes from sorting; "copy" lacks the dot and
    // "other.copy.1" has the text in the wrong place.
    store.DeleteKey("copy.20");

    EXPECT_EQ(store.KeysWithPrefix("copy."), (std::vector<std::string>{"copy.10", "copy.30"}));
    EXPECT_EQ(store.KeysWithPrefix("none").size(), 0u);
    EXPECT_EQ(store.KeysWithPrefix("").size(), 5u);
}

TEST_F(PreferenceFileTest, AFlushSurvivesAReopenAndLaterChangesDoNot)
{
    {
        PreferenceStore store(File());
        store.SetInt("coins", 1200);
        store.SetFloat("volume", 0.25f);
        // The quote and the SQL text must come back as plain data, and the two bytes C3 BC (a
        // UTF-8 "ü") unchanged.
        store.SetString("name", "Mi\xC3\xBC'; DROP TABLE prefs; --");
        store.SetString("gone", "soon");
        ASSERT_TRUE(store.Flush());
        // The key is already in the file, so the next flush has to remove a saved row as well as
        // overwrite one.
        store.DeleteKey("gone");
        store.SetInt("coins", 1300);
        ASSERT_TRUE(store.Flush());
        store.SetInt("coins", 9999); // never flushed: lost, as in a kill
        store.SetInt("unflushed", 1);
    }
    PreferenceStore reopened(File());
    EXPECT_EQ(reopened.GetInt("coins"), 1300);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("name"), "Mi\xC3\xBC'; DROP TABLE prefs; --");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_FALSE(reopened.HasKey("unflushed"));
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
}

TEST_F(PreferenceFileTest, DeleteAllThenFlushLeavesOnlyLaterWrites)
{
    {
        PreferenceStore store(File());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Flush());
        store.DeleteAll();
        // Set after DeleteAll() but flushed together with it: the flush must keep this order, or
        // "c" would vanish with the others.
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetInt("c"), 3);
}

TEST_F(PreferenceFileTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File()) << "this is not a database, just some text that is long enough to be a header";

    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "is damaged"));
    auto aside = File();
    aside += ".damaged";
    EXPECT_TRUE(std::filesystem::exists(aside));

    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Flush());
    // Reads through a second store while the first is still open, so the value comes from the
    // rebuilt file and not from memory.
    EXPECT_EQ(PreferenceStore(File()).GetInt("fresh"), 1);
}

TEST_F(PreferenceFileTest, AnUnwritableFileKeepsTheChangesForTheNextFlush)
{
    std::filesystem::create_directories(folder_);
    // The store's path is a folder, which SQLite cannot open as a file.
    const auto blocked = folder_ / "blocked";
    std::filesystem::create_directories(blocked);
    PreferenceStore store(blocked);
    store.SetInt("kept", 5);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "the changes are kept"));
    // A failed flush must not drop the pending change; it stays readable and can go out with a
    // later flush.
    EXPECT_EQ(store.GetInt("kept"), 5);
}

// A store of many rows spread over several pages, and ways to damage its file.
class DamagedPreferenceFileTest : public PreferenceFileTest {
public:
    // At 161 bytes a value, 200 rows come to 32200 bytes, at least eight pages of 4096, so damage
    // to one page leaves rows on others. The members are public because the damage cases reach
    // them through a reference to this class, which protected access would not allow from a test
    // derived from it.
    static constexpr int Rows = 200;
    // Starting at 1000 gives every number four digits, so no key or value is the beginning of
    // another and a search finds the intended row.
    static std::string Key(int i) { return "key-" + std::to_string(1000 + i); }
    static std::string Value(int i) { return "value-" + std::to_string(1000 + i) + "-" + std::string(150, 'v'); }

    // The store closes on return, which leaves the rows in the main file, where the damage cases
    // look for them.
    void WriteStore()
    {
        PreferenceStore store(File());
        for (int i = 0; i < Rows; ++i)
            store.SetString(Key(i), Value(i));
        store.SetInt("coins", 1234);
        store.SetFloat("volume", 0.75f);
        ASSERT_TRUE(store.Flush());
    }
    std::string Bytes() const
    {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void SetBytes(const std::string& bytes) const { std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes; }
    std::size_t Find(const std::string& text) const
    {
        const std::size_t at = Bytes().find(text);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_NE(at, std::string::npos) << text;
        return at;
    }
    // Every value the store holds is the one written; the number of rows it holds.
    static int CheckedRows(const PreferenceStore& store)
    {
        int present = 0;
        for (int i = 0; i < Rows; ++i) {
            if (!store.HasKey(Key(i)))
                continue;
            ++present;
            EXPECT_EQ(store.GetString(Key(i)), Value(i)) << Key(i) << " reads a wrong value";
        }
        // These two may be lost to the damage but must be right if present. They are not part of
        // the returned count, which covers the text rows alone.
        if (store.HasKey("coins")) {
            EXPECT_EQ(store.GetInt("coins"), 1234);
        }
        if (store.HasKey("volume")) {
            EXPECT_EQ(store.GetFloat("volume"), 0.75f);
        }
        return present;
    }
};

TEST_F(DamagedPreferenceFileTest, DamageIsFoundAndTheStoreKeepsWhatReadsBackRight)
{
    struct Case {
        const char* damage;
        std::function<void(DamagedPreferenceFileTest&)> apply;
        int minimumRows; // of Rows, that still read after the damage
        int maximumRows;
        const char* absentKey; // a key that must read as absent, or null
    };
    // The truncation is meant to end inside a page: a file of 40960 bytes keeps 24576 + 123, six
    // whole pages and a scrap. Without its header SQLite does not accept the file at all, so that
    // case must yield no rows.
    const Case cases[] = {
        {"truncation", [](auto& t) { const std::string b = t.Bytes(); t.SetBytes(b.substr(0, b.size() * 3 / 5 + 123)); },
         1, Rows - 1, nullptr},
        {"bytes in the header", [](auto& t) { std::string b = t.Bytes(); b.replace(0, 16, "not a database!!"); t.SetBytes(b); },
         0, 0, nullptr},
        {"bytes in a page",
         [](auto& t) {
             std::string b = t.Bytes();
             // Integer division rounds down to the start of the page: offset 10000 becomes 2 *
             // 4096 = 8192. Breaking that page loses the rows on it, key-1100 among them, while
             // other pages stay readable.
             const std::size_t page = t.Find(Value(100)) / 4096 * 4096;
             b.replace(page, 8, std::string(8, '\xFF')); // the page's b-tree header
             t.SetBytes(b);
         },
         1, Rows - 1, "key-1100"},
        {"a flipped bit",
         [](auto& t) {
             std::string b = t.Bytes();
             // "value-1042-" takes 11 bytes, so byte 20 is one of the v's and turns into a w.
             // SQLite still finds the file well formed; only the row's checksum can tell, and
             // exactly that row is dropped.
             b[t.Find(Value(42)) + 20] ^= 0x01;
             t.SetBytes(b);
         },
         Rows - 1, Rows - 1, "key-1042"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Removes the previous case's rebuilt file and its ".damaged" copy, which would otherwise
        // satisfy the check for this case's copy.
        std::filesystem::remove_all(folder_);
        WriteStore();
        c.apply(*this);

        int rows = 0;
        {
            // Must exist before the store, since the damage is reported while the store is being
            // constructed.
            Engine::LogCapture log;
            PreferenceStore store(File());
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, "PlayerPrefs: '" + File().string() + "'"))
                << "the damage is reported";
            rows = CheckedRows(store);
            EXPECT_GE(rows, c.minimumRows);
            EXPECT_LE(rows, c.maximumRows);
            if (c.absentKey) {
                EXPECT_FALSE(store.HasKey(c.absentKey));
            }
            auto aside = File();
            aside += ".damaged";
            EXPECT_TRUE(std::filesystem::exists(aside)) << "the damaged file is kept";

            store.SetInt("after", 1);
            EXPECT_TRUE(store.Flush()) << "the store keeps working";
        }
        Engine::LogCapture log;
        PreferenceStore reopened(File());
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "the rebuilt file is sound";
        // Compares with the count from the first opening: the rows rescued then must have been
        // written to the new file, not just held in memory.
        EXPECT_EQ(CheckedRows(reopened), rows) << "nothing readable was thrown away";
        EXPECT_EQ(reopened.GetInt("after"), 1);
    }
}

TEST_F(DamagedPreferenceFileTest, EachDamageKeepsItsOwnCopy)
{
    for (int round = 0; round < 2; ++round) {
        WriteStore();
        std::string b = Bytes();
        b.replace(0, 16, "not a database!!");
        SetBytes(b);
        // Opening is enough: the constructor finds the damage and moves the file aside, which lets
        // the next round write a new one.
        PreferenceStore store(File());
    }
    auto first = File();
    first += ".damaged";
    auto second = File();
    // The first name is taken by then, so the second copy gets a number instead of replacing the
    // first.
    second += ".damaged.1";
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
}

TEST_F(PreferenceFileTest, AFileWithoutChecksumsLoadsAndGainsThemWhenWritten)
{
    std::filesystem::create_directories(File().parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // Builds the table by hand without a checksum column. The value column has no declared type,
    // so SQLite keeps 1200 as an integer, 0.25 as a real and 'Tom' as text.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                           "INSERT INTO prefs VALUES ('coins', 1200), ('volume', 0.25), ('name', 'Tom');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        PreferenceStore store(File());
        EXPECT_EQ(store.GetInt("coins"), 1200);
        EXPECT_EQ(store.GetFloat("volume"), 0.25f);
        EXPECT_EQ(store.GetString("name"), "Tom");
        // The only row changed here, and so the only one the flush rewrites.
        store.SetInt("coins", 1300);
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore reopened(File());
    EXPECT_EQ(reopened.GetInt("coins"), 1300);
    EXPECT_EQ(reopened.GetString("name"), "Tom") << "an old row reads as before";
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);

    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // This would not even prepare if the flush had not added the checksum column.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, checksum IS NOT NULL FROM prefs ORDER BY key", -1, &query, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(query) == SQLITE_ROW)
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 0))) + "=" +
                       std::to_string(sqlite3_column_int(query, 1)));
    sqlite3_finalize(query);
    sqlite3_close(db);
    // Just the rewritten row has a checksum. The other two stay without one, which counts neither
    // as damage nor as worth a warning.
    EXPECT_EQ(rows, (std::vector<std::string>{"coins=1", "name=0", "volume=0"}));
}

TEST_F(PreferenceFileTest, AFileLockedByAnotherProcessIsNeitherReadNorOverwritten)
{
    {
        PreferenceStore store(File());
        store.SetInt("coins", 1200);
        ASSERT_TRUE(store.Flush());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // Readers of a file with a write-ahead log do not wait for its writer: only a process
    // that holds the whole file shuts this store out.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        PreferenceStore store(File(), 50);
        EXPECT_TRUE(store.locked());
        EXPECT_FALSE(store.HasKey("coins"));
        // The store could not read the file, so its view is empty; writing that view out would
        // wipe the saved coins. Both flushes must refuse, and the 1200 read at the end shows that
        // they did.
        store.DeleteAll();
        store.SetInt("coins", 5);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log_.Count(Engine::LogType::Error), 1) << "one clear line, not one per save";
        EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "is locked by another process"));
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode a commit keeps the lock, so it is this close that frees the file.
    sqlite3_close(other);
    PreferenceStore reopened(File());
    EXPECT_EQ(reopened.GetInt("coins"), 1200);
}

TEST_F(PreferenceFileTest, AFlushGoesThroughTheWriteAheadLog)
{
    PreferenceStore store(File());
    store.SetString("record", std::string(10000, 'r'));
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(JournalMode(File()), "wal");
    // Holds only while the store is open, because closing it would fold the log into the file.
    EXPECT_GT(std::filesystem::file_size(Companion(File(), "-wal")), 10000u) << "the value waits in the log";

    // Moves the log's pages into the main file and cuts the log to zero bytes.
    EXPECT_TRUE(store.Checkpoint());
    EXPECT_EQ(std::filesystem::file_size(Companion(File(), "-wal")), 0u);
    const auto alone = folder_ / "alone.sqlite";
    // Copies the main file without its log, so the copy can hold the record only if the checkpoint
    // put it there.
    std::filesystem::copy_file(File(), alone);
    EXPECT_EQ(PreferenceStore(alone).GetString("record"), std::string(10000, 'r')) << "the file holds it alone";
}

TEST_F(PreferenceFileTest, ADamagedFileTakesItsLogAsideAndTheRebuiltFileStartsWithoutIt)
{
    const auto crashed = folder_ / "crashed" / "prefs.sqlite";
    {
        PreferenceStore store(File());
        store.SetString("record", std::string(5000, 'r'));
        ASSERT_TRUE(store.Flush());
        ASSERT_TRUE(store.Checkpoint()); // the record is in the file
        store.SetInt("coins", 1200);
        ASSERT_TRUE(store.Flush()); // the coins only in the log
        CopyAsCrashed(File(), crashed);
    }
    const std::string log = ReadBytes(Companion(crashed, "-wal"));
    ASSERT_FALSE(log.empty());
    std::string bytes = ReadBytes(crashed);
    // A value longer than a page is split over several, so the 5000 letters need not lie in one
    // run; 1000 in a row are enough to place the damage inside the record.
    const std::size_t record = bytes.find(std::string(1000, 'r'));
    ASSERT_NE(record, std::string::npos);
    // Turns an r into an s. The file's structure stays valid, so the checksum has to catch it.
    bytes[record + 500] ^= 0x01;
    std::ofstream(crashed, std::ios::binary | std::ios::trunc) << bytes;

    {
        PreferenceStore store(crashed);
        EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "fails its checksum"));
        EXPECT_FALSE(store.HasKey("record"));
        EXPECT_EQ(store.GetInt("coins"), 1200) << "what the log held is read";
        const auto aside = Companion(crashed, ".damaged");
        // Compared inside EXPECT_TRUE, so that a failure does not print thousands of bytes.
        EXPECT_TRUE(ReadBytes(aside) == bytes) << "the copy is the file as it was found";
        EXPECT_TRUE(ReadBytes(Companion(aside, "-wal")) == log) << "its log went with it, untouched";
        // SQLite applies any log that carries the database's name, so one left here could be
        // replayed over the rebuilt file.
        EXPECT_FALSE(std::filesystem::exists(Companion(crashed, "-wal")));
        EXPECT_FALSE(std::filesystem::exists(Companion(crashed, "-shm")));

        store.SetInt("after", 1);
        ASSERT_TRUE(store.Flush());
    }
    // A new capture, because log_ already holds the error from the first opening.
    Engine::LogCapture reopenLog;
    PreferenceStore reopened(crashed);
    EXPECT_EQ(reopenLog.Count(Engine::LogType::Error), 0) << "no old log was applied to the new file";
    EXPECT_EQ(reopened.GetInt("after"), 1);
    EXPECT_EQ(reopened.GetInt("coins"), 1200);
    EXPECT_FALSE(reopened.HasKey("record"));

    // The copy and its log open together as the file did.
    Engine::LogCapture asideLog;
    // The log was moved to ".damaged-wal", the name SQLite looks for beside ".damaged", so the
    // coins that were only in the log are found again.
    EXPECT_EQ(PreferenceStore(Companion(crashed, ".damaged")).GetInt("coins"), 1200);
}

// A power loss finds the log with only a part of its last pages on disk: the file opens
// on the save before, whole.
TEST_F(PreferenceFileTest, ALogTornByAPowerLossLosesTheLastSaveAndNoPartOfIt)
{
    const std::string before(20000, 'a');
    const std::string last(20000, 'b');
    const auto crashed = folder_ / "crashed" / "prefs.sqlite";
    struct Case {
        const char* tear;
        std::function<void(std::string&)> apply;
        const std::string* expected;
    };
    // SQLite checksums each frame of the log and replays only up to the last complete commit. The
    // checkpoint emptied the log before the last save, so that save is all it holds; a lost byte,
    // a cut or a garbled page anywhere in it voids the whole save.
    const Case cases[] = {
        {"none", [](std::string&) {}, &last},
        {"the last byte lost", [](std::string& log) { log.pop_back(); }, &before},
        {"half of the last save lost", [](std::string& log) { log.resize(log.size() / 2); }, &before},
        {"the last page garbled", [](std::string& log) { log.replace(log.size() - 4096, 4096, std::string(4096, '\xA5')); },
         &before},
        {"a page of the last save garbled",
         [](std::string& log) { log.replace(log.size() / 2, 100, std::string(100, '\0')); }, &before},
    };
    {
        PreferenceStore store(File());
        store.SetString("record", before);
        ASSERT_TRUE(store.Flush());
        ASSERT_TRUE(store.Checkpoint()); // the save before is in the file; the last one only in the log
        store.SetString("record", last);
        ASSERT_TRUE(store.Flush());
        CopyAsCrashed(File(), crashed);
    }
    const std::string log = ReadBytes(Companion(crashed, "-wal"));
    const std::string file = ReadBytes(crashed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tear);
        // Every case starts from the saved bytes, as opening a store may change both the file and
        // its log.
        std::string torn = log;
        c.apply(torn);
        std::ofstream(crashed, std::ios::binary | std::ios::trunc) << file;
        std::ofstream(Companion(crashed, "-wal"), std::ios::binary | std::ios::trunc) << torn;
        // An index left by the previous case would describe another log; without it SQLite scans
        // the torn one afresh.
        std::filesystem::remove(Companion(crashed, "-shm"));

        Engine::LogCapture capture;
        EXPECT_TRUE(PreferenceStore(crashed).GetString("record") == *c.expected);
        // A torn log is ordinary recovery, so it must not be reported as damage.
        EXPECT_EQ(capture.Count(Engine::LogType::Error), 0);
    }
}

namespace CrashTest {

constexpr const char* Key = "record";

// The n-th value the writer stores: its number, its length and a checksum, then text
// drawn from the number, from a few bytes to 64 KB.
std::string Value(int seed, int n)
{
    // Depends on nothing but the seed and n, so the test can rebuild the value it expects without
    // hearing from the killed writer.
    Engine::RandomSource random(seed ^ (n * 7919));
    const int size = random.Range(1, 64 * 1024);
    std::string body(static_cast<std::size_t>(size), ' ');
    for (char& c : body)
        c = static_cast<char>('a' + random.NextBelow(26));
    // The number comes first, so that atoi can read it and stop at the colon: "12:3:..." gives 12.
    return std::to_string(n) + ":" + std::to_string(size) + ":" + Engine::Crypto::Md5Hex(body) + ":" + body;
}

// The number of a stored value; -1 for none.
int Number(const std::string& value) { return value.empty() ? -1 : std::atoi(value.c_str()); }

} // namespace CrashTest

TEST_F(PreferenceFileTest, AProcessKilledAtAnyInstantLeavesAWholeValueItWrote)
{
    const char* fixed = std::getenv("MEWSLY_TEST_SEED");
    // The mask clears the top bit, so the random seed fits an int and is never negative.
    const int seed = fixed ? std::atoi(fixed) : static_cast<int>(std::random_device{}() & 0x7FFFFFFF);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (MEWSLY_TEST_SEED repeats it)");
    Engine::RandomSource random(seed);
    const auto file = File();
    std::filesystem::create_directories(file.parent_path());

    int last = -1; // the newest value read back so far
    int killedWhileWriting = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Continues after the newest value read back. A number whose save was cut off is used
        // again and yields the same text.
        const int from = last + 1;
        const bool killed = TestSupport::RunAndKill(
            [&] {
                PreferenceStore store(file);
                // Only a bound for a writer that is not killed; the kill is due within 30
                // milliseconds.
                const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                for (int n = from; std::chrono::steady_clock::now() < stop; ++n) {
                    store.SetString(CrashTest::Key, CrashTest::Value(seed, n));
                    // The second key goes out in the same flush, so a save that was applied in
                    // part would show as a count that differs from the record's number.
                    store.SetInt("count", n);
                    store.Flush();
                }
            },
            std::chrono::microseconds(random.Range(0, 30000)));
        killedWhileWriting += killed ? 1 : 0;

        Engine::LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << "no damage found";
        const std::string value = store.GetString(CrashTest::Key);
        const int n = CrashTest::Number(value);
        // Values may move on but never back. If the last was 4 and the writer was killed while
        // saving 7, both 6 and 7 are right but 3 is not. Before anything is saved, -1 against -1
        // passes too.
        ASSERT_GE(n, last) << "a flushed value was lost";
        if (n >= 0) {
            ASSERT_TRUE(value == CrashTest::Value(seed, n)) << "the value is not one the writer wrote, whole";
            EXPECT_EQ(store.GetInt("count", -1), n) << "the flush's two changes are one";
        }
        last = n;
    }
    // Keeps the test from passing idly: over 30 of the 40 rounds must end in a kill, and the
    // numbers must pass 40, more than one save a round on average.
    EXPECT_GT(killedWhileWriting, 30);
    EXPECT_GT(last, 40) << "the writer got to write";
}

class PlayerPrefsTest : public TestSupport::EngineTest {};

TEST_F(PlayerPrefsTest, TheQuitSequenceFlushesTheStore)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("mewsly-prefs-quit-" + std::to_string(std::random_device{}()));
    const auto file = folder / "prefs.sqlite";
    Engine::PlayerPrefs::SetStorePath(file);
    Engine::PlayerPrefs::SetInt("quit", 42);
    Engine::PlayerPrefs::SetStorePath(PreferenceStore::InMemory);
    // The change is still only in memory, though the prefs already point elsewhere, so the quit
    // has to flush a store that is no longer the current one.
    EXPECT_FALSE(std::filesystem::exists(file));

    Engine::Application::Quit();
    Step();

    EXPECT_EQ(PreferenceStore(file).GetInt("quit"), 42);
    std::filesystem::remove_all(folder);
}

TEST_F(PlayerPrefsTest, TheQuitSequenceLeavesNoPendingLog)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("mewsly-prefs-quit-log-" + std::to_string(std::random_device{}()));
    const auto file = folder / "prefs.sqlite";
    Engine::PlayerPrefs::SetStorePath(file);
    Engine::PlayerPrefs::SetString("record", std::string(8000, 'r'));
    Engine::PlayerPrefs::Save();
    // Left unsaved on purpose: the quit has to write this value and then empty the log that the
    // first save filled.
    Engine::PlayerPrefs::SetString("record", std::string(9000, 's'));
    Engine::PlayerPrefs::SetStorePath(PreferenceStore::InMemory);
    auto log = file;
    log += "-wal";
    ASSERT_GT(std::filesystem::file_size(log), 8000u);

    Engine::Application::Quit();
    Step();

    // The store is still open, so this is the quit sequence's work, not the close's.
    EXPECT_EQ(std::filesystem::file_size(log), 0u);
    const auto alone = folder / "alone.sqlite";
    std::filesystem::copy_file(file, alone);
    EXPECT_EQ(PreferenceStore(alone).GetString("record"), std::string(9000, 's'));
    // The runtime goes before the folder, so nothing it still holds loses its files from under it.
    runtime_.reset();
    std::filesystem::remove_all(folder);
}

// Sets an environment variable for a scope.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The old value is copied first, because
    // setenv may invalidate the pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again instead of
    // being left as an empty text.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // The pointer is kept, not the text, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PlayerPrefsPathTest, TheChosenPathThenTheSettingThenTheUsersDataFolder)
{
    // Clears any path chosen before, since a chosen path wins over both variables.
    Engine::PlayerPrefs::SetStorePath({});
    {
        // Hides a setting from the developer's own environment, so that the data folder is
        // reached.
        ScopedEnv file("MEWSLY_PREFS_FILE", nullptr);
        ScopedEnv data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(Engine::PlayerPrefs::StorePath(), std::filesystem::path("/data/home") /
                                                       Engine::Application::companyName() /
                                                       Engine::Application::productName() / "prefs.sqlite");
        // A second guard on the same variable. Guards are destroyed in reverse order, so this one
        // restores "unset" and the first then restores the original value.
        ScopedEnv setting("MEWSLY_PREFS_FILE", "/elsewhere/p.sqlite");
        EXPECT_EQ(Engine::PlayerPrefs::StorePath(), "/elsewhere/p.sqlite");
        Engine::PlayerPrefs::SetStorePath("/chosen.sqlite");
        EXPECT_EQ(Engine::PlayerPrefs::StorePath(), "/chosen.sqlite");
    }
    // Leaves the prefs in memory, so later tests in this process do not touch the chosen path.
    Engine::PlayerPrefs::SetStorePath(PreferenceStore::InMemory);
}

} // namespace
