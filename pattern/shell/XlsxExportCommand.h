#pragma once

#include <QString>

#include <functional>

class QProcess;
class QWidget;

namespace goniax {

class CVexDoc;

// Opens a written workbook in the desktop's spreadsheet application; false when nothing could
// open it. Tests install their own with SetWorkbookOpener (an empty one restores the desktop).
using WorkbookOpener = std::function<bool(const QString& path)>;
void SetWorkbookOpener(WorkbookOpener opener);

// Reports "Erreur de démarrage Excel" when the desktop's opener of the workbook at path ends in
// failure, and disposes of the opener once it has ended.
void WatchWorkbookOpener(QProcess& opener, const QString& path);

// The spreadsheet export command: asks where to write the workbook (replacement question for an
// existing file), writes it and hands it to the spreadsheet application. Every failure ends
// with "Erreur de démarrage Excel" and the reason on a second line.
void OnExportXlsx(QWidget* parent, const CVexDoc& doc);

}  // namespace goniax
