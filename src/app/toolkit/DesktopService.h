#pragma once

class QUrl;

namespace zorek {

// The desktop's "open": a local page or a web address in the default program.
class DesktopService
{
public:
    virtual ~DesktopService();
    // False when the desktop has no program for it; never blocks.
    virtual bool open(const QUrl& target) = 0;
};

class QtDesktopService final : public DesktopService
{
public:
    bool open(const QUrl& target) override;
};

} // namespace zorek
