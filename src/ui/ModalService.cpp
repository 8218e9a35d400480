#include "ModalService.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace zorek {

ModalService::~ModalService() = default;

void QtModalService::showModal(QDialog& dialog)
{
    // The window manager hands the focus back to the dialog's parent (the main
    // window); the operator goes on in the window that was active before.
    const QPointer<QWidget> before = QApplication::activeWindow();
    dialog.exec();
    if (before && before != dialog.parentWidget()) {
        before->activateWindow();
    }
}

} // namespace zorek
