#include "platform/db/collation.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace db {

sqlite3* sqliteHandle(const QSqlDatabase& connection) {
    const QVariant h = connection.driver() ? connection.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

bool openConnection(QSqlDatabase& connection) {
    if (!connection.open()) return false;
    sqlite3* handle = sqliteHandle(connection);
    if (!handle) return true;
    // A file may come from anywhere, and the layout has no triggers or views: none of a file's
    // own runs on the program's writes or reads, schema code may call no function with side
    // effects, and no statement may change the file other than through its tables: SQLite's
    // advice for files of unknown origin. A connection that cannot be made so is not used.
    const auto poner = [handle](int opcion, int valor) {
        int puesto = -1;
        return sqlite3_db_config(handle, opcion, valor, &puesto) == SQLITE_OK && puesto == valor;
    };
    const bool segura = poner(SQLITE_DBCONFIG_ENABLE_TRIGGER, 0) && poner(SQLITE_DBCONFIG_ENABLE_VIEW, 0) &&
                        poner(SQLITE_DBCONFIG_DEFENSIVE, 1) &&
                        sqlite3_exec(handle, "PRAGMA trusted_schema=OFF", nullptr, nullptr, nullptr) == SQLITE_OK &&
                        sqlite3_create_collation(handle, kCollation, SQLITE_UTF8, nullptr, &compararUtf8) == SQLITE_OK;
    if (!segura) connection.close();
    return segura;
}

bool connectionReadOnly(const QSqlDatabase& connection) {
    sqlite3* handle = sqliteHandle(connection);
    return handle && sqlite3_db_readonly(handle, "main") == 1;
}

}  // namespace db
