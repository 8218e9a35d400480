#include "MatchFiles.h"

#include "store/TextConversions.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <zip.h>

namespace zorek {

namespace {

constexpr qint64 kLargestFile = 64LL * 1024 * 1024;
// A match file packs to a tenth or a fortieth of its size; a member that unpacks to
// hundreds of times its packed size is made to fill the memory (a zip bomb).
constexpr zip_uint64_t kLargestInflation = 200;

const QString kTooLarge = QStringLiteral("larger than 64 MB");
const QString kInflated
    = QStringLiteral("unpacks to more than 200 times its packed size: no match file does");

bool isArchive(const QString& path)
{
    return path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
}

QString idOf(const QString& name)
{
    return QFileInfo(name).completeBaseName();
}

struct ZipCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

ZipHandle openArchive(const QString& path, QString* failure)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (archive == nullptr && failure != nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        *failure = QStringLiteral("not a zip archive: ")
            + QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
    }
    return ZipHandle(archive);
}

// The archive's .json members by name; an archive that cannot be opened stands as
// one file, refused with the reason when it is read.
void addMembers(const QString& path, std::vector<MatchFile>& files)
{
    QString failure;
    const ZipHandle archive = openArchive(path, &failure);
    if (!archive) {
        files.push_back({ path, idOf(path), path, QString(), -1, QString() });
        return;
    }
    std::vector<MatchFile> members;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        const QString name = raw != nullptr ? QString::fromUtf8(raw) : QString();
        if (name.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) {
            members.push_back({ path + u'/' + name, idOf(name), path, name, i, QString() });
        }
    }
    std::stable_sort(members.begin(), members.end(),
        [](const MatchFile& a, const MatchFile& b) { return a.member < b.member; });
    // One identifier, one match: members that share one cannot all be it.
    std::map<QString, std::vector<std::size_t>> byId;
    for (std::size_t i = 0; i < members.size(); ++i) {
        byId[members[i].matchId].push_back(i);
    }
    for (const auto& [id, places] : byId) {
        if (places.size() < 2) {
            continue;
        }
        for (std::size_t n = 0; n < places.size(); ++n) {
            MatchFile& member = members[places[n]];
            member.shownPath
                += QStringLiteral(" (%1 of %2)").arg(text::OrdinalText(n + 1)).arg(places.size());
            member.refusal = QStringLiteral("%1 members of the archive are match %2: which is "
                                            "the match is not known")
                                 .arg(places.size())
                                 .arg(id);
        }
    }
    files.insert(files.end(), members.begin(), members.end());
}

} // namespace

std::vector<MatchFile> MatchFilesOf(const QStringList& paths)
{
    std::vector<MatchFile> files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isFile() && isArchive(path)) {
            addMembers(path, files);
            continue;
        }
        if (!info.isDir()) {
            files.push_back({ path, idOf(path), QString(), QString(), -1, QString() });
            continue;
        }
        QStringList found;
        // Everything named *.json, so that a link to nothing or a device is named
        // in the summary rather than passed over.
        QDirIterator it(path, { QStringLiteral("*.json") }, QDir::Files | QDir::System,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found.append(it.next());
        }
        found.sort();
        for (const QString& file : found) {
            files.push_back({ file, idOf(file), QString(), QString(), -1, QString() });
        }
    }
    return files;
}

struct MatchFileReader::Archive
{
    QString path;
    ZipHandle handle;
    QString failure;
};

MatchFileReader::MatchFileReader() = default;
MatchFileReader::~MatchFileReader() = default;

namespace {

// Only an ordinary file is read (a link to one is followed), and only up to a size
// no match file comes near: a link to /dev/zero or a FIFO would never end.
QString notAMatchFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) {
        return QStringLiteral("a link to nothing");
    }
    if (!info.exists()) {
        return {}; // told as "cannot be read"
    }
    if (!info.isFile()) {
        return QStringLiteral("not an ordinary file");
    }
    if (info.size() > kLargestFile) {
        return kTooLarge;
    }
    return {};
}

} // namespace

MatchFileReader::Read MatchFileReader::read(const MatchFile& file)
{
    Read read;
    if (!file.refusal.isEmpty()) {
        read.refusal = file.refusal;
        return read;
    }
    if (file.archive.isEmpty()) {
        read.refusal = notAMatchFile(file.shownPath);
        if (read.refusal.isEmpty()) {
            QFile plain(file.shownPath);
            if (plain.open(QIODevice::ReadOnly)) {
                read.bytes = plain.readAll();
            } else {
                read.readable = false;
            }
        }
        return read;
    }
    if (!m_archive || m_archive->path != file.archive) {
        m_archive = std::make_unique<Archive>();
        m_archive->path = file.archive;
        m_archive->handle = openArchive(file.archive, &m_archive->failure);
    }
    if (!m_archive->handle) {
        read.refusal = m_archive->failure;
        return read;
    }
    zip_t* archive = m_archive->handle.get();
    const auto index = static_cast<zip_uint64_t>(file.index);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (file.index < 0 || zip_stat_index(archive, index, 0, &stat) != 0) {
        read.readable = false;
        return read;
    }
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > static_cast<zip_uint64_t>(kLargestFile)) {
        read.refusal = kTooLarge;
        return read;
    }
    // The packed size bounds what is unpacked, whatever size the archive states.
    const bool packedSizeKnown = (stat.valid & ZIP_STAT_COMP_SIZE) != 0;
    const zip_uint64_t mostInflated = packedSizeKnown
        ? std::max<zip_uint64_t>(stat.comp_size, 1024) * kLargestInflation
        : static_cast<zip_uint64_t>(kLargestFile);
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > mostInflated) {
        read.refusal = kInflated;
        return read;
    }
    zip_file_t* member = zip_fopen_index(archive, index, 0);
    if (member == nullptr) {
        read.readable = false;
        return read;
    }
    // The size the archive states is not trusted: reading stops past the limit.
    QByteArray bytes;
    char buffer[1 << 16];
    zip_int64_t got = 0;
    while ((got = zip_fread(member, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<qsizetype>(got));
        if (bytes.size() > kLargestFile || static_cast<zip_uint64_t>(bytes.size()) > mostInflated) {
            zip_fclose(member);
            read.refusal = bytes.size() > kLargestFile ? kTooLarge : kInflated;
            return read;
        }
    }
    zip_fclose(member);
    if (got < 0) {
        read.readable = false; // damaged: a bad checksum or a broken stream
        return read;
    }
    read.bytes = std::move(bytes);
    return read;
}

} // namespace zorek
