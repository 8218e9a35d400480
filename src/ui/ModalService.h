#pragma once

class QDialog;

namespace zorek {

// Shows a window modally: the caller waits until it is closed. Tests replace it
// with a recorder that looks at the window and closes it.
class ModalService
{
public:
    virtual ~ModalService();
    virtual void showModal(QDialog& dialog) = 0;
};

class QtModalService final : public ModalService
{
public:
    void showModal(QDialog& dialog) override;
};

} // namespace zorek
