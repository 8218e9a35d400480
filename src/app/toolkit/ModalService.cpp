#include "ModalService.h"

#include <QDialog>

namespace zorek {

ModalService::~ModalService() = default;

void QtModalService::showModal(QDialog& dialog)
{
    dialog.exec();
}

} // namespace zorek
