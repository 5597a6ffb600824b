#pragma once

struct sqlite3;

/// Gives a connection the SQL functions that database/mariadb.sql gives a MariaDB database, and
/// concat().
bool registerSqliteFunctions(sqlite3 *handle);
