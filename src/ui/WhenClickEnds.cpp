#include "WhenClickEnds.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace zorek::toolkit {

namespace {

// Watches the application for the end of the click that is under way, then
// queues the step behind the release's own handling and goes.
class ClickEndWatch final : public QObject
{
public:
    ClickEndWatch(QObject* context, std::function<void()> step)
        : QObject(context)
        , m_step(std::move(step))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A release with another button still down is not the end; a program
        // left while the button is held will not see its release.
        const bool ended = (event->type() == QEvent::MouseButtonRelease
                               && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            || event->type() == QEvent::ApplicationDeactivate;
        if (ended && !m_done) {
            m_done = true;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::move(m_step));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_step;
    bool m_done = false;
};

} // namespace

void WhenClickEnds(QObject* context, std::function<void()> step)
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        step();
        return;
    }
    new ClickEndWatch(context, std::move(step));
}

} // namespace zorek::toolkit
