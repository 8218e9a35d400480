#pragma once

#include "app/Settings.h"
#include "store/MatchRecord.h"
#include "store/Session.h"

#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

// Failure messages show texts as texts.
void PrintTo(const QString& text, std::ostream* out);

namespace zorek::testing {

inline const QString kTestPassword = QStringLiteral("Tobrin7Kale");

// A temporary application folder with its own Info.mdb.
class TestFolder
{
public:
    TestFolder();
    QString path() const { return m_dir.path(); }
    QString databasePath() const { return DatabasePath(path()); }
    QString file(const QString& name) const;

    // Makes Info.mdb with the schema and, when given, one login row whose Pass is
    // stored exactly as given (plain text or a hash).
    void createDatabase(std::optional<QString> loginPass = QStringLiteral("abc"),
        const QString& user = QStringLiteral("Administrator"));

private:
    QTemporaryDir m_dir;
};

// A whole sample match: team1 batted first and won; two scorers a side, the
// optional places empty ("NIL"/"Nil"), two bowlers a side; no series facts.
MatchRecord SampleMatch(const QString& team1, const QString& team2, const QString& series);
// Stores it as a new row; series facts only where the record holds one.
void AppendMatch(OpenTable& matches, const MatchRecord& match);
// Changes to a sample match, by the match table's column names.
using MatchValues = std::map<QString, QString>;
void SetColumns(MatchRecord& match, const MatchValues& values);
// A row of just these columns, the others missing (as in files of other programs).
void AppendColumns(OpenTable& matches, const MatchValues& values);

QByteArray FileBytes(const QString& path);

// What the file holds: every value of the match and player tables and every row
// of the imported scorecards (their balls as hex), each row a line of text, so
// that a change taken back can be compared with the file before it.
std::vector<std::string> RecordRows(sql::Connection& connection);

// While it lives, no file of the process (or of a program it starts) may grow
// beyond the given size: the write that would fails as on a full disk, at the
// first write (0) or part-way through a file.
class NoFileMayGrow
{
public:
    explicit NoFileMayGrow(rlim_t largest = 0);
    ~NoFileMayGrow();
    NoFileMayGrow(const NoFileMayGrow&) = delete;
    NoFileMayGrow& operator=(const NoFileMayGrow&) = delete;

private:
    rlimit m_before {};
    void (*m_signal)(int) = nullptr;
};

} // namespace zorek::testing
