#pragma once

#include "TestApp.h"
#include "shell/MainWindow.h"
#include "shell/WindowCommands.h"
#include "ui/WindowId.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>

namespace zorek::testing {

// The program's main window over a test application, and one working window
// opened from its menu, as the operator opens it.
template<typename Window> struct OpenedFromMenu
{
    OpenedFromMenu(
        TestApp& app, void (*registerWindows)(AppContext&), const char* menuItem, WindowId id)
        : commands(registered(app.context, registerWindows))
        , main(app.context, commands)
    {
        main.show();
        QApplication::setActiveWindow(&main);
        main.action(QString::fromLatin1(menuItem))->trigger();
        window = qobject_cast<Window*>(app.context.windows().window(id));
    }

    WindowCommands commands;
    MainWindow main;
    Window* window = nullptr;

private:
    static AppContext& registered(AppContext& context, void (*registerWindows)(AppContext&))
    {
        registerWindows(context);
        return context;
    }
};

} // namespace zorek::testing
