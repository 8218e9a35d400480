#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zorek {

class Session;

struct SkippedFile
{
    QString path;
    QString reason;
};

struct ImportReport
{
    int filesFound = 0; // named, or found in the folders named
    int filesRead = 0;
    int processed = 0; // stored or skipped so far
    int stored = 0;
    std::vector<SkippedFile> skipped;
    // Set when the database failed (a full disk, a file gone read-only): the import
    // stopped there; what was stored before stays.
    std::optional<QString> stoppedBy;
};

// Imports Cricsheet JSON files (given one by one, or folders searched for .json
// files): each ODI is stored as the card an operator would type, through the match
// entry's own checks, in the order the matches were played (date, the event's match
// number, the file's name), so listings read in time order. A match already in the
// table (the same date and the same two teams) is skipped, so a second import adds
// nothing and of two copies of one file the plain name is stored. The progress is
// told after every file read and again after every file stored or skipped.
ImportReport ImportCricsheet(Session& session, const QStringList& paths,
    const std::function<void(const ImportReport&)>& progress = {});

} // namespace zorek
