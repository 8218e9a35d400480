#include "ShippedResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initShipped()
{
    Q_INIT_RESOURCE(shipped);
}

namespace zorek {

void InitShippedResources()
{
    static const bool done = [] {
        initShipped();
        return true;
    }();
    (void)done;
}

} // namespace zorek
