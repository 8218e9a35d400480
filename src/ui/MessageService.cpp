#include "MessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace zorek {

namespace {

// What a title bar takes beside its title: the icon, the buttons, the margins.
constexpr int kTitleBarDecoration = 160;

} // namespace

MessageService::~MessageService() = default;

QString MessageBoxText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QtMessageService::QtMessageService(QString applicationTitle)
    : m_applicationTitle(std::move(applicationTitle))
{ }

MessageAnswer QtMessageService::show(
    const QString& text, const std::optional<QString>& title, MessageButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.value_or(m_applicationTitle));
    box.setText(MessageBoxText(text));
    box.setTextFormat(Qt::PlainText);
    // Wide enough for its title: a short message ("Updated") would otherwise give
    // a box whose title bar cuts "Message" down to "M… ge".
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titleBar
            = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarDecoration;
        grid->addItem(new QSpacerItem(titleBar, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (buttons == MessageButtons::YesNo) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

} // namespace zorek
