// The save dialog and the print preview over the document painter of print/.
#include "app/report_export.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <exception>
#include <memory>

#include "app/dialogs.h"

namespace korvanel {

// Takes a finished report document to a PDF file or to a print preview. For the file, the save
// dialog opens on the name built here, and writing starts only once the dialog has returned a
// name. For the preview, a heap-allocated dialog paints from its own copy on each request, and
// printing blocks until that dialog closes.
QString DefaultPdfName(const QString& inputFile) {
  if (inputFile.isEmpty()) return QStringLiteral("計算書.pdf");
  const QFileInfo input(inputFile);
  // Only the last suffix is replaced: "walls/a.b.txt" proposes "walls/a.b.pdf".
  return input.dir().filePath(input.completeBaseName() + QStringLiteral(".pdf"));
}

bool ExportPdf(QWidget* parent, Dialogs& dialogs, const ReportDocument& document,
               const QString& inputFile) {
  QFileDialog dialog(parent);
  PrepareSaveDialog(dialog, "PdfDialog", QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)"));
  dialog.selectFile(DefaultPdfName(inputFile));
  const std::optional<QString> name = dialogs.ExecuteSave(dialog);
  // Cancelling returns false without an error box, so the result alone does not tell it from a
  // failed write.
  if (!name) return false;
  try {
    WritePdf(QFile::encodeName(*name).toStdString(), document);
  } catch (const std::exception& error) {
    dialogs.ShowError(parent, ErrorBoxText(QString::fromUtf8(error.what())));
    return false;
  }
  return true;
}

QPrintPreviewDialog* CreatePrintPreview(QWidget* parent, const ReportDocument& document) {
  auto* preview = new QPrintPreviewDialog(parent);
  preview->setObjectName("PrintPreview");
  preview->setAttribute(Qt::WA_DeleteOnClose);
  SetUpPrinter(*preview->printer());
  // The preview paints again whenever the user changes the printer; it keeps its own copy.
  auto kept = std::make_shared<const ReportDocument>(document);
  QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                   [kept](QPrinter* printer) { PaintDocument(*printer, *kept); });
  return preview;
}

void PrintReport(QWidget* parent, const ReportDocument& document) {
  // With WA_DeleteOnClose set, exec() also deletes the dialog, so the pointer is not kept.
  CreatePrintPreview(parent, document)->exec();
}

}  // namespace korvanel
