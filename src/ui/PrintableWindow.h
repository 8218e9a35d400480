#pragma once

#include <QString>

namespace zorek {

// A window whose content prints as a page (File > Print / Save): the page of
// what it shows, or nothing when it shows nothing to print.
class PrintableWindow
{
public:
    virtual ~PrintableWindow() = default;
    virtual QString printablePage() const = 0;
};

} // namespace zorek
