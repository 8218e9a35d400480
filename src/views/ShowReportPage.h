#pragma once

#include <QString>

namespace zorek {

class AppContext;

// Writes the page to empty.htm in the application folder and asks the desktop to
// open it in the default program; returns at once. When the file cannot be
// written nothing is opened and false is returned; the operator is not told.
bool ShowReportPage(AppContext& context, const QString& page);

} // namespace zorek
