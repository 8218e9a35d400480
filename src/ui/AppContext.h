#pragma once

#include "app/InfoUpto.h"
#include "app/Settings.h"
#include "app/StartupSchedule.h"
#include "store/Session.h"

#include <QColor>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

class QWidget;

namespace zorek {

class ChangeUndoStack;
class StoreError;
class DesktopService;
class MessageService;
class ModalService;
class WindowRegistry;

// The shared colour of the working windows, &H00FEEDEE& (a pale lavender).
inline constexpr quint32 kBackColourBgr = 16707054;

// The services a window may call on; main wires the real ones, tests recorders.
struct AppServices
{
    MessageService& messages;
    ModalService& modal;
    DesktopService& desktop;
};

// What the windows of one run share: the settings, the database session, the
// application-wide values and the services. Passed to every window that needs it.
class AppContext
{
public:
    AppContext(QString folder, Settings settings, AppServices services);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    const QString& folder() const { return m_folder; }
    const Settings& settings() const { return m_settings; }
    MessageService& messages() { return m_services.messages; }
    ModalService& modal() { return m_services.modal; }
    DesktopService& desktop() { return m_services.desktop; }

    // Opens Info.mdb of the application folder with the database password setting;
    // the back colour is set only when that succeeds. Throws StoreError.
    void openDataBase();
    // Takes a session opened elsewhere (on the start-up's worker thread) as the
    // session of the run.
    void adoptSession(std::unique_ptr<Session> session);
    void closeDataBase();
    bool hasSession() const { return m_session != nullptr; }
    // A session of its own on the same file, as a reader: for a record read off the
    // window's thread beside the session's writes. Throws StoreError.
    std::unique_ptr<Session> openReader() const;
    Session& session(); // throws StoreError when no session is open

    // Unset until the session opens.
    const std::optional<QColor>& backColour() const { return m_backColour; }
    // Gives the widget the back colour if it is set.
    void applyBackColour(QWidget* widget) const;

    QString tipText;
    LastCardInfo lastCard;
    StartupSchedule schedule;

    WindowRegistry& windows() { return *m_windows; }
    // The changes of this run that Edit > Undo takes back.
    ChangeUndoStack& changes() { return *m_changes; }

    // A read or write the store failed, told in the program's manner with its
    // reason: "The records could not be read: Info.mdb is in use." A damaged file
    // is told as such, with what to do.
    void tellFailure(const QString& what, const StoreError& error);

    // A failure that the handler where could not explain: logged with its detail
    // (standard error and zorek.log) and shown as "Unexpected error: DETAIL".
    void reportUnexpected(const QString& where, const std::exception& error);
    // The same, logged only, for handlers that must go on without a word (the
    // orderly end of the program).
    void logUnexpected(const QString& where, const std::exception& error) const;

private:
    QString m_folder;
    Settings m_settings;
    AppServices m_services;
    std::unique_ptr<Session> m_session;
    std::optional<QColor> m_backColour;
    std::unique_ptr<WindowRegistry> m_windows;
    std::unique_ptr<ChangeUndoStack> m_changes;
};

} // namespace zorek
