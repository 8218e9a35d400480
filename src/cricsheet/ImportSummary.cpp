/*
 * Builds the closing text of an import from its report: the counts, then the careers refused, then
 * the skipped files grouped by reason. Each group names a limited number of files, and only when a
 * group is cut short is the full list written to a file in the given folder. A failure to write it
 * becomes a line of the text, so the summary is returned either way.
 */
#include "ImportSummary.h"

#include "store/TextConversions.h"
#include "store/WholeFile.h"

#include <algorithm>
#include <map>
#include <vector>

namespace zorek {

namespace {

// Both the number of files named under a reason and the size a group must exceed before the full
// list is written.
constexpr std::size_t kNamedPerReason = 20;

} // namespace

ImportSummary SummariseImport(const ImportReport& report, const QDir& listFolder)
{
    ImportSummary summary;
    summary.text = QStringLiteral("Read %1 file(s): stored %2 match(es), skipped %3, updated %4. "
                                  "Careers derived from the record: %5 player(s); kept as typed: "
                                  "%6. Match facts from Cricsheet (cricsheet.org), ODC-BY 1.0.\n")
                       .arg(report.filesRead)
                       .arg(report.stored)
                       .arg(report.skipped.size())
                       .arg(report.updated)
                       .arg(report.careers)
                       .arg(report.keptAsTyped);
    // Placed before the early return below, so refused careers are told even when no file was
    // skipped.
    if (!report.careersRefused.empty()) {
        summary.text += QStringLiteral("Careers not derived, the record refusing them:\n");
        for (const auto& [person, why] : report.careersRefused) {
            summary.text += QStringLiteral("  ") + text::PrintableName(person)
                + QStringLiteral(": ") + why + u'\n';
        }
    }
    if (report.skipped.empty()) {
        return summary;
    }
    // By reason, in the order the files were given.
    std::map<QString, std::vector<const SkippedFile*>> byReason;
    for (const SkippedFile& file : report.skipped) {
        // Points into the report, which must stay unchanged while the groups are in use.
        byReason[file.reason].push_back(&file);
    }
    // A map keeps its own key order, so the groups are copied out to be sorted by size. The sort
    // is stable: groups of 3, 5 and 3 files come out as the 5, then the two 3s still in order of
    // their reason.
    std::vector<std::pair<QString, std::vector<const SkippedFile*>>> groups(
        byReason.begin(), byReason.end());
    std::stable_sort(groups.begin(), groups.end(),
        [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });

    bool cut = false;
    summary.text += QStringLiteral("Skipped, by reason:\n");
    for (const auto& [reason, files] : groups) {
        // A file's name and the names in a reason come from outside: one with a
        // line break in it could pass for a line of the summary.
        summary.text
            += QStringLiteral("  %1: %2\n").arg(text::PrintableName(reason)).arg(files.size());
        for (std::size_t i = 0; i < files.size() && i < kNamedPerReason; ++i) {
            summary.text += QStringLiteral("    ") + text::PrintableName(files[i]->path) + u'\n';
        }
        if (files.size() > kNamedPerReason) {
            // With 25 files, 20 are named and this line says 5 more.
            summary.text
                += QStringLiteral("    ... and %1 more\n").arg(files.size() - kNamedPerReason);
            cut = true;
        }
    }
    if (cut) {
        QByteArray list;
        // The list goes through the report itself, so it holds every skipped file in the given
        // order, not only those left out above.
        for (const SkippedFile& file : report.skipped) {
            list += text::PrintableName(file.path).toUtf8() + ": "
                + text::PrintableName(file.reason).toUtf8() + '\n';
        }
        const QString path = listFolder.absoluteFilePath(QStringLiteral("import-skipped.txt"));
        const QString failure = WriteWholeFile(path, list, FileAccess::Usual);
        // An empty answer means the file was written; otherwise fullListWritten stays empty.
        if (failure.isEmpty()) {
            summary.fullListWritten = path;
        } else {
            summary.text += QStringLiteral("(the full list could not be written: ") + failure
                + QStringLiteral(")\n");
        }
    }
    return summary;
}

} // namespace zorek
