// The window's components, its table load at creation, its two buttons and its menus; the input
// files, the companion window of verdicts, the stale-report marker and the Ka suggestion.
#include "app/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <exception>

#include "app/application.h"
#include "app/backfill_dialog.h"
#include "app/design_search_dialog.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/input_cases.h"
#include "app/load_conditions_dialog.h"
#include "app/masked_edit.h"
#include "app/recent_files.h"
#include "app/report_export.h"
#include "app/report_memo.h"
#include "app/sections_dialog.h"
#include "app/title_dialog.h"
#include "app/verdict_window.h"
#include "app/wall_picture.h"
#include "calc/base/errors.h"
#include "calc/base/masked_box.h"
#include "calc/base/rankine.h"
#include "calc/cases/load_cases.h"
#include "calc/run/calculate.h"
#include "calc/text/number_format.h"
#include "digest/file_digest.h"
#include "io/input_file.h"
#include "io/report_file.h"
#include "io/table_files.h"
#include "records/earth_texts.h"
#include "records/section_texts.h"

namespace korvanel {

namespace {

// The pixel sizes of the inputs' labels and boxes.
constexpr int kLabelFontPixels = 16;
// Builds the main window and links its thirteen boxes with the calculation, the report memo, the
// input files and the verdict window. The constructor creates the widgets in dependent order and
// then loads the tables; if that fails, the window is disabled. A run in Button1Click gathers
// report lines in pendingLines_, which FlushReport moves to the memo. Edits lead to BoxesChanged,
// which updates the title, the stale marker and visible verdicts, while settingBoxes_ silences it
// during bulk changes. lastRun_ feeds PDF and print, whereas the text file is saved from the memo.
constexpr int kBoxFontPixels = 16;

// One caption as CreateLabel places it. The geometry is relative to the parent passed there, and
// the alignment may be left out for top left.
struct LabelEntry {
  const char* name;
  QRect geometry;
  const char* caption;
  int fontPixels;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// The labels stand where the window's layout has them, sized for the wider of the program's two
// proportional faces: the IPA face draws most captions a few pixels wider than the other one.
// A caption that ends at its box is right-aligned against it, so its "=" is never under the box.
constexpr Qt::Alignment kAgainstBox = Qt::AlignRight | Qt::AlignTop;
// A caption whose glyphs rise above the face's ascent (Φ, the full-width brackets) gets one pixel
// more above it and stays on the same baseline.
constexpr Qt::Alignment kRiseAbove = Qt::AlignLeft | Qt::AlignBottom;

const LabelEntry kWindowLabels[] = {
    {"Label18", {4, 20, 54, 13}, "計算条件：", kWindowFontPixels},
    {"Label19", {304, 20, 54, 13}, "計算結果：", kWindowFontPixels},
    {"Label6", {8, 352, 124, 16}, "ｺﾝｸﾘｰﾄ単位重量=", kLabelFontPixels},
    {"Label4", {40, 376, 100, 16}, "土粘着力\u3000ｃ=", kLabelFontPixels},
    {"Label1", {32, 399, 108, 18}, "内部摩擦角Φ=", kLabelFontPixels, kRiseAbove},
    {"Label17", {24, 431, 174, 15}, "（行政庁に依るが16～19程度）", 13, kRiseAbove},
    {"Label5", {16, 444, 124, 16}, "土の単位重量γ=", kLabelFontPixels},
    {"Label2", {16, 472, 124, 16}, "主働土圧係数ka=", kLabelFontPixels},
    {"Label3", {4, 500, 155, 16}, "支持地盤摩擦係数μ=", kLabelFontPixels},
    {"Label20", {24, 565, 105, 12}, "© 2026 Korvanel", kWindowFontPixels},
};

// These positions count from the panel's corner, which lies at (4, 36) in the client area: Label16
// at (4, 8) therefore appears at (8, 44) there.
const LabelEntry kPanelLabels[] = {
    {"Label16", {4, 8, 70, 16}, "単位：ｍｍ", kLabelFontPixels},
    {"Label11", {146, 8, 26, 16}, "t1=", kLabelFontPixels, kAgainstBox},
    {"Label14", {212, 88, 62, 16}, "擁壁高さ", kLabelFontPixels},
    {"Label7", {206, 104, 30, 16}, "hd=", kLabelFontPixels, kAgainstBox},
    {"Label10", {206, 184, 30, 16}, "L3=", kLabelFontPixels, kAgainstBox},
    {"Label15", {8, 200, 60, 12}, "根入深さDf", 12},
    {"Label13", {252, 220, 26, 16}, "t3=", kLabelFontPixels},
    {"Label9", {76, 256, 29, 16}, "L2=", kLabelFontPixels},
    {"Label12", {132, 256, 26, 16}, "t2=", kLabelFontPixels},
    {"Label8", {192, 256, 29, 16}, "L1=", kLabelFontPixels},
};

// One input box. The name must be known to BoxNamed, which supplies its mask and start text;
// onPanel picks the parent and with it the origin of the geometry. An empty hint means that none
// is set.
struct BoxEntry {
  const char* name;
  bool onPanel;
  QRect geometry;
  const char* hint;
  bool showTooltip;
};

// In tab order.
const BoxEntry kBoxes[] = {
    {"me_t1", true, {172, 8, 45, 24}, "壁板上部厚み", false},
    {"me_hd", true, {236, 104, 42, 24}, "擁壁高さ", false},
    {"me_l3", true, {236, 184, 42, 24}, "", false},
    {"me_t3", true, {252, 244, 41, 24}, "", false},
    {"me_l1", true, {184, 281, 39, 24}, "", false},
    {"me_t2", true, {116, 281, 47, 24}, "", false},
    {"me_l2", true, {68, 281, 41, 24}, "", false},
    {"me_cg",
     false,
     {160, 352, 53, 24},
     "単位重量（ｋＮ/m3）|コンクリートの単位重量（ｋＮ/m3）",
     true},
    {"me_c",
     false,
     {160, 376, 53, 24},
     "粘着力（kN/㎡）|粘着力（kN/㎡）［安全の為、粘土でも0を入れることが多い］",
     true},
    {"me_fai",
     false,
     {160, 400, 53, 24},
     "内部摩擦角（度）|目安：砂利又は砂35、砂質土30、粘土を含む砂質土25（あくまで目安です）",
     true},
    {"me_gm",
     false,
     {160, 444, 53, 24},
     "土の単位重量（kN/m3）|土の単位重量（kN/m3）行政庁による。16～19程度が多い。"
     "目安：砂利又は砂18、砂質土17、粘土を含む砂質土16（あくまで目安です）",
     true},
    {"me_ka",
     false,
     {160, 472, 53, 24},
     "主働土圧係数\u3000\u3000一般式:Ｋa=tan2 (45-φ/2)|目安：砂利又は砂0.35、砂質土0.40、"
     "粘土を含む砂質土0.50（あくまで目安です）\u3000一般式:Ｋa=tan2 (45-φ/2)",
     true},
    {"me_myu",
     false,
     {160, 500, 53, 24},
     "支持地盤摩擦係数|目安：砂利又は砂0.50、砂質土0.40、粘土を含む砂質土0.30（あくまで目安です）"
     "\u3000\u3000参考までに、μ=tanφという式も存在します",
     true},
};

// The label needs no pointer kept: its parent owns it, and its object name is the way to find it
// again.
void CreateLabel(const LabelEntry& entry, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(entry.caption), parent);
  label->setObjectName(entry.name);
  label->setGeometry(entry.geometry);
  label->setAlignment(entry.alignment);
  label->setFont(JapaneseFont(false, entry.fontPixels));
}

QPushButton* CreateButton(const char* name, QRect geometry, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  return button;
}

// The menu owns the action. Without shortcuts the empty list leaves the action reachable through
// the menu alone.
QAction* CreateAction(QMenu* menu, const char* name, const char* text,
                      const QList<QKeySequence>& shortcuts = {}) {
  auto* action = menu->addAction(QString::fromUtf8(text));
  action->setObjectName(name);
  action->setShortcuts(shortcuts);
  return action;
}

/// The number of digit positions after the fixed "." of an edit mask such as "\0\.99;1;_".
int DecimalsOfMask(std::string_view mask) {
  int decimals = 0;
  for (const MaskPosition& position : ParseEditMask(mask).positions) {
    if (position.fixed) {
      // A fixed position restarts the count, so the digits after the last fixed one remain: for
      // "\0\.99" the count runs 0, 0, 1, 2.
      decimals = 0;
    } else {
      ++decimals;
    }
  }
  return decimals;
}

/// The one local file that a drag brings, if it brings exactly one.
std::optional<QString> DroppedFile(const QMimeData* data) {
  // Several files are refused as a whole, since the window holds one input at a time.
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().constFirst();
  if (!url.isLocalFile()) return std::nullopt;
  return url.toLocalFile();
}

// A drag over the window or one of its boxes: taken when it brings an input file.
bool AcceptFileDrag(QDropEvent* event) {
  // An event that is not accepted here keeps its state, so that dragged text can still go to the
  // box or memo under it.
  if (!DroppedFile(event->mimeData())) return false;
  event->acceptProposedAction();
  return true;
}

QString InputFileFilter() { return QStringLiteral("入力ファイル (*.json)"); }

}  // namespace

TForm1::TForm1(std::vector<std::filesystem::path> tableFolders, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      tableFolders_(std::move(tableFolders)),
      standards_(tableFolders_),
      dialogs_(dialogs) {
  SetUpWindow();
  CreateLabels();
  CreatePanel();
  CreateInputBoxes();
  CreateButtons();
  CreateMemo();
  CreateStatusBar();
  CreateAdditions();
  CreateMenus();
  SetTabOrder();
  layout()->activate();  // the window takes its fixed size now, not when first shown
  FormCreate();
  document_.savedTexts = CurrentBoxTexts();
}

TForm1::~TForm1() = default;

void TForm1::SetUpWindow() {
  setObjectName("Form1");
  setWindowTitle(kApplicationTitle);
  setWindowIcon(ProgramIcon());
  // No maximize button is requested, as the window has a fixed size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(JapaneseFont(false, kWindowFontPixels));
  setContextMenuPolicy(Qt::NoContextMenu);  // a main window's menu of tool bars: there are none
  setAcceptDrops(true);                     // an input file dropped anywhere on the window
  // The client area keeps its size; the window is that and the menu bar above it.
  clientArea_ = new QWidget(this);
  clientArea_->setObjectName("ClientArea");
  clientArea_->setFixedSize(814, 599);
  setCentralWidget(clientArea_);
  // Ties the window to its layout's size, which follows from the fixed client area and the menu
  // bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(219, 205);
}

void TForm1::CreateLabels() {
  for (const LabelEntry& entry : kWindowLabels) CreateLabel(entry, clientArea_);
}

void TForm1::CreatePanel() {
  panel1_ = new QFrame(clientArea_);
  panel1_->setObjectName("Panel1");
  panel1_->setGeometry(4, 36, 297, 313);
  panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  QPalette white = panel1_->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel1_->setPalette(white);
  // A child widget does not paint its palette's background by itself; without this the white would
  // not show.
  panel1_->setAutoFillBackground(true);

  auto* image1 = new QLabel(panel1_);
  image1->setObjectName("Image1");
  // The negative left edge lets the panel cut off the first 12 pixels of the label.
  image1->setGeometry(-12, 25, 306, 260);
  image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image1->setPixmap(WallPicture());

  // Siblings created later lie on top, so the captions, and the boxes after them, stay visible
  // over the picture.
  for (const LabelEntry& entry : kPanelLabels) CreateLabel(entry, panel1_);
}

void TForm1::CreateInputBoxes() {
  for (const BoxEntry& entry : kBoxes) {
    // The result is dereferenced untested, so a name in kBoxes that BoxNamed does not know would
    // crash here.
    const InputBox& input = *BoxNamed(entry.name);
    auto* box = new MaskEdit(input.editMask, entry.onPanel ? panel1_ : clientArea_);
    box->setObjectName(entry.name);
    box->setGeometry(entry.geometry);
    box->setFont(JapaneseFont(true, kBoxFontPixels));
    // Set before textChanged is connected: BoxesChanged uses the stale marker, which
    // CreateAdditions makes only later.
    box->setText(QString::fromUtf8(input.startText));
    if (*entry.hint != '\0') SetHint(box, QString::fromUtf8(entry.hint), entry.showTooltip);
    connect(box, &QLineEdit::textChanged, this, &TForm1::BoxesChanged);
    box->installEventFilter(this);  // a dropped input file opens instead of typing its name
    // Keeps the order of kBoxes, on which SetTabOrder relies.
    boxes_.push_back(box);
  }
}

void TForm1::CreateButtons() {
  button1_ = CreateButton("Button1", {32, 530, 229, 25}, "計算実行", clientArea_);
  connect(button1_, &QPushButton::clicked, this, &TForm1::Button1Click);
  button2_ = CreateButton("Button2", {604, 4, 205, 25}, "計算書に名前を付けて保存", clientArea_);
  connect(button2_, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::CreateMemo() {
  memo1_ = new ReportMemo(clientArea_);
  memo1_->setObjectName("Memo1");
  memo1_->setGeometry(307, 35, 505, 545);
  memo1_->setFont(JapaneseFont(true, kWindowFontPixels));
  memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo1_->setTabChangesFocus(false);
  memo1_->viewport()->installEventFilter(this);
  memo1_->installEventFilter(this);  // the menus' keys
}

void TForm1::CreateStatusBar() {
  // A plain child of the client area and not the main window's own status bar, so it takes no
  // extra height: 580 + 19 ends exactly at the area's 599.
  statusBar1_ = new QStatusBar(clientArea_);
  statusBar1_->setObjectName("StatusBar1");
  statusBar1_->setGeometry(0, 580, 814, 19);
  statusBar1_->setSizeGripEnabled(false);
}

void TForm1::CreateAdditions() {
  // Beside 「計算結果：」, in the free strip before Button2; shown while the report is stale.
  staleMarker_ = new QLabel(QStringLiteral("入力が変更されています。F5で再計算"), clientArea_);
  staleMarker_->setObjectName("StaleMarker");
  staleMarker_->setGeometry(362, 20, 238, 13);
  staleMarker_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette red = staleMarker_->palette();
  red.setColor(QPalette::WindowText, QColor(0xc8, 0x00, 0x00));
  staleMarker_->setPalette(red);
  staleMarker_->hide();

  // In the free column between the Ka box and the memo. Clicked, never tabbed to: the Tab key
  // keeps its order through the boxes and buttons.
  QPushButton* kaButton =
      CreateButton("KaFromPhiButton", {216, 472, 88, 24}, "φからKaを求める", clientArea_);
  kaButton->setFont(JapaneseFont(false, 11));
  // Without focus the click leaves the cursor in the box being edited.
  kaButton->setFocusPolicy(Qt::NoFocus);
  connect(kaButton, &QPushButton::clicked, this, &TForm1::KaFromPhi);
}

void TForm1::CreateMenus() {
  QMenuBar* bar = menuBar();
  const QFont menuFont = JapaneseFont(false, kWindowFontPixels);
  const auto addMenu = [&](const char* title) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    menu->setFont(menuFont);  // a popup does not take its parent's font
    return menu;
  };

  QMenu* file = addMenu("ファイル(&F)");
  connect(
      CreateAction(file, "OpenInputAction", "入力を開く…", {QKeySequence(Qt::CTRL | Qt::Key_O)}),
      &QAction::triggered, this, &TForm1::OpenInput);
  connect(CreateAction(file, "SaveInputAction", "入力を保存", {QKeySequence(Qt::CTRL | Qt::Key_S)}),
          &QAction::triggered, this, &TForm1::SaveInput);
  connect(CreateAction(file, "SaveInputAsAction", "入力に名前を付けて保存…",
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
          &QAction::triggered, this, &TForm1::SaveInputAs);
  connect(CreateAction(file, "TitleAction", "表題…"), &QAction::triggered, this,
          &TForm1::OpenTitle);
  recentMenu_ = file->addMenu(QStringLiteral("最近使った入力ファイル"));
  recentMenu_->setObjectName("RecentMenu");
  recentMenu_->setFont(menuFont);
  UpdateRecentMenu();
  file->addSeparator();
  // Ctrl+S is the input's, the file the engineer edits; the report is saved from here or its
  // button only.
  connect(CreateAction(file, "SaveReportAction", "計算書に名前を付けて保存…"), &QAction::triggered,
          this, &TForm1::Button2Click);
  exportPdfAction_ =
      CreateAction(file, "ExportPdfAction", "PDFに出力…", {QKeySequence(Qt::CTRL | Qt::Key_E)});
  exportPdfAction_->setEnabled(false);
  connect(exportPdfAction_, &QAction::triggered, this, &TForm1::ExportPdf);
  printAction_ = CreateAction(file, "PrintAction", "印刷…", {QKeySequence(Qt::CTRL | Qt::Key_P)});
  printAction_->setEnabled(false);
  connect(printAction_, &QAction::triggered, this, &TForm1::PrintReport);
  file->addSeparator();
  connect(CreateAction(file, "QuitAction", "終了"), &QAction::triggered, this, &QWidget::close);

  QMenu* calc = addMenu("計算(&C)");
  connect(CreateAction(calc, "RunAction", "計算実行",
                       {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
                        QKeySequence(Qt::CTRL | Qt::Key_Enter)}),
          &QAction::triggered, this, &TForm1::Button1Click);
  connect(CreateAction(calc, "LoadConditionsAction", "荷重条件…"), &QAction::triggered, this,
          &TForm1::OpenLoadConditions);
  connect(CreateAction(calc, "BackfillAction", "背面土…"), &QAction::triggered, this,
          &TForm1::OpenBackfill);
  connect(CreateAction(calc, "SectionsAction", "配筋…"), &QAction::triggered, this,
          &TForm1::OpenSections);
  QAction* designSearch = CreateAction(calc, "DesignSearchAction", "断面の自動設計…");
  connect(designSearch, &QAction::triggered, this, &TForm1::OpenDesignSearch);

  QMenu* view = addMenu("表示(&V)");
  verdictAction_ =
      CreateAction(view, "VerdictWindowAction", "判定と断面図", {QKeySequence(Qt::Key_F2)});
  verdictAction_->setCheckable(true);
  connect(verdictAction_, &QAction::toggled, this, &TForm1::ShowVerdictWindow);

  QMenu* help = addMenu("ヘルプ(&H)");
  connect(CreateAction(help, "AboutAction", "バージョン情報"), &QAction::triggered, this,
          &TForm1::ShowAbout);
}

// Links neighbours pairwise: the thirteen boxes, the run button, the memo and the save button give
// 16 widgets and 15 links.
void TForm1::SetTabOrder() {
  std::vector<QWidget*> order(boxes_.begin(), boxes_.end());
  order.insert(order.end(), {button1_, memo1_, button2_});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Loads the tables that a calculation needs. After a failure tables_ stays empty and the window is
// disabled, so a run cannot be started from it. Missing tables are reported in a plain message,
// other failures in the error box.
void TForm1::FormCreate() {
  try {
    tables_ = LoadDesignTables(tableFolders_);
  } catch (const MissingTableError& error) {
    dialogs_.ShowMessage(this, QString::fromUtf8(error.what()));
    setEnabled(false);
    return;
  } catch (const std::exception& error) {
    // A partly filled table would give a report with zeros for its missing rows.
    ShowError(QString::fromUtf8(error.what()));
    setEnabled(false);
    return;
  }
  // Reached only with loaded tables, so a disabled window shows no hints.
  hintWatcher_ = new HintWatcher(this);
  connect(hintWatcher_, &HintWatcher::HintChanged, this, &TForm1::HintToStatusBar);
}

void TForm1::Button1Click() {
  std::optional<QString> errorText;
  const BoxTexts texts = CurrentBoxTexts();
  reportCleared_ = false;
  try {
    CalcResult result;
    Calculate(*this, tables_.value(), result);
    if (result.error) errorText = QString::fromStdString(result.error->text);
    if (reportCleared_) lastRun_ = std::move(result);
  } catch (const std::exception& error) {
    errorText = QString::fromUtf8(error.what());
  }
  FlushReport();  // the lines written before a failure stay
  if (reportCleared_) {
    reportTexts_ = texts;
    memo1_->moveCursor(QTextCursor::Start);  // a report is read from its first line
  }
  exportPdfAction_->setEnabled(lastRun_.has_value());
  printAction_->setEnabled(lastRun_.has_value());
  BoxesChanged();
  if (errorText) ShowError(*errorText);
}

// Saves the memo's text as it stands, including changes typed into it, whereas PDF and print use
// lastRun_.
void TForm1::Button2Click() {
  QFileDialog& dialog = SaveDialog1();
  if (!lastSaveName_.isEmpty()) dialog.selectFile(lastSaveName_);
  const std::optional<QString> name = dialogs_.ExecuteSave(dialog);
  if (!name) return;
  // Remembered before writing, so after a failed save the next dialog proposes the same name
  // again.
  lastSaveName_ = *name;
  try {
    SaveReport(QFile::encodeName(*name).toStdString(), ReportLines());
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
  }
}

void TForm1::HintToStatusBar(const QString& hint) { statusBar1_->showMessage(hint); }

// Splits the memo into the lines of the saved file. Blocks "A", "B" and "" give two lines, and an
// empty memo gives none. Just one empty place is dropped, so "A", "", "" still keeps one blank
// line after A.
std::vector<std::string> TForm1::ReportLines() const {
  std::vector<std::string> lines;
  for (QTextBlock block = memo1_->document()->begin(); block.isValid(); block = block.next()) {
    // A line break typed with Shift+Enter stays inside its block as a line separator.
    for (const QString& line : block.text().split(QChar::LineSeparator)) {
      lines.push_back(line.toStdString());
    }
  }
  // As in a memo's line count, the empty place after a final line break is no line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The object names serve as keys, so they must match the box names that the calculation and the
// input files use.
BoxTexts TForm1::CurrentBoxTexts() const {
  BoxTexts texts;
  for (const MaskEdit* box : boxes_) texts[box->objectName().toStdString()] = box->ReportedText();
  return texts;
}

// An unknown name gives an empty text instead of a failure.
std::string TForm1::BoxText(std::string_view boxName) {
  const MaskEdit* box = Box(boxName);
  return box != nullptr ? box->ReportedText() : std::string();
}

void TForm1::ShowMessage(const std::string& text) {
  // The box is modal, so the lines written so far are put into the memo before it opens.
  FlushReport();
  dialogs_.ShowMessage(this, QString::fromStdString(text));
}

// Lines still waiting belong to the old report and are dropped, or they would appear at the top of
// the new one.
void TForm1::ClearReport() {
  pendingLines_.clear();
  memo1_->ClearForRun();
  reportCleared_ = true;
}

// Only queues the line; the memo changes when FlushReport appends the queued lines in one step.
void TForm1::AddLine(std::string_view text) { pendingLines_ << QString::fromUtf8(text); }

void TForm1::FlushReport() {
  if (pendingLines_.isEmpty()) return;
  memo1_->AppendRunLines(pendingLines_);
  pendingLines_.clear();
}

void TForm1::ShowError(const QString& text) { dialogs_.ShowError(this, ErrorBoxText(text)); }

// The returned dialog lives until the next call, which deletes it, so callers must not keep the
// reference.
QFileDialog& TForm1::SaveDialog1() {
  // A new dialog for every save, made on use (start-up does not need its file system model):
  // it proposes only the name confirmed last time, never one typed and then cancelled.
  delete saveDialog1_;
  saveDialog1_ = new QFileDialog(this);
  // One filter entry shown as ".txt", for the pattern "*.txt".
  PrepareSaveDialog(*saveDialog1_, "SaveDialog1", QStringLiteral("txt"),
                    QStringLiteral(".txt (*.txt)"));
  saveDialog1_->setOption(QFileDialog::HideNameFilterDetails);
  return *saveDialog1_;
}

// Returns null for an unknown name. BoxText tests for that, while KaFromPhi counts on its two
// boxes being there.
MaskEdit* TForm1::Box(std::string_view name) const {
  for (MaskEdit* box : boxes_) {
    if (box->objectName().toStdString() == name) return box;
  }
  return nullptr;
}

// The one place that brings the window into line with the boxes. Code that sets several boxes at
// once has to call it, or Button1Click, afterwards.
void TForm1::BoxesChanged() {
  if (settingBoxes_) return;
  const BoxTexts texts = CurrentBoxTexts();
  setWindowTitle(DocumentWindowTitle(document_, texts));
  // Texts are compared, not edits counted: changing 0.35 to 0.36 shows the marker, and typing 0.35
  // again hides it. Before the first report there is nothing to be stale.
  staleMarker_->setVisible(reportTexts_.has_value() && *reportTexts_ != texts);
  // The verdicts need a full computation, so it is spared while the window is hidden;
  // ShowVerdictWindow catches up when it opens.
  if (verdictWindow_ != nullptr && verdictWindow_->isVisible()) RefreshVerdicts(texts);
}

// ---- Input files

void TForm1::SetBoxTexts(const BoxTexts& texts) {
  settingBoxes_ = true;  // one refresh for all thirteen boxes
  for (MaskEdit* box : boxes_) {
    const auto found = texts.find(box->objectName().toStdString());
    // A box whose name is not in the texts keeps its content.
    if (found != texts.end()) box->SetReportedText(found->second);
  }
  settingBoxes_ = false;
}

std::optional<InputRecord> TForm1::LoadInputOrTell(const QString& path) {
  // A recent file that is gone, or is no longer a file, leaves the list.
  const auto forgetIfNoFile = [&] {
    if (QFileInfo(path).isFile()) return;
    RemoveRecentInputFile(QFileInfo(path).absoluteFilePath());
    UpdateRecentMenu();
  };
  try {
    return LoadInputFile(QFile::encodeName(path).toStdString());
  } catch (const InputFileError& error) {
    forgetIfNoFile();
    dialogs_.ShowMessage(this, QString::fromUtf8(error.what()));
  } catch (const std::exception& error) {
    forgetIfNoFile();
    ShowError(QString::fromUtf8(error.what()));
  }
  return std::nullopt;
}

bool TForm1::OpenInputFile(const QString& path) {
  // A refused file asks nothing; a save made on the question may have written this very file.
  std::optional<InputRecord> record = LoadInputOrTell(path);
  if (!record) return false;
  const bool unsaved = HasUnsavedInputs();
  if (!MayReplaceInputs()) return false;
  if (unsaved) {
    record = LoadInputOrTell(path);
    if (!record) return false;
  }
  SetBoxTexts(CompleteBoxTexts(record->boxes));
  document_ = {QFileInfo(path).absoluteFilePath(),
               record->title,
               CurrentBoxTexts(),
               record->loads,
               record->loads,
               record->title};
  AddRecentInputFile(document_.path);
  UpdateRecentMenu();
  BoxesChanged();
  return true;
}

void TForm1::OpenInput() {
  QFileDialog dialog(this);
  dialog.setObjectName("OpenInputDialog");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({InputFileFilter(), QStringLiteral("すべてのファイル (*)")});
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // In the folder of the boxes' file, or else of the most recent one.
  const QStringList recent = RecentInputFiles();
  const QString near = !document_.path.isEmpty() ? document_.path
                       : !recent.isEmpty()       ? recent.front()
                                                 : QString();
  if (!near.isEmpty()) dialog.setDirectory(QFileInfo(near).absolutePath());
  // A cancelled dialog returns nothing and leaves the document as it is.
  if (const std::optional<QString> name = dialogs_.ExecuteOpen(dialog)) OpenInputFile(*name);
}

bool TForm1::SaveInput() {
  return document_.path.isEmpty() ? SaveInputAs() : SaveInputTo(document_.path);
}

bool TForm1::SaveInputAs() {
  QFileDialog dialog(this);
  PrepareSaveDialog(dialog, "SaveInputDialog", QStringLiteral("json"), InputFileFilter());
  if (!document_.path.isEmpty()) dialog.selectFile(document_.path);
  const std::optional<QString> name = dialogs_.ExecuteSave(dialog);
  return name && SaveInputTo(*name);
}

bool TForm1::SaveInputTo(const QString& path) {
  const BoxTexts texts = CurrentBoxTexts();
  try {
    SaveInputFile(QFile::encodeName(path).toStdString(),
                  InputRecord{texts, {}, document_.title, document_.loads});
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
    return false;
  }
  document_.path = QFileInfo(path).absoluteFilePath();
  document_.savedTexts = texts;
  document_.savedLoads = document_.loads;
  document_.savedTitle = document_.title;
  AddRecentInputFile(document_.path);
  UpdateRecentMenu();
  BoxesChanged();
  return true;
}

bool TForm1::HasUnsavedInputs() const {
  return CurrentBoxTexts() != document_.savedTexts || document_.Changed();
}

bool TForm1::MayReplaceInputs() {
  if (!HasUnsavedInputs()) return true;
  const QString text = document_.path.isEmpty()
                           ? QStringLiteral("入力の変更を保存しますか？")
                           : QStringLiteral("入力ファイル \"%1\" への変更を保存しますか？")
                                 .arg(QFileInfo(document_.path).fileName());
  switch (dialogs_.AskUnsaved(this, text)) {
    case UnsavedChoice::Save:
      return SaveInput();
    case UnsavedChoice::Discard:
      return true;
    case UnsavedChoice::Cancel:
      break;
  }
  return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (MayReplaceInputs()) {
    QMainWindow::closeEvent(event);
  } else {
    event->ignore();
  }
}

void TForm1::UpdateRecentMenu() {
  recentMenu_->clear();
  const QStringList files = RecentInputFiles();
  for (qsizetype i = 0; i < files.size(); ++i) {
    // Long paths lose their middle, which keeps the folder's start and the file name readable
    // within 480 pixels.
    const QString shown =
        fontMetrics().elidedText(QDir::toNativeSeparators(files[i]), Qt::ElideMiddle, 480);
    // The number becomes the access key, and doubled ampersands show as one: the first file
    // a&b.json gives "&1 a&&b.json". The path is inserted last, so a percent sign in it is not
    // taken for a placeholder.
    QAction* action = recentMenu_->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QString(shown).replace('&', "&&")));
    // Carries the full path, since the visible text may be shortened.
    action->setData(files[i]);
    const QString path = files[i];
    connect(action, &QAction::triggered, this, [this, path] { OpenInputFile(path); });
  }
  recentMenu_->setEnabled(!files.isEmpty());
}

// Without acceptance here Qt would not deliver the drop to the window.
void TForm1::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(event); }

void TForm1::dropEvent(QDropEvent* event) { OpenDroppedFile(event); }

// Returns whether the drop was a file, not whether it loaded: a failed load has already shown its
// message, and the event is used up either way.
bool TForm1::OpenDroppedFile(QDropEvent* event) {
  const std::optional<QString> file = DroppedFile(event->mimeData());
  if (!file) return false;
  event->acceptProposedAction();
  OpenInputFile(*file);
  return true;
}

bool TForm1::IsCommandKey(const QKeyEvent& event) const {
  const QKeySequence key(event.keyCombination());
  const QKeySequence unpadded(
      QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(event.key())));
  for (const QAction* action : menuBar()->findChildren<QAction*>()) {
    if (!action->isEnabled()) continue;
    for (const QKeySequence& shortcut : action->shortcuts()) {
      if (shortcut == key || shortcut == unpadded) return true;
    }
  }
  return false;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The boxes and the memo take dropped text; a dropped file is an input file for the window.
  // On some desktops they would also take keys such as Ctrl+E (the end of the line) that are a
  // menu command's.
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (IsCommandKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
      }
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
      if (AcceptFileDrag(static_cast<QDropEvent*>(event))) return true;
      break;
    case QEvent::Drop:
      if (OpenDroppedFile(static_cast<QDropEvent*>(event))) return true;
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- The companion window, the Ka suggestion and the menus' other commands

void TForm1::ShowVerdictWindow(bool shown) {
  // Also reached when the user closes the companion window: Hidden unticks the action, which
  // toggles to here. Hiding it again changes nothing, so the circle ends.
  if (!shown) {
    if (verdictWindow_ != nullptr) verdictWindow_->hide();
    return;
  }
  if (verdictWindow_ == nullptr) {
    verdictWindow_ = new VerdictWindow(this);
    connect(verdictWindow_, &VerdictWindow::Hidden, this,
            [this] { verdictAction_->setChecked(false); });
    // Placed once at creation, so a position the user chose later is kept.
    verdictWindow_->PlaceBeside(*this);
  }
  // Edits made while the window was hidden were not computed, so the verdicts are renewed before
  // it is shown.
  RefreshVerdicts(CurrentBoxTexts());
  if (verdictWindow_->isVisible()) {
    verdictWindow_->raise();
  } else {
    verdictWindow_->show();
  }
}

void TForm1::RefreshVerdicts(const BoxTexts& texts) {
  if (!tables_) return;
  std::optional<StandardFile> file;
  const std::optional<CaseRequest> cases = InputCases(file);
  verdictWindow_->Show(texts, Evaluate(texts, *tables_, cases ? &*cases : nullptr),
                       cases ? &*cases : nullptr);
}

std::optional<CaseRequest> TForm1::InputCases(std::optional<StandardFile>& file) {
  return InputCasesOf(document_.loads, standards_, file);
}

void TForm1::OpenTitle() {
  TitleDialog dialog(this, document_.title.value_or(TitleBlock{}));
  if (dialog.exec() != QDialog::Accepted) return;
  const TitleBlock title = dialog.Title();
  // A file without a title block gains none from a dialog left empty.
  if (title == document_.title.value_or(TitleBlock{})) return;
  document_.title = title;
  BoxesChanged();
}

void TForm1::OpenLoadConditions() {
  if (!tables_) return;
  LoadConditionsDialog dialog(this, document_.loads, Compute(CurrentBoxTexts(), *tables_),
                              standards_);
  if (dialog.exec() != QDialog::Accepted || !dialog.Changed()) return;
  // The section inputs and the backfill (its keys and its earth object) stand beside the
  // conditions, which that dialog alone does not hold; with the cases turned off they go too, since
  // they alone would make the cases run.
  LoadTexts texts = dialog.Loads();
  const bool conditions = !texts.empty();
  for (const auto& [key, text] : document_.loads) {
    if (conditions && (IsSectionKey(key) || IsBackfillKey(key))) texts[key] = text;
  }
  document_.loads = std::move(texts);
  BoxesChanged();
}

void TForm1::OpenBackfill() {
  if (!tables_) return;
  BackfillDialog dialog(this, document_.loads, Compute(CurrentBoxTexts(), *tables_), standards_);
  if (dialog.exec() != QDialog::Accepted || !dialog.Changed()) return;
  document_.loads = dialog.Texts();
  BoxesChanged();
}

void TForm1::OpenSections() {
  if (!tables_) return;
  SectionsDialog dialog(this, document_.loads, CurrentBoxTexts(), *tables_, standards_);
  if (dialog.exec() != QDialog::Accepted || !dialog.Changed()) return;
  document_.loads = dialog.Texts();
  BoxesChanged();
}

// Derives Ka from the φ box and writes it into the Ka box, with as many decimals as that box's
// mask holds. An angle outside the formula's range changes nothing but the status bar.
void TForm1::KaFromPhi() {
  const InputBox& phiBox = *BoxNamed("me_fai");
  MaskEdit* kaBox = Box("me_ka");
  const Real phi = ReadValue(Box(phiBox.name)->ReportedText(), phiBox.defaultValue);
  const QString phiText = QString::fromStdString(Shortest(phi));
  if (!RankineApplies(phi)) {
    statusBar1_->showMessage(
        QStringLiteral("φ=%1°ではKa=tan²(45°−φ/2)を求められません（0°＜φ＜90°）。").arg(phiText));
    return;
  }
  const int decimals = DecimalsOfMask(kaBox->EditMask());
  const Real ka = RankineKa(phi);
  // Rounded up, never to the nearest, so the entered Ka is not below the computed one: φ = 30°
  // gives 0.3333, which becomes 0.34 with two decimals.
  const std::string kaText = FormatFixed(RoundUp(decimals, ka), 0, decimals);
  kaBox->SetReportedText(kaText);
  statusBar1_->showMessage(
      QStringLiteral(
          "φ=%1°より Ka=tan²(45°−φ/2)=%2 を小数%3桁に切り上げて %4 としました（安全側）。")
          .arg(phiText, QString::fromStdString(FormatFixed(ka, 0, 4)))
          .arg(decimals)
          .arg(QString::fromStdString(kaText)));
}

void TForm1::ShowAbout() {
  // The same font requests as those of the labels and boxes, so the text names the families really
  // in use.
  dialogs_.ShowMessage(
      this, AboutText(JapaneseFont(false, kLabelFontPixels), JapaneseFont(true, kBoxFontPixels)));
}

std::optional<ReportDocument> TForm1::LastRunDocument() {
  std::optional<StandardFile> file;
  std::optional<CaseRequest> cases;
  if (lastRun_->outcome == RunOutcome::Reported) cases = InputCases(file);
  Evaluation evaluation = EvaluateRun(*lastRun_, *tables_, cases ? &*cases : nullptr);
  // A document of the input's conditions or none: never one that leaves its cases out.
  if (evaluation.casesRefused != CasesRefused::None) {
    for (const std::string& message : evaluation.caseMessages) {
      dialogs_.ShowMessage(this, QString::fromStdString(message));
    }
    return std::nullopt;
  }
  ReportDocument document =
      DocumentOf(std::move(evaluation), tables_->bars, document_.title.value_or(TitleBlock{}));
  try {
    document.files = NamedFiles(TableDigests(*tables_));
  } catch (const std::exception&) {
    // A table file removed since the start: the document then names no digests.
  }
  if (document.evaluation.cases) {
    document.cases =
        CaseSectionOf(cases->loads, *cases->standard, NamedFileOf(*file), tables_->bars);
  }
  return document;
}

bool TForm1::RunIfStale() {
  if (!lastRun_ || reportTexts_ != CurrentBoxTexts()) Button1Click();
  // A run that failed its checks has shown why and left the report of other texts.
  return lastRun_ && reportTexts_ == CurrentBoxTexts();
}

void TForm1::ExportPdf() {
  if (!RunIfStale()) return;
  if (const std::optional<ReportDocument> document = LastRunDocument()) {
    korvanel::ExportPdf(this, dialogs_, *document, document_.path);
  }
}

void TForm1::PrintReport() {
  if (!RunIfStale()) return;
  if (const std::optional<ReportDocument> document = LastRunDocument()) {
    korvanel::PrintReport(this, *document);
  }
}

void TForm1::OpenDesignSearch() {
  if (!tables_) return;
  // One dialog at a time; it closes itself when a wall is applied.
  if (designSearch_) {
    designSearch_->raise();
    designSearch_->activateWindow();
    return;
  }
  // The search judges every wall by the window's load cases as well; conditions that cannot be
  // read are shown, and no search starts on a part of them.
  std::optional<SearchLoads> loads;
  if (!document_.loads.empty()) {
    try {
      const LoadConditions conditions = ReadLoadTexts(document_.loads);
      loads = SearchLoads{conditions, *standards_.Get(conditions.standard).standard,
                          ReadSectionTexts(document_.loads)};
    } catch (const Error& error) {
      dialogs_.ShowMessage(this, QString::fromUtf8(error.what()));
      return;
    }
  }
  designSearch_ = new DesignSearchDialog(CurrentBoxTexts(), *tables_, this, loads);
  designSearch_->setAttribute(Qt::WA_DeleteOnClose);
  connect(designSearch_, &DesignSearchDialog::WallApplied, this, [this](const BoxTexts& texts) {
    designSearch_->close();
    SetBoxTexts(texts);
    Button1Click();
  });
  designSearch_->open();
}

}  // namespace korvanel
