#include "EntryStandIns.h"

namespace zorek {

std::vector<StandIn> RequiredPlacesOf(SideRecord& card, SideRecord& copy)
{
    const QString noName = QStringLiteral("NIL");
    const QString nil = QStringLiteral("Nil");
    const QString zero = QStringLiteral("0");
    std::vector<StandIn> places;
    for (auto [inCard, inCopy] : { std::pair { &card.runs, &copy.runs },
             std::pair { &card.wickets, &copy.wickets }, std::pair { &card.overs, &copy.overs } }) {
        places.push_back({ inCard, inCopy, QString(), zero });
    }
    for (std::size_t i = 0; i < 2; ++i) {
        places.push_back({ &card.scorers[i].name, &copy.scorers[i].name, noName, noName + u'X' });
        places.push_back({ &card.scorers[i].runs, &copy.scorers[i].runs, nil, zero });
        places.push_back({ &card.bowlers[i].name, &copy.bowlers[i].name, noName, noName + u'X' });
        places.push_back({ &card.bowlers[i].runs, &copy.bowlers[i].runs, nil, zero });
        places.push_back({ &card.bowlers[i].wickets, &copy.bowlers[i].wickets, nil, zero });
    }
    return places;
}

} // namespace zorek
