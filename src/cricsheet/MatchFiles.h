#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace zorek {

// One match file to import: a file of its own, or a member of a zip archive (as
// Cricsheet's downloads come), named "odis_json.zip/1000887.json" in the summary.
struct MatchFile
{
    QString shownPath;
    QString matchId; // Cricsheet's identifier: the file's name without ".json"
    QString archive; // the archive holding it; empty for a file of its own
    QString member; // its name inside the archive
    std::int64_t index = -1; // and its place there: names may repeat
    QString refusal; // why it is no match file, known from the listing alone
};

// The match files of the paths given: files named one by one, folders searched
// for .json files (through their sub-folders), and zip archives (a file ending in
// ".zip"), whose .json members are read where they are. Each folder's and each
// archive's files are in the order of their names. Members of one archive that
// share a name (or a match identifier) are each named by their place
// ("a.json (2nd of 3)") and refused: which of them is the match is not known.
std::vector<MatchFile> MatchFilesOf(const QStringList& paths);

// Reads match files' bytes, up to a size no match file comes near; an archive
// stays open from one of its members to the next.
class MatchFileReader
{
public:
    MatchFileReader();
    ~MatchFileReader();
    MatchFileReader(const MatchFileReader&) = delete;
    MatchFileReader& operator=(const MatchFileReader&) = delete;

    struct Read
    {
        QByteArray bytes;
        QString refusal; // why it was not read as a match ("larger than 64 MB")
        bool readable = true; // false: "cannot be read"
    };
    Read read(const MatchFile& file);

private:
    struct Archive;
    std::unique_ptr<Archive> m_archive;
};

} // namespace zorek
