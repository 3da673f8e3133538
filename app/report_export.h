// The window's document of the last run: 「PDFに出力」 through a save dialog, 「印刷」 through
// the print preview.
#pragma once

#include <QString>

#include "print/document.h"

class QPrintPreviewDialog;
class QWidget;

namespace korvanel {

class Dialogs;

/// The name the save dialog proposes: the input file's name with ".pdf" beside it, or
/// 計算書.pdf when the boxes come from no file.
QString DefaultPdfName(const QString& inputFile);

/// Asks for a file name through `dialogs` and writes `document` there as PDF, replacing any
/// old file atomically; a failure goes to the error box and leaves the old file. Returns
/// whether a file was written.
bool ExportPdf(QWidget* parent, Dialogs& dialogs, const ReportDocument& document,
               const QString& inputFile = QString());

/// The print preview of `document` on an A4 portrait printer, not yet shown; printing from
/// it prints the pages it shows.
QPrintPreviewDialog* CreatePrintPreview(QWidget* parent, const ReportDocument& document);

/// Shows the print preview of `document` and waits until it is closed.
void PrintReport(QWidget* parent, const ReportDocument& document);

}  // namespace korvanel
