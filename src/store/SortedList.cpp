#include "SortedList.h"

#include <algorithm>

namespace zorek {

void SortedList::add(const QString& entry)
{
    if (m_sorted && !m_entries.isEmpty()
        && QString::compare(m_entries.constLast(), entry, Qt::CaseInsensitive) > 0) {
        m_sorted = false;
    }
    m_entries.append(entry);
}

void SortedList::clear()
{
    m_entries.clear();
    m_sorted = true;
}

void SortedList::removeAll(const QString& entry)
{
    m_entries.removeAll(entry);
}

QString SortedList::at(int position) const
{
    sortIfNeeded();
    if (position < 0 || position >= m_entries.size()) {
        return {};
    }
    return m_entries.at(position);
}

const QStringList& SortedList::entries() const
{
    sortIfNeeded();
    return m_entries;
}

void SortedList::sortIfNeeded() const
{
    if (m_sorted) {
        return;
    }
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    m_sorted = true;
}

QStringList UniqueEntries(const SortedList& list)
{
    QStringList unique;
    QString previous;
    for (const QString& entry : list.entries()) {
        if (entry != previous) {
            unique.append(entry);
        }
        previous = entry;
    }
    return unique;
}

} // namespace zorek
