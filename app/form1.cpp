// The window's components, its table load at creation, and its two buttons.
#include "app/form1.h"

#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <exception>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/masked_edit.h"
#include "app/wall_picture.h"
#include "calc/calculate.h"
#include "calc/errors.h"
#include "calc/inputs.h"
#include "calc/report/report_file.h"

namespace korvanel {

namespace {

constexpr int kWindowFontPixels = 12;
constexpr int kLabelFontPixels = 16;
constexpr int kBoxFontPixels = 16;

/// The proportional or fixed-pitch Japanese face; the second name is the one found
/// on the systems the program is built on.
QFont JapaneseFont(bool fixedPitch, int pixels) {
  QFont font;
  font.setFamilies(
      fixedPitch ? QStringList{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")}
                 : QStringList{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

struct LabelEntry {
  const char* name;
  QRect geometry;
  const char* caption;
  int fontPixels;
};

const LabelEntry kWindowLabels[] = {
    {"Label18", {4, 20, 54, 12}, "計算条件：", kWindowFontPixels},
    {"Label19", {304, 20, 54, 12}, "計算結果：", kWindowFontPixels},
    {"Label6", {8, 352, 124, 16}, "ｺﾝｸﾘｰﾄ単位重量=", kLabelFontPixels},
    {"Label4", {40, 376, 92, 16}, "土粘着力\u3000ｃ=", kLabelFontPixels},
    {"Label1", {32, 400, 104, 16}, "内部摩擦角Φ=", kLabelFontPixels},
    {"Label17", {24, 432, 169, 13}, "（行政庁に依るが16～19程度）", 13},
    {"Label5", {16, 444, 120, 16}, "土の単位重量γ=", kLabelFontPixels},
    {"Label2", {16, 472, 119, 16}, "主働土圧係数ka=", kLabelFontPixels},
    {"Label3", {4, 500, 152, 16}, "支持地盤摩擦係数μ=", kLabelFontPixels},
    {"Label20", {24, 565, 105, 12}, "© 2026 Korvanel", kWindowFontPixels},
};

const LabelEntry kPanelLabels[] = {
    {"Label16", {4, 8, 70, 16}, "単位：ｍｍ", kLabelFontPixels},
    {"Label11", {152, 8, 22, 16}, "t1=", kLabelFontPixels},
    {"Label14", {212, 88, 60, 16}, "擁壁高さ", kLabelFontPixels},
    {"Label7", {212, 104, 24, 16}, "hd=", kLabelFontPixels},
    {"Label10", {208, 184, 25, 16}, "L3=", kLabelFontPixels},
    {"Label15", {8, 200, 57, 12}, "根入深さDf", 12},
    {"Label13", {252, 220, 22, 16}, "t3=", kLabelFontPixels},
    {"Label9", {76, 256, 25, 16}, "L2=", kLabelFontPixels},
    {"Label12", {132, 256, 22, 16}, "t2=", kLabelFontPixels},
    {"Label8", {192, 256, 25, 16}, "L1=", kLabelFontPixels},
};

struct BoxEntry {
  const char* name;
  bool onPanel;
  QRect geometry;
  const char* editMask;
  const char* hint;
  bool showTooltip;
};

// In tab order.
const BoxEntry kBoxes[] = {
    {"me_t1", true, {172, 8, 45, 24}, "9999;0;_", "壁板上部厚み", false},
    {"me_hd", true, {236, 104, 42, 24}, "9999;0;_", "擁壁高さ", false},
    {"me_l3", true, {236, 184, 42, 24}, "9999;0;_", "", false},
    {"me_t3", true, {252, 244, 41, 24}, "9999;0;_", "", false},
    {"me_l1", true, {184, 281, 39, 24}, "9999;0;_", "", false},
    {"me_t2", true, {116, 281, 47, 24}, "9999;0;_", "", false},
    {"me_l2", true, {68, 281, 41, 24}, "9999;0;_", "", false},
    {"me_cg",
     false,
     {160, 352, 53, 24},
     "99;0;_",
     "単位重量（ｋＮ/m3）|コンクリートの単位重量（ｋＮ/m3）",
     true},
    {"me_c",
     false,
     {160, 376, 53, 24},
     "99;0;_",
     "粘着力（kN/㎡）|粘着力（kN/㎡）［安全の為、粘土でも0を入れることが多い］",
     true},
    {"me_fai",
     false,
     {160, 400, 53, 24},
     "99;0;_",
     "内部摩擦角（度）|目安：砂利又は砂35、砂質土30、粘土を含む砂質土25（あくまで目安です）",
     true},
    {"me_gm",
     false,
     {160, 444, 53, 24},
     "99;0;_",
     "土の単位重量（kN/m3）|土の単位重量（kN/m3）行政庁による。16～19程度が多い。"
     "目安：砂利又は砂18、砂質土17、粘土を含む砂質土16（あくまで目安です）",
     true},
    {"me_ka",
     false,
     {160, 472, 53, 24},
     "\\0\\.99;1;_",
     "主働土圧係数\u3000\u3000一般式:Ｋa=tan2 (45-φ/2)|目安：砂利又は砂0.35、砂質土0.40、"
     "粘土を含む砂質土0.50（あくまで目安です）\u3000一般式:Ｋa=tan2 (45-φ/2)",
     true},
    {"me_myu",
     false,
     {160, 500, 53, 24},
     "\\0\\.99;1;_",
     "支持地盤摩擦係数|目安：砂利又は砂0.50、砂質土0.40、粘土を含む砂質土0.30（あくまで目安です）"
     "\u3000\u3000参考までに、μ=tanφという式も存在します",
     true},
};

void CreateLabel(const LabelEntry& entry, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(entry.caption), parent);
  label->setObjectName(entry.name);
  label->setGeometry(entry.geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(JapaneseFont(false, entry.fontPixels));
}

QPushButton* CreateButton(const char* name, QRect geometry, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TForm1::TForm1(std::filesystem::path tablesFolder, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), tablesFolder_(std::move(tablesFolder)), dialogs_(dialogs) {
  SetUpWindow();
  CreateLabels();
  CreatePanel();
  CreateInputBoxes();
  CreateButtons();
  CreateMemo();
  CreateStatusBar();
  SetTabOrder();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::SetUpWindow() {
  setObjectName("Form1");
  setWindowTitle(kApplicationTitle);
  setWindowIcon(ProgramIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(JapaneseFont(false, kWindowFontPixels));
  move(219, 205);
  setFixedSize(814, 599);
}

void TForm1::CreateLabels() {
  for (const LabelEntry& entry : kWindowLabels) CreateLabel(entry, this);
}

void TForm1::CreatePanel() {
  panel1_ = new QFrame(this);
  panel1_->setObjectName("Panel1");
  panel1_->setGeometry(4, 36, 297, 313);
  panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  QPalette white = panel1_->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel1_->setPalette(white);
  panel1_->setAutoFillBackground(true);

  auto* image1 = new QLabel(panel1_);
  image1->setObjectName("Image1");
  image1->setGeometry(-12, 25, 306, 260);
  image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image1->setPixmap(WallPicture());

  for (const LabelEntry& entry : kPanelLabels) CreateLabel(entry, panel1_);
}

void TForm1::CreateInputBoxes() {
  for (const BoxEntry& entry : kBoxes) {
    auto* box = new MaskEdit(entry.editMask, entry.onPanel ? panel1_ : static_cast<QWidget*>(this));
    box->setObjectName(entry.name);
    box->setGeometry(entry.geometry);
    box->setFont(JapaneseFont(true, kBoxFontPixels));
    const std::string_view startText = StartText(entry.name);
    box->setText(QString::fromUtf8(startText.data(), static_cast<qsizetype>(startText.size())));
    if (*entry.hint != '\0') SetHint(box, QString::fromUtf8(entry.hint), entry.showTooltip);
    boxes_.push_back(box);
  }
}

void TForm1::CreateButtons() {
  button1_ = CreateButton("Button1", {32, 530, 229, 25}, "計算実行", this);
  connect(button1_, &QPushButton::clicked, this, &TForm1::Button1Click);
  button2_ = CreateButton("Button2", {604, 4, 205, 25}, "計算書に名前を付けて保存", this);
  connect(button2_, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::CreateMemo() {
  memo1_ = new QPlainTextEdit(this);
  memo1_->setObjectName("Memo1");
  memo1_->setGeometry(307, 35, 505, 545);
  memo1_->setFont(JapaneseFont(true, kWindowFontPixels));
  memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo1_->setTabChangesFocus(false);
}

void TForm1::CreateStatusBar() {
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName("StatusBar1");
  statusBar1_->setGeometry(0, 580, 814, 19);
  statusBar1_->setSizeGripEnabled(false);
}

void TForm1::SetTabOrder() {
  std::vector<QWidget*> order(boxes_.begin(), boxes_.end());
  order.insert(order.end(), {button1_, memo1_, button2_});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::FormCreate() {
  try {
    tables_ = LoadDesignTables(tablesFolder_);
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
  hintWatcher_ = new HintWatcher(this);
  connect(hintWatcher_, &HintWatcher::HintChanged, this, &TForm1::HintToStatusBar);
}

void TForm1::Button1Click() {
  std::optional<QString> errorText;
  try {
    CalcResult result;
    Calculate(*this, tables_.value(), result);
    if (result.error) errorText = QString::fromStdString(result.error->text);
  } catch (const std::exception& error) {
    errorText = QString::fromUtf8(error.what());
  }
  FlushReport();  // the lines written before a failure stay
  if (errorText) ShowError(*errorText);
}

void TForm1::Button2Click() {
  QFileDialog& dialog = SaveDialog1();
  if (!lastSaveName_.isEmpty()) dialog.selectFile(lastSaveName_);
  const std::optional<QString> name = dialogs_.ExecuteSave(dialog);
  if (!name) return;
  lastSaveName_ = *name;
  try {
    SaveReport(QFile::encodeName(*name).toStdString(), ReportLines());
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
  }
}

void TForm1::HintToStatusBar(const QString& hint) { statusBar1_->showMessage(hint); }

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

std::string TForm1::BoxText(std::string_view boxName) {
  for (const MaskEdit* box : boxes_) {
    if (box->objectName().toStdString() == boxName) return box->ReportedText();
  }
  return std::string();
}

void TForm1::ShowMessage(const std::string& text) {
  FlushReport();
  dialogs_.ShowMessage(this, QString::fromStdString(text));
}

void TForm1::ClearReport() {
  pendingLines_.clear();
  memo1_->clear();
}

void TForm1::AddLine(std::string_view text) {
  pendingLines_ << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void TForm1::FlushReport() {
  if (pendingLines_.isEmpty()) return;
  memo1_->appendPlainText(pendingLines_.join('\n'));
  pendingLines_.clear();
}

void TForm1::ShowError(const QString& text) { dialogs_.ShowError(this, ErrorBoxText(text)); }

QFileDialog& TForm1::SaveDialog1() {
  // A new dialog for every save, made on use (start-up does not need its file system model):
  // it proposes only the name confirmed last time, never one typed and then cancelled.
  delete saveDialog1_;
  saveDialog1_ = new QFileDialog(this);
  saveDialog1_->setObjectName("SaveDialog1");
  saveDialog1_->setAcceptMode(QFileDialog::AcceptSave);
  saveDialog1_->setFileMode(QFileDialog::AnyFile);
  saveDialog1_->setDefaultSuffix("txt");
  // One filter entry shown as ".txt", for the pattern "*.txt".
  saveDialog1_->setNameFilter(".txt (*.txt)");
  saveDialog1_->setOption(QFileDialog::HideNameFilterDetails);
  // Qt's own dialog adds the suffix and asks before overwriting on every desktop alike.
  saveDialog1_->setOption(QFileDialog::DontUseNativeDialog);
  return *saveDialog1_;
}

}  // namespace korvanel
