#pragma once

#include <QStringList>

class QWidget;

namespace zorek {

class AppContext;

// Match Info_ODI > Import from Cricsheet: the desktop's file dialog for zip
// archives and match files, then the import of what was chosen.
void ChooseAndImportCricsheet(AppContext& context, QWidget* parent);

// Imports Cricsheet's files (zip archives, match files, folders searched for
// them) into the open record, as zorek-admin import-cricsheet does: the progress
// in a dialog that every other window waits behind (the files are read on worker
// threads, the matches stored in batches between which the windows repaint and
// Cancel is heard), then the summary. The import is one step of Edit > Undo.
void ImportCricsheetFromWindow(AppContext& context, const QStringList& paths, QWidget* parent);

// What a drop on the main window may hand to the import: a folder, a zip archive
// or a match file (.json), by its name.
bool IsImportablePath(const QString& path);

} // namespace zorek
