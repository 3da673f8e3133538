// TForm1: the calculator window with its menu bar, input boxes, picture, buttons, report memo and
// status line, its input files and its companion window of verdicts.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/input_document.h"
#include "calc/base/host.h"
#include "calc/base/inputs.h"
#include "calc/base/result.h"
#include "calc/evaluation/evaluation.h"
#include "calc/tables/design_tables.h"
#include "io/standard_cache.h"
#include "print/document.h"

class QAction;
class QCloseEvent;
class QFileDialog;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace korvanel {

class Dialogs;
class HintWatcher;
class MaskEdit;
class ReportMemo;
class VerdictWindow;
class DesignSearchDialog;

/// The one window of the program; a calculation run reads its boxes and writes its memo. The
/// components stand on the client area, 814 × 599 below the menu bar.
class TForm1 : public QMainWindow, private Host {
  Q_OBJECT

 public:
  /// Builds the window and loads the tables, each file from the first of `tableFolders`
  /// that holds it.
  TForm1(std::vector<std::filesystem::path> tableFolders, Dialogs& dialogs,
         QWidget* parent = nullptr);
  ~TForm1() override;

  /// Whether both tables were loaded; if not, the user was told and the window is disabled.
  bool TablesLoaded() const { return tables_.has_value(); }
  /// The lines of the memo as they are saved, edits included.
  std::vector<std::string> ReportLines() const;
  /// The thirteen boxes' texts as a run reads them.
  BoxTexts CurrentBoxTexts() const;
  /// Opens an input file into the boxes, first asking about unsaved changes of theirs. A refused
  /// file, or Cancel, leaves them as they were; a refused file is shown with why.
  bool OpenInputFile(const QString& path);

 public slots:
  /// 計算書をPDFに出力, of the boxes as they are.
  void ExportPdf();
  /// 計算書の印刷, of the boxes as they are.
  void PrintReport();
  /// 断面の自動設計.
  void OpenDesignSearch();
  /// 荷重条件…: the dialog of the load conditions, kept in the input file.
  void OpenLoadConditions();
  /// 背面土…: the dialog of the backfill, kept in the input file beside the load conditions.
  void OpenBackfill();
  /// 配筋…: the dialog of the section inputs, kept in the input file beside the load conditions.
  void OpenSections();
  /// 表題…: the title block of the document, kept in the input file.
  void OpenTitle();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void Button1Click();
  void Button2Click();
  void HintToStatusBar(const QString& hint);
  void OpenInput();
  bool SaveInput();
  bool SaveInputAs();
  void ShowVerdictWindow(bool shown);
  void ShowAbout();
  void KaFromPhi();
  void BoxesChanged();

 private:
  void SetUpWindow();
  void CreateLabels();
  void CreatePanel();
  void CreateInputBoxes();
  void CreateButtons();
  void CreateMemo();
  void CreateStatusBar();
  void CreateAdditions();
  void CreateMenus();
  void SetTabOrder();
  void FormCreate();

  std::string BoxText(std::string_view boxName) override;
  void ShowMessage(const std::string& text) override;
  void ClearReport() override;
  void AddLine(std::string_view text) override;

  /// Puts the lines added since the last flush into the memo. A run's lines are
  /// collected first because laying out the memo once per line costs a frame or two.
  void FlushReport();
  void ShowError(const QString& text);
  QFileDialog& SaveDialog1();
  MaskEdit* Box(std::string_view name) const;
  void SetBoxTexts(const BoxTexts& texts);
  bool SaveInputTo(const QString& path);
  /// The input file at `path`, or nothing when it is refused, which the user is then shown.
  std::optional<InputRecord> LoadInputOrTell(const QString& path);
  /// Whether the boxes hold other texts than their file had when it was opened or saved (the
  /// start-up texts while there is none).
  bool HasUnsavedInputs() const;
  /// Whether the boxes may be replaced or the window closed: nothing is unsaved, or the user had
  /// it saved or discarded it.
  bool MayReplaceInputs();
  /// Runs the boxes again when the report is not of them; whether it now is.
  bool RunIfStale();
  /// Whether a key is the shortcut of one of the menus' enabled commands.
  bool IsCommandKey(const QKeyEvent& event) const;
  /// Opens the input file a drop brings; false when it brings none.
  bool OpenDroppedFile(QDropEvent* event);
  void UpdateRecentMenu();
  void RefreshVerdicts(const BoxTexts& texts);
  /// The load cases of the input's conditions and section inputs, read with their standard
  /// (`file`, where it could be read); empty without either.
  std::optional<CaseRequest> InputCases(std::optional<StandardFile>& file);
  /// The document of the last run: its report written afresh, the input file's title block and
  /// the table files it used.
  /// The document of the last run with its load cases; empty, with the reasons shown, when its
  /// load conditions cannot be computed for it.
  std::optional<ReportDocument> LastRunDocument();

  std::vector<std::filesystem::path> tableFolders_;
  StandardCache standards_;  ///< the standards of the load conditions, read beside the tables
  Dialogs& dialogs_;
  std::optional<DesignTables> tables_;  ///< empty when the load failed
  QString lastSaveName_;
  QStringList pendingLines_;
  InputDocument document_;
  std::optional<BoxTexts> reportTexts_;  ///< the texts the memo's report was computed from
  std::optional<CalcResult> lastRun_;  ///< the run that wrote the memo's report, for PDF and print
  bool reportCleared_ = false;         ///< the current run has cleared the memo
  bool settingBoxes_ = false;          ///< the boxes are being filled from a file

  QWidget* clientArea_ = nullptr;
  QFrame* panel1_ = nullptr;
  std::vector<MaskEdit*> boxes_;
  QPushButton* button1_ = nullptr;
  QPushButton* button2_ = nullptr;
  ReportMemo* memo1_ = nullptr;
  QStatusBar* statusBar1_ = nullptr;
  QFileDialog* saveDialog1_ = nullptr;
  HintWatcher* hintWatcher_ = nullptr;
  QLabel* staleMarker_ = nullptr;
  VerdictWindow* verdictWindow_ = nullptr;     ///< made when first shown
  QPointer<DesignSearchDialog> designSearch_;  ///< while 断面の自動設計 is open

  QMenu* recentMenu_ = nullptr;
  QAction* exportPdfAction_ = nullptr;
  QAction* printAction_ = nullptr;
  QAction* verdictAction_ = nullptr;
};

}  // namespace korvanel
