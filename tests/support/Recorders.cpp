#include "Recorders.h"

#include <QCoreApplication>
#include <QDialog>

namespace zorek::testing {

MessageAnswer RecordingMessages::show(
    const QString& text, const std::optional<QString>& title, MessageButtons buttons)
{
    shown.push_back({ text, title, buttons });
    if (onShow) {
        onShow(shown.back());
    }
    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    if (m_answers.empty()) {
        return MessageAnswer::Yes;
    }
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QStringList RecordingMessages::texts() const
{
    QStringList all;
    for (const ShownMessage& message : shown) {
        all.append(message.text);
    }
    return all;
}

qsizetype RecordingModal::settledCount()
{
    QCoreApplication::processEvents();
    return shownWindows.size();
}

void RecordingModal::showModal(QDialog& dialog)
{
    shownWindows.append(dialog.objectName());
    if (onShow) {
        onShow(dialog);
    }
    dialog.reject();
}

QStringList RecordingDesktop::chooseFilesToImport(QWidget* /*parent*/)
{
    ++importDialogs;
    return filesToImport;
}

bool RecordingDesktop::open(const QUrl& target, FailedLater failedLater)
{
    opened.push_back(target);
    if (answer && failsLater && failedLater) {
        failedLater();
    }
    return answer;
}

} // namespace zorek::testing
