#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

// Runs SQL on a save folder's prefs.db, creating the store's table first.
inline bool ExecOnSave(const std::filesystem::path& dir, const std::string& sql) {
    std::filesystem::create_directories(dir);
    sqlite3* db = nullptr;
    if (sqlite3_open((dir / "prefs.db").c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    std::string all = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
                      "('int','float','string')), value NOT NULL);" + sql;
    int rc = sqlite3_exec(db, all.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

// Writes a save folder's prefs.db as a player who agreed to the privacy terms on an earlier run.
inline bool WriteAgreedSave(const std::filesystem::path& dir) {
    return ExecOnSave(dir, "INSERT OR REPLACE INTO prefs VALUES('agreeUserAgreement','int',1);");
}

// Every key and its value text in a save folder's prefs.db; empty when it cannot be read.
// Waits a moment for the lock of a game that was just killed to clear.
inline std::map<std::string, std::string> ReadPrefs(const std::filesystem::path& db) {
    std::map<std::string, std::string> values;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return values;
    }
    sqlite3_busy_timeout(handle, 1000);
    sqlite3_exec(
        handle, "SELECT key, value FROM prefs",
        [](void* out, int, char** cols, char**) {
            (*static_cast<std::map<std::string, std::string>*>(out))[cols[0]] = cols[1] ? cols[1] : "";
            return 0;
        },
        &values, nullptr);
    sqlite3_close(handle);
    return values;
}
