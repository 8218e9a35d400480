#pragma once

#include "ui/DesktopService.h"
#include "ui/MessageService.h"
#include "ui/ModalService.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zorek::testing {

struct ShownMessage
{
    QString text;
    std::optional<QString> title;
    MessageButtons buttons;
};

// Remembers every message box and answers it at once: Yes/No boxes take the next
// queued answer (Yes when none is queued).
class RecordingMessages final : public MessageService
{
public:
    MessageAnswer show(
        const QString& text, const std::optional<QString>& title, MessageButtons buttons) override;

    void queueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    // Runs while the box would be open (for instance to look at the windows).
    std::function<void(const ShownMessage&)> onShow;

    std::vector<ShownMessage> shown;
    QStringList texts() const;

private:
    std::deque<MessageAnswer> m_answers;
};

// Remembers each modal window and closes it at once.
class RecordingModal final : public ModalService
{
public:
    void showModal(QDialog& dialog) override;

    // How many were shown, once what is waiting to show has shown (a tip waits
    // for its window to settle).
    qsizetype settledCount();

    std::function<void(QDialog&)> onShow;
    QStringList shownWindows; // object names
};

class RecordingDesktop final : public DesktopService
{
public:
    bool open(const QUrl& target, FailedLater failedLater = {}) override;
    // The files the file dialog is answered with, and how many times it was asked.
    QStringList chooseFilesToImport(QWidget* parent) override;

    std::vector<QUrl> opened;
    QStringList filesToImport;
    int importDialogs = 0;
    bool answer = true; // the opener started
    bool failsLater = false; // and then said it could not open it
};

} // namespace zorek::testing
