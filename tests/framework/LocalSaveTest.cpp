/*
 * Checks how LocalSave and the Tavo cells turn typed values into preference store entries and
 * back. LocalSave encodes by key, while a cell binds one key to a default and writes on each
 * assignment. Most tests look at the raw entry as well as the value read back, because the stored
 * text is the format that saves depend on. They run on an in-memory store that records writes; the
 * locale test swaps in an SQLite store on disk.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/MemoryPrefStore.h"
#include "engine/store/SqlitePrefStore.h"
#include "framework/save/LocalSave.h"
#include "framework/save/TavoBool.h"
#include "framework/save/TavoDouble.h"
#include "framework/save/TavoFloat.h"
#include "framework/save/TavoInt.h"
#include "framework/save/TavoString.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using eng::LogCapture;
using eng::PrefStore;

namespace {

// An in-memory store that lists the keys written to it.
class RecordingStore : public eng::MemoryPrefStore {
public:
    // Each override notes the key and then forwards, so the store still behaves normally while the
    // order and number of writes can be checked. Reads are not recorded.
    void SetInt(std::string_view key, int value) override {
        writes.emplace_back(key);
        MemoryPrefStore::SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        writes.emplace_back(key);
        MemoryPrefStore::SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        writes.emplace_back(key);
        MemoryPrefStore::SetString(key, value);
    }
    std::vector<std::string> writes;
};

class LocalSaveTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto owned = std::make_unique<RecordingStore>();
        // The raw pointer is taken before ownership moves to the runtime. It stays usable only
        // while the runtime keeps this store.
        store = owned.get();
        runtime->SetStore(std::move(owned));
    }
    RecordingStore* store = nullptr;
};

TEST_F(LocalSaveTest, BoolIsTrueExactlyWhenTheIntIsOne) {
    struct Case {
        std::optional<int> stored;
        bool defaultValue, expected;
    } cases[] = {
        {1, false, true}, {0, true, false}, {2, true, false}, {-1, true, false},
        {std::nullopt, true, true}, {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // Without this the absent cases would find the value of an earlier case and never reach
        // the default.
        store->DeleteAll();
        if (c.stored) store->SetInt("Flag", *c.stored);
        EXPECT_EQ(LocalSave::GetBool("Flag", c.defaultValue), c.expected)
            << (c.stored ? std::to_string(*c.stored) : "absent") << " default " << c.defaultValue;
    }
    LocalSave::SetBool("OpenSound", false);
    EXPECT_EQ(store->GetInt("OpenSound"), 0);
    LocalSave::SetBool("OpenSound", true);
    EXPECT_EQ(store->GetInt("OpenSound"), 1);
}

TEST_F(LocalSaveTest, TextEncodingsRoundTrip) {
    struct Case {
        double value;
        const char* text;
    } doubles[] = {{0, "0"}, {1.5, "1.5"}, {-2.25, "-2.25"}, {1.5e20, "1.5E+20"}, {1e-5, "1E-05"},
                   {123456789.125, "123456789.125"}};
    // The texts show the form in use: plain digits for ordinary values, and an exponent with a
    // sign and at least two digits for very large or small ones, so 1e-5 becomes "1E-05". The read
    // default of -1 matches no case, so a failed read cannot pass.
    for (const Case& c : doubles) {
        LocalSave::SetDouble("Money", c.value);
        EXPECT_EQ(store->GetString("Money"), c.text);
        EXPECT_EQ(LocalSave::GetDouble("Money", -1), c.value) << c.text;
    }
    // The whole-number form rounds and does not cut off: 1234.6 is stored as "1235".
    LocalSave::SetDoubleWhole("Gold", 1234.6);
    EXPECT_EQ(store->GetString("Gold"), "1235");

    LocalSave::SetLong("FirstGameDate", 1'800'000'000);
    EXPECT_EQ(store->GetString("FirstGameDate"), "1800000000");
    EXPECT_EQ(LocalSave::GetLong("FirstGameDate", 0), 1'800'000'000);

    eng::culture::DateTime day{2026, 12, 17, 0, 0, 0};
    LocalSave::SetDate("LAST_DATE_TIME", day);
    // Dates are stored month first with a 12-hour clock, so midnight reads as 12:00:00 AM.
    EXPECT_EQ(store->GetString("LAST_DATE_TIME"), "12/17/2026 12:00:00 AM");
    EXPECT_EQ(LocalSave::GetDate("LAST_DATE_TIME", {}), day);

    // Absent keys give the caller's default.
    EXPECT_EQ(LocalSave::GetDouble("none", 7.5), 7.5);
    EXPECT_EQ(LocalSave::GetLong("none", -1), -1);
    EXPECT_EQ(LocalSave::GetDate("none", day), day);
}

// Two outcomes are covered. An entry of the wrong type, or a date that does not parse, gives the
// caller's default. Text that is present but does not parse as a double or long gives 0, even
// where the default is 5 or "3".
TEST_F(LocalSaveTest, ValuesThatDoNotDecodeReadAsTheDefaultWithOneErrorNamingTheKey) {
    eng::culture::DateTime fallback{2020, 1, 2, 0, 0, 0};
    struct Case {
        const char* name;
        std::function<void()> store;
        std::function<void()> check;
    } cases[] = {
        {"text in an int key", [&] { store->SetString("Bad", "12"); },
         [] { EXPECT_EQ(LocalSave::GetInt("Bad", 7), 7); }},
        {"float in an int key", [&] { store->SetFloat("Bad", 1.f); },
         [] { EXPECT_EQ(LocalSave::GetInt("Bad", 7), 7); }},
        {"int in a string key", [&] { store->SetInt("Bad", 3); },
         [] { EXPECT_EQ(LocalSave::GetString("Bad", "d"), "d"); }},
        {"int in a float key", [&] { store->SetInt("Bad", 3); },
         [] { EXPECT_EQ(LocalSave::GetFloat("Bad", 0.5f), 0.5f); }},
        {"text in a bool key", [&] { store->SetString("Bad", "1"); },
         [] { EXPECT_TRUE(LocalSave::GetBool("Bad", true)); }},
        {"abc in a double key", [&] { store->SetString("Bad", "abc"); },
         [] { EXPECT_EQ(LocalSave::GetDouble("Bad", 5), 0); }},
        {"two points in a double key", [&] { store->SetString("Bad", "1.5.0"); },
         [] { EXPECT_EQ(LocalSave::GetDouble("Bad", 5), 0); }},
        {"abc in a double cell", [&] { store->SetString("Bad", "abc"); },
         [] { EXPECT_EQ(TavoDouble("Bad", "3").Value(), 0); }},
        {"exponent in a long key", [&] { store->SetString("Bad", "17e8"); },
         [] { EXPECT_EQ(LocalSave::GetLong("Bad", 5), 0); }},
        {"not a date", [&] { store->SetString("Bad", "31/12/2026"); },
         [&] { EXPECT_EQ(LocalSave::GetDate("Bad", fallback), fallback); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        c.store();
        // Capturing starts after the bad entry is stored, so the count of one covers the read
        // alone.
        LogCapture log;
        c.check();
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("\"Bad\""));
    }
}

TEST_F(LocalSaveTest, DoubleCellReadsItsTextDefaultAndExponentForm) {
    EXPECT_EQ(TavoDouble("PendingCash", "0").Value(), 0);
    // Reading a cell whose key is absent gives its default without writing it to the store.
    EXPECT_TRUE(store->writes.empty());
    store->SetString("PendingCash", "1.5E+20");
    EXPECT_EQ(TavoDouble("PendingCash", "0").Value(), 1.5e20);
}

TEST_F(LocalSaveTest, EachCellWritesWithItsEncoding) {
    TavoInt level("Lv", 1);
    TavoFloat speed("Speed", 1.f);
    // A double cell takes its default as text, in the same form as its stored value.
    TavoDouble cash("Cash", "0");
    TavoString name("Name", "");
    TavoBool on("On", false);
    level = 4;
    speed = 2.5f;
    cash = 1e21;
    name = "Ann";
    on = true;
    EXPECT_EQ(store->GetInt("Lv"), 4);
    EXPECT_EQ(store->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(store->GetString("Cash"), "1E+21");
    EXPECT_EQ(store->GetString("Name"), "Ann");
    EXPECT_EQ(store->GetInt("On"), 1);

    // A second cell on the same key reads what the first wrote.
    EXPECT_EQ(TavoInt("Lv", 0).Value(), 4);
    EXPECT_EQ(TavoFloat("Speed", 0).Value(), 2.5f);
    EXPECT_EQ(TavoDouble("Cash", "0").Value(), 1e21);
    EXPECT_EQ(TavoString("Name", "").Value(), "Ann");
    EXPECT_TRUE(TavoBool("On", false).Value());
}

TEST_F(LocalSaveTest, EveryAssignmentRunsTheChangeActionThenWritesEvenWhenUnchanged) {
    TavoInt level("AnimalLv", 3);
    std::vector<size_t> writesSeenByAction;
    // The action notes how many writes have happened so far. It sees 0 on the first assignment and
    // 1 on the second, so it runs before its own write, and an equal value does not skip either
    // step.
    level.ChangeAction = [&] { writesSeenByAction.push_back(store->writes.size()); };
    level = 3;
    level = 3;
    EXPECT_EQ(writesSeenByAction, (std::vector<size_t>{0, 1}));  // the action runs before its write
    EXPECT_EQ(store->writes, (std::vector<std::string>{"AnimalLv", "AnimalLv"}));
    EXPECT_EQ(store->GetInt("AnimalLv"), 3);

    TavoInt quiet("Quiet", 0);
    quiet = 1;  // no action set
    EXPECT_EQ(store->GetInt("Quiet"), 1);
}

TEST_F(LocalSaveTest, SetKeyRebindsAndReadsWithoutWriting) {
    store->SetInt("Worker_2", 5);
    // The set-up write above is recorded too, so the list is emptied before the cell is tried.
    store->writes.clear();
    TavoInt cell("Worker_1", 1);
    // The entry already stored under the new key wins over the default, so the cell reads 5 and
    // not 9. Worker_3 has no entry, so there the default 9 is used and the key stays absent.
    cell.SetKey("Worker_2", 9);
    EXPECT_EQ(cell.Value(), 5);
    cell.SetKey("Worker_3", 9);
    EXPECT_EQ(cell.Value(), 9);
    EXPECT_EQ(cell.KEY, "Worker_3");
    EXPECT_FALSE(LocalSave::HasKey("Worker_3"));
    EXPECT_TRUE(store->writes.empty());
}

TEST_F(LocalSaveTest, DoublesReadBackUnderADecimalCommaLocale) {
    TempFolder dir;
    // The runtime lets go of the recording store here, so the fixture's store pointer must not be
    // used in the rest of this test. All later reads go through LocalSave.
    runtime->SetStore(eng::SqlitePrefStore::Open(dir.path()));
    // The locale belongs to the whole process, so it is put back on every way out, including the
    // skip below. The name is copied into a string because a later setlocale call may overwrite
    // the text it points to.
    struct LocaleGuard {
        std::string previous = std::setlocale(LC_ALL, nullptr);
        ~LocaleGuard() { std::setlocale(LC_ALL, previous.c_str()); }
    } guard;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    // Makes sure the comma is really in force; otherwise the checks below would pass without
    // testing anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    LocalSave::SetDouble("Money", 1234.5);
    LocalSave::SetFloat("Ratio", 0.25f);
    LocalSave::SaveData();
    runtime->SetStore(nullptr);  // closes the save, as quitting does, before it is opened again
    runtime->SetStore(eng::SqlitePrefStore::Open(dir.path()));
    // The text keeps its decimal point whatever the locale, so a save written under one locale can
    // be read under another.
    EXPECT_EQ(LocalSave::GetString("Money", ""), "1234.5");
    EXPECT_EQ(LocalSave::GetDouble("Money", 0), 1234.5);
    EXPECT_EQ(LocalSave::GetFloat("Ratio", 0), 0.25f);
}

}  // namespace
