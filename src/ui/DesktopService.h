#pragma once

#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

namespace zorek {

// The desktop's "open": a local page or a web address in the default program.
class DesktopService
{
public:
    // Called on the window thread when the opener, once started, reports that it
    // could not open the target after all (no browser installed, say).
    using FailedLater = std::function<void()>;

    virtual ~DesktopService();
    // False when the desktop has no program for it; never blocks.
    virtual bool open(const QUrl& target, FailedLater failedLater = {}) = 0;
    // The desktop's own file dialog for Cricsheet's files: zip archives or match
    // files (.json), several at once; nothing when the operator cancels.
    virtual QStringList chooseFilesToImport(QWidget* parent) = 0;
};

class QtDesktopService final : public DesktopService
{
public:
    bool open(const QUrl& target, FailedLater failedLater = {}) override;
    QStringList chooseFilesToImport(QWidget* parent) override;
};

} // namespace zorek
