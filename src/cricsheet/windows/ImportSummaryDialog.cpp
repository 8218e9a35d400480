#include "ImportSummaryDialog.h"

#include "cricsheet/ImportSummary.h"
#include "store/TextConversions.h"
#include "store/WholeFile.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace zorek {

ImportSummaryDialog::ImportSummaryDialog(
    const ImportReport& report, const QString& applicationFolder, QWidget* parent)
    : QDialog(parent)
    , m_folder(applicationFolder)
    , m_summary(new QPlainTextEdit(this))
    , m_skipped(new QListWidget(this))
    , m_copy(new QPushButton(QStringLiteral("&Copy list"), this))
    , m_save(new QPushButton(QStringLiteral("&Save list"), this))
    , m_close(new QPushButton(QStringLiteral("Close"), this))
    , m_saved(new QLabel(this))
{
    setObjectName(QStringLiteral("ImportSummary"));
    setWindowTitle(QStringLiteral("Import from Cricsheet"));
    m_summary->setObjectName(QStringLiteral("ImportSummaryText"));
    m_summary->setAccessibleName(QStringLiteral("What the import did"));
    m_summary->setReadOnly(true);
    m_summary->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_skipped->setObjectName(QStringLiteral("SkippedFiles"));
    m_skipped->setAccessibleName(QStringLiteral("Skipped files"));
    m_skipped->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // The words of the command line, the full list going where the command line's
    // goes: the application folder.
    const ImportSummary words = SummariseImport(report, QDir(applicationFolder));
    QString text = words.text;
    if (report.cancelled) {
        text.prepend(QStringLiteral("Cancelled: the files not yet stored were left.\n"));
    }
    if (!words.fullListWritten.isEmpty()) {
        text += QStringLiteral("The full list of skipped files is in ") + words.fullListWritten
            + QStringLiteral(".\n");
    }
    m_summary->setPlainText(text);

    // Each skipped file under its reason, the reasons in the order of the summary.
    std::map<QString, QStringList> byReason;
    for (const SkippedFile& file : report.skipped) {
        byReason[text::PrintableName(file.reason)].append(text::PrintableName(file.path));
    }
    for (const auto& [reason, files] : byReason) {
        for (const QString& file : files) {
            m_skipped->addItem(reason + QStringLiteral(": ") + file);
        }
    }
    m_copy->setEnabled(m_skipped->count() > 0);
    m_save->setEnabled(m_skipped->count() > 0);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_copy);
    buttons->addWidget(m_save);
    buttons->addWidget(m_saved, 1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    auto* summaryCaption = new QLabel(QStringLiteral("&Summary:"), this);
    summaryCaption->setBuddy(m_summary);
    auto* listCaption
        = new QLabel(QStringLiteral("S&kipped files (%1):").arg(m_skipped->count()), this);
    listCaption->setBuddy(m_skipped);
    layout->addWidget(summaryCaption);
    layout->addWidget(m_summary, 1);
    layout->addWidget(listCaption);
    layout->addWidget(m_skipped, 1);
    layout->addLayout(buttons);
    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 30);

    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_copy, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(listText());
        m_saved->setText(QStringLiteral("Copied."));
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        const QString path = QDir(m_folder).absoluteFilePath(QStringLiteral("import-skipped.txt"));
        const QString failure = WriteWholeFile(path, listText().toUtf8(), FileAccess::Usual);
        m_saved->setText(failure.isEmpty() ? QStringLiteral("Saved in ") + path
                                           : QStringLiteral("Not saved: ") + failure);
    });
    m_close->setDefault(true);
    m_close->setFocus();
}

QString ImportSummaryDialog::listText() const
{
    // The lines selected, or every line when none is.
    QStringList lines;
    const QList<QListWidgetItem*> selected = m_skipped->selectedItems();
    if (!selected.isEmpty()) {
        for (int row = 0; row < m_skipped->count(); ++row) {
            if (m_skipped->item(row)->isSelected()) {
                lines.append(m_skipped->item(row)->text());
            }
        }
    } else {
        for (int row = 0; row < m_skipped->count(); ++row) {
            lines.append(m_skipped->item(row)->text());
        }
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace zorek
