#pragma once

#include "TestApp.h"
#include "ui/WindowId.h"

#include <QString>

#include <memory>

class QDialog;

namespace zorek {
class MainWindow;
class WindowCommands;
} // namespace zorek

namespace zorek::testing {

// The program as the operator finds it after the login: every window known, the
// main window shown and active with its panels, a database in a temporary
// folder. The tip window really opens modally and waits for a key: the test's
// tipKeys close it as a person would (Enter by default).
class Desktop
{
public:
    Desktop();
    ~Desktop();

    // Logs in: opens the session and shows the main window with its panels.
    void start();
    // Runs a shortcut of the main window as a person presses it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers);
    // A loaded window by its name, or null.
    QWidget* window(WindowId id);
    QWidget* activeChild(); // the working window the operator is in, or null
    // Closes the session and opens the file again, to read what really landed.
    Session& reopen();

    TestFolder folder;
    TestApp app { folder };
    std::unique_ptr<WindowCommands> commands;
    std::unique_ptr<MainWindow> main;
    QStringList tips; // the tip texts shown, in order
};

} // namespace zorek::testing
