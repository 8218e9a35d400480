#include "DesktopFixture.h"

#include "PersonDriver.h"
#include "matches/windows/MatchWindows.h"
#include "players/windows/PlayerWindows.h"
#include "queries/windows/QueryWindows.h"
#include "shell/MainWindow.h"
#include "shell/ShellWindows.h"
#include "shell/WindowCommands.h"
#include "ui/ModalService.h"
#include "ui/TipWindow.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

namespace zorek::testing {

Desktop::Desktop()
{
    folder.createDatabase();
    RegisterShellWindows(app.context);
    RegisterMatchWindows(app.context);
    RegisterQueryWindows(app.context);
    RegisterPlayerWindows(app.context);
    app.modal.onShow = [this](QDialog& dialog) {
        if (auto* tip = qobject_cast<TipWindow*>(&dialog)) {
            tips.append(tip->tipText());
        }
        // The tip waits for the operator: Enter, once the tip has the focus.
        auto* closer = new QTimer(&dialog);
        closer->setInterval(5);
        QObject::connect(closer, &QTimer::timeout, &dialog, [&dialog] {
            QWidget* focused = QApplication::focusWidget();
            if (focused != nullptr && focused->window() == &dialog) {
                QTest::keyClick(focused, Qt::Key_Return);
            }
        });
        closer->start();
        QTimer::singleShot(3000, &dialog, [&dialog] { dialog.reject(); }); // never hang a test
        QtModalService().showModal(dialog); // as the program shows it
        // What a window manager does when a dialog closes and nothing else takes
        // the focus: it goes back to the dialog's parent.
        Settle();
        if (QApplication::activeWindow() == nullptr && dialog.parentWidget() != nullptr) {
            QApplication::setActiveWindow(dialog.parentWidget()->window());
        }
    };
}

Desktop::~Desktop()
{
    main.reset();
    commands.reset();
}

void Desktop::start()
{
    // A desktop of its own: windows that earlier tests left open would take the
    // activation and the mouse.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    app.context.openDataBase();
    commands = std::make_unique<WindowCommands>(app.context);
    main = std::make_unique<MainWindow>(app.context, *commands);
    main->resize(1024, 768);
    main->show();
    QApplication::setActiveWindow(main.get());
    Settle();
}

void Desktop::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Press(key, modifiers);
}

QWidget* Desktop::window(WindowId id)
{
    return app.context.windows().window(id);
}

Session& Desktop::reopen()
{
    app.context.closeDataBase();
    app.context.openDataBase();
    return app.context.session();
}

QWidget* Desktop::activeChild()
{
    QMdiSubWindow* frame = main->mdiArea()->activeSubWindow();
    return frame != nullptr ? frame->widget() : nullptr;
}

} // namespace zorek::testing
