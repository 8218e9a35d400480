#pragma once

#include <cstdint>

namespace zorek {

namespace sql {
class Connection;
}

// The connection's page cache set to the given size for a while, then back: for
// the work that reads many pages of the record again and again (an import, a
// record over every scorecard), which a cache that holds them spares reading and
// decrypting each time. It must go before the connection does.
class PageCache
{
public:
    PageCache(sql::Connection& connection, int mebibytes);
    ~PageCache();
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;

private:
    sql::Connection& m_connection;
    std::int64_t m_before = 0;
};

} // namespace zorek
