#pragma once

#include "cricsheet/ImportTimeLeft.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zorek {

struct ImportReport;

// What an import from the windows has done so far: the files read of all, the
// matches stored, updated and skipped, the time left, and Cancel, which stops it
// at the next batch. Every other window waits (takes no input) while it shows.
class ImportProgressDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit ImportProgressDialog(QWidget* parent);

    // Shows the counts of the report, and what is left by the pace so far.
    void showProgress(const ImportReport& report);
    bool cancelAsked() const { return m_cancelAsked; }

    QLabel* countsLine() const { return m_counts; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void reject() override; // Escape and the title bar's close: Cancel

private:
    void askCancel();

    QLabel* m_stage;
    QLabel* m_counts;
    QLabel* m_timeLeft;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    ImportTimeLeft m_timeLeftOf;
    bool m_cancelAsked = false;
};

} // namespace zorek
