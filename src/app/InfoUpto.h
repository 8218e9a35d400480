#pragma once

#include <QString>

namespace zorek {

// The date and opponent of the last player card shown, for "&Info Upto". Both
// are empty until a card is shown.
struct LastCardInfo
{
    QString date;
    QString opponent;
};

// "This Information Upto :" + date + "against " + opponent, with no other blanks.
QString InfoUptoText(const LastCardInfo& info);

} // namespace zorek
