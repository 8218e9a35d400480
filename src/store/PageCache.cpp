/*
 * Changes SQLite's cache size for as long as the object lives, then restores the size read
 * beforehand.
 */
#include "PageCache.h"

#include "Sqlite.h"
#include "StoreError.h"

#include <string>

namespace zorek {

PageCache::PageCache(sql::Connection& connection, int mebibytes)
    : m_connection(connection)
{
    sql::Statement size(connection, "PRAGMA cache_size");
    m_before = size.step() ? size.columnInt(0) : -2000;
    // SQLite takes a negative size as KiB, not pages: 64 MiB is asked for as -65536.
    connection.execute(("PRAGMA cache_size = " + std::to_string(-1024 * mebibytes)).c_str());
}

PageCache::~PageCache()
{
    try {
        m_connection.execute(("PRAGMA cache_size = " + std::to_string(m_before)).c_str());
    } catch (const StoreError&) { // the default serves as well
    }
}

} // namespace zorek
