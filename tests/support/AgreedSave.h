#pragma once
#include <sqlite3.h>

#include <filesystem>

// Writes a save folder's prefs.db as a player who agreed to the privacy terms on an earlier run.
inline bool WriteAgreedSave(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    sqlite3* db = nullptr;
    if (sqlite3_open((dir / "prefs.db").c_str(), &db) != SQLITE_OK) return false;
    int rc = sqlite3_exec(db,
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
                          "('int','float','string')), value NOT NULL);"
                          "INSERT OR REPLACE INTO prefs VALUES('agreeUserAgreement','int',1);",
                          nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}
