#include "ImportProgressDialog.h"

#include "cricsheet/CricsheetImport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zorek {

ImportProgressDialog::ImportProgressDialog(QWidget* parent)
    : QDialog(parent)
    , m_stage(new QLabel(QStringLiteral("Reading the files..."), this))
    , m_counts(new QLabel(this))
    , m_timeLeft(new QLabel(this))
    , m_bar(new QProgressBar(this))
    , m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("ImportProgress"));
    setWindowTitle(QStringLiteral("Import from Cricsheet"));
    setWindowModality(Qt::ApplicationModal);
    m_counts->setObjectName(QStringLiteral("ImportCounts"));
    m_bar->setAccessibleName(QStringLiteral("Import progress"));
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stage);
    layout->addWidget(m_bar);
    layout->addWidget(m_counts);
    layout->addWidget(m_timeLeft);
    layout->addLayout(buttons);
    // Wide enough for the longest counts line, so the dialog does not jump.
    m_counts->setMinimumWidth(
        fontMetrics().horizontalAdvance(
            QStringLiteral("File 100000 of 100000: 100000 stored, 100000 updated, 100000 skipped"))
        + 8);
    connect(m_cancel, &QPushButton::clicked, this, &ImportProgressDialog::askCancel);
    m_cancel->setFocus();
}

void ImportProgressDialog::showProgress(const ImportReport& report)
{
    const int skipped = static_cast<int>(report.skipped.size());
    const bool reading = report.filesRead < report.filesFound;
    const bool settling = report.settling;
    m_stage->setText(m_cancelAsked ? QStringLiteral("Stopping after the matches being stored...")
            : reading              ? QStringLiteral("Reading the files...")
            : settling             ? QStringLiteral("Working out the names and careers...")
                                   : QStringLiteral("Storing the matches..."));
    m_counts->setText(QStringLiteral("File %1 of %2: %3 stored, %4 updated, %5 skipped")
                          .arg(report.filesRead)
                          .arg(report.filesFound)
                          .arg(report.stored)
                          .arg(report.updated)
                          .arg(skipped));
    // Reading and storing are the two halves of the work.
    const int total = std::max(report.filesFound, 1) * 2;
    const int done = std::min(report.filesRead + report.processed, total);
    m_bar->setRange(0, total);
    m_bar->setValue(done);
    m_timeLeft->setText(m_timeLeftOf.text(report));
}

void ImportProgressDialog::reject()
{
    askCancel();
}

void ImportProgressDialog::askCancel()
{
    if (m_cancelAsked) {
        return;
    }
    m_cancelAsked = true;
    m_cancel->setEnabled(false);
    m_stage->setText(QStringLiteral("Stopping after the matches being stored..."));
}

} // namespace zorek
