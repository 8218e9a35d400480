#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zorek {

struct ImportReport;

// What an import from the windows did, in the command line's words, with every
// skipped file by its reason in a list that can be read, copied and saved (as
// import-skipped.txt in the application folder).
class ImportSummaryDialog final : public QDialog
{
    Q_OBJECT

public:
    ImportSummaryDialog(
        const ImportReport& report, const QString& applicationFolder, QWidget* parent);

    QPlainTextEdit* summary() const { return m_summary; }
    QListWidget* skippedList() const { return m_skipped; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* saveButton() const { return m_save; }
    QLabel* savedLine() const { return m_saved; }

private:
    QString listText() const;

    QString m_folder;
    QPlainTextEdit* m_summary;
    QListWidget* m_skipped;
    QPushButton* m_copy;
    QPushButton* m_save;
    QPushButton* m_close;
    QLabel* m_saved;
};

} // namespace zorek
