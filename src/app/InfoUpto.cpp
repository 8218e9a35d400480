#include "InfoUpto.h"

namespace zorek {

QString InfoUptoText(const LastCardInfo& info)
{
    return QStringLiteral("This Information Upto :") + info.date + QStringLiteral("against ")
        + info.opponent;
}

} // namespace zorek
