#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace zorek {

enum class MessageButtons
{
    Ok,
    YesNo
};
enum class MessageAnswer
{
    Ok,
    Yes,
    No
};

// Every message box of the program goes through this service, so tests can
// answer and record them instead of blocking on a real box.
class MessageService
{
public:
    virtual ~MessageService();

    // Shows the text (a carriage return breaks the line) with the given title, or
    // the application's title when there is none, and returns the button pressed.
    virtual MessageAnswer show(
        const QString& text, const std::optional<QString>& title, MessageButtons buttons)
        = 0;

    void tell(const QString& text, const std::optional<QString>& title = std::nullopt)
    {
        show(text, title, MessageButtons::Ok);
    }
    bool ask(const QString& text, const std::optional<QString>& title = std::nullopt)
    {
        return show(text, title, MessageButtons::YesNo) == MessageAnswer::Yes;
    }
};

// The message text as a box shows it: carriage returns (alone or before a line
// feed) become line breaks.
QString MessageBoxText(const QString& text);

// Real message boxes, modal over the active window.
class QtMessageService final : public MessageService
{
public:
    explicit QtMessageService(QString applicationTitle);
    MessageAnswer show(
        const QString& text, const std::optional<QString>& title, MessageButtons buttons) override;

private:
    QString m_applicationTitle;
};

} // namespace zorek
