#include "AppContext.h"

#include "ChangeUndoStack.h"
#include "MessageService.h"
#include "Toolkit.h"
#include "WindowRegistry.h"
#include "app/ErrorLog.h"
#include "app/FolderDataBase.h"
#include "app/OpenFailureText.h"
#include "store/FailureReason.h"
#include "store/OpenFailure.h"
#include "store/Secrets.h"
#include "store/StoreError.h"

namespace zorek {

AppContext::AppContext(QString folder, Settings settings, AppServices services)
    : m_folder(std::move(folder))
    , m_settings(std::move(settings))
    , m_services(services)
    , m_windows(std::make_unique<WindowRegistry>())
    , m_changes(std::make_unique<ChangeUndoStack>(*this))
{
    // The database password is read again when the file is opened and wiped once it
    // has been used: it does not stay in memory for the whole run.
    WipeSecret(m_settings.databasePassword);
}

AppContext::~AppContext()
{
    m_windows.reset();
    closeDataBase();
}

void AppContext::openDataBase()
{
    adoptSession(OpenFolderDataBase(m_folder));
}

std::unique_ptr<Session> AppContext::openReader() const
{
    return OpenFolderDataBase(m_folder, TableRows::ColumnsOnly, Access::Read);
}

void AppContext::adoptSession(std::unique_ptr<Session> session)
{
    m_session = std::move(session);
    m_backColour = toolkit::ColourFromBgr(kBackColourBgr);
}

void AppContext::closeDataBase()
{
    m_changes->clear();
    CloseDataBase(m_session);
}

Session& AppContext::session()
{
    if (!m_session) {
        throw StoreError(StoreError::Kind::NoCurrentRow, "no database session is open");
    }
    return *m_session;
}

void AppContext::applyBackColour(QWidget* widget) const
{
    if (m_backColour) {
        toolkit::ApplyBackColour(widget, *m_backColour);
    }
}

void AppContext::logUnexpected(const QString& where, const std::exception& error) const
{
    LogUnexpected(m_folder, where, QString::fromUtf8(error.what()));
}

void AppContext::tellFailure(const QString& what, const StoreError& error)
{
    if (IsDamagedFile(error)) {
        messages().tell(OpenFailureText(OpenFailure::Damaged, DatabasePath(m_folder)),
            QStringLiteral("Message"));
        return;
    }
    messages().tell(
        what + QStringLiteral(": ") + FailureReason(error) + u'.', QStringLiteral("Message"));
}

void AppContext::reportUnexpected(const QString& where, const std::exception& error)
{
    logUnexpected(where, error);
    // A damaged file is no fault of the program: the operator is told what it is.
    if (const auto* store = dynamic_cast<const StoreError*>(&error);
        store != nullptr && IsDamagedFile(*store)) {
        messages().tell(OpenFailureText(OpenFailure::Damaged, DatabasePath(m_folder)),
            QStringLiteral("Message"));
        return;
    }
    messages().tell(QStringLiteral("Unexpected error: ") + QString::fromUtf8(error.what()),
        QStringLiteral("Message"));
}

} // namespace zorek
