#pragma once

#include "CricsheetImport.h"

#include <QDir>
#include <QString>

namespace zorek {

// What an import says when it is done: the counts, then the skipped files grouped
// by their reason (most frequent first) with at most 20 files named per reason.
// When a reason has more, the whole list goes to import-skipped.txt in listFolder.
struct ImportSummary
{
    QString text;
    QString fullListWritten; // the path of import-skipped.txt, when written
};
ImportSummary SummariseImport(const ImportReport& report, const QDir& listFolder);

} // namespace zorek
