// Shared pieces of the window tests: recorded dialogs, typing into boxes, whole files read and
// written, the core's own run, and what a figure view shows.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "app/figure_view.h"
#include "app/form1.h"
#include "app/masked_edit.h"
#include "drawing/figure.h"

class QAction;
class QDialog;
class QPlainTextEdit;
class QStatusBar;

namespace korvanel::test {

/// One box the window showed, in the order shown.
struct ShownBox {
  enum Kind { Message, Error };
  Kind kind;
  QString text;
  bool operator==(const ShownBox&) const = default;
};

/// Dialogs that record what the window shows and answer the file dialogs and the question about
/// unsaved inputs from queues.
class FakeDialogs final : public Dialogs {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;
  std::optional<QString> ExecuteSave(QFileDialog& dialog) override;
  std::optional<QString> ExecuteOpen(QFileDialog& dialog) override;
  /// The next of `unsavedAnswers`; the test program ends when there is none.
  UnsavedChoice AskUnsaved(QWidget* parent, const QString& text) override;

  std::vector<ShownBox> shown;
  /// The file names the save dialog proposed, one per opening.
  QStringList proposedNames;
  /// The answers of the save dialog: a file name, or an empty text for Cancel.
  std::deque<QString> saveAnswers;
  /// The answers of the open dialog, likewise.
  std::deque<QString> openAnswers;
  /// How often the open dialog was shown.
  int openCount = 0;
  /// The questions about unsaved inputs, and their answers.
  QStringList questions;
  std::deque<UnsavedChoice> unsavedAnswers;
};

/// Points the program's settings (the recent input files) into a folder of its own for as long
/// as it lives, so that tests neither read nor write the user's.
class SettingsSandbox {
 public:
  SettingsSandbox();
  ~SettingsSandbox();

 private:
  QTemporaryDir folder_;
};

/// The folder beside the test program, where the build copied the tables.
std::filesystem::path TablesFolder();

/// A window on the tables beside the test program.
struct Window {
  FakeDialogs dialogs;
  std::unique_ptr<TForm1> form;

  explicit Window(const std::filesystem::path& tablesFolder = TablesFolder());
  MaskEdit* Box(const char* name) const;
  QPlainTextEdit* Memo() const;
  QStatusBar* StatusBar() const;
  /// The memo's text split at its line breaks.
  QStringList MemoLines() const;
  /// Empties a box as a user would and types `keys` from its first position;
  /// each "_" in `keys` steps over one position, leaving it empty.
  void Type(const char* boxName, const QString& keys, int startPosition = 0) const;
  void ClickButton(const char* name) const;
  /// A menu command by its action's object name.
  QAction* Action(const char* name) const;
  /// Shows the window and waits until it is active, as a user finds it; false if it never is.
  bool ShowActive() const;
};

/// The whole of a file; the test program ends when it cannot be read.
QByteArray FileBytes(const QString& path);

/// Replaces a file with `bytes`; the test program ends when it cannot be written.
void WriteFile(const QString& path, const QByteArray& bytes);

/// Drags the file at `path` onto `target` and drops it there, as from a file manager.
void Drop(QWidget* target, const QString& path);

/// The text of a PDF file as pdftotext lays it out; empty when it cannot be read.
QString PdfText(const QString& path);

/// Closes the modal dialog that opens next, from inside its event loop, and sets `shown` then;
/// call QCoreApplication::processEvents() after the command that may open one.
void RejectNextModal(bool& shown);

/// Edits the modal dialog that opens next, from inside its event loop, then presses its OK.
void AcceptNextModal(std::function<void(QDialog&)> edit);

/// What the core reports for the given box texts (other boxes at their start texts).
struct CoreRun {
  QStringList lines;
  QStringList messages;
  std::optional<QString> error;
};
CoreRun RunCore(const std::map<std::string, std::string>& boxTexts);

/// Where a figure view lays out its figure: the area inside its margin, and the least text
/// height there, both in device pixels.
struct ViewArea {
  QRectF area;
  qreal minText = 0.0;
};
ViewArea AreaOf(const FigureView& view);

/// How many pixels inside the frame of `view` show otherwise than `figure` painted into its area
/// on white, as the view paints its own: 0 when the view shows that very figure.
qsizetype PixelsUnlike(FigureView& view, const Figure& figure);

}  // namespace korvanel::test
