// TForm1: the calculator window with its input boxes, picture, buttons, report memo and status
// line.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/host.h"
#include "tables/design_tables.h"

class QFileDialog;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace korvanel {

class Dialogs;
class HintWatcher;
class MaskEdit;

/// The one window of the program; a calculation run reads its boxes and writes its memo.
class TForm1 : public QWidget, private Host {
  Q_OBJECT

 public:
  /// Builds the window and loads the tables from `tablesFolder`, the program's folder.
  TForm1(std::filesystem::path tablesFolder, Dialogs& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  /// Whether both tables were loaded; if not, the user was told and the window is disabled.
  bool TablesLoaded() const { return tables_.has_value(); }
  /// The lines of the memo as they are saved, edits included.
  std::vector<std::string> ReportLines() const;

 private slots:
  void Button1Click();
  void Button2Click();
  void HintToStatusBar(const QString& hint);

 private:
  void SetUpWindow();
  void CreateLabels();
  void CreatePanel();
  void CreateInputBoxes();
  void CreateButtons();
  void CreateMemo();
  void CreateStatusBar();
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

  std::filesystem::path tablesFolder_;
  Dialogs& dialogs_;
  std::optional<DesignTables> tables_;  ///< empty when the load failed
  QString lastSaveName_;
  QStringList pendingLines_;

  QFrame* panel1_ = nullptr;
  std::vector<MaskEdit*> boxes_;
  QPushButton* button1_ = nullptr;
  QPushButton* button2_ = nullptr;
  QPlainTextEdit* memo1_ = nullptr;
  QStatusBar* statusBar1_ = nullptr;
  QFileDialog* saveDialog1_ = nullptr;
  HintWatcher* hintWatcher_ = nullptr;
};

}  // namespace korvanel
