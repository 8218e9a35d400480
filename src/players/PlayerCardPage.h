#pragma once

#include "queries/SvgChart.h"

#include <QString>

#include <utility>
#include <vector>

namespace zorek {

// The printable page of a player's card, like the other pages: the name line,
// each figure with its caption as the card shows it, what the career covers,
// and the career charts inline. Every value escaped.
QString PlayerCardPage(const QString& nameLine,
    const std::vector<std::pair<QString, QString>>& figures, const QString& covers,
    const std::vector<BarChart>& charts);

} // namespace zorek
