// The load conditions dialog: its fields, their texts as load keys, and the checks of the core.
#include "app/load_conditions_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <iterator>

#include "app/message_area.h"
#include "calc/cases/load_conditions.h"
#include "records/earth_texts.h"
#include "records/input_record.h"
#include "records/section_texts.h"

namespace korvanel {

namespace {

// The numeric conditions: key, label, the text shown while the file gives none, and the hint an
// empty field shows.
struct NumberField {
  const char* key;
  const char* label;
  const char* start;
  const char* empty = "";
};

constexpr NumberField kNumberFields[] = {
    {"surcharge", "載荷重 q（kN/㎡）", "0"},
    {"surchargeDeduction", "うち Ka が含む分 q0（kN/㎡）", "0"},
    {"fenceLoad", "フェンス荷重 Pf（kN/m）", "0"},
    {"fenceHeight", "その高さ hf（m、天端から）", "1.1"},
    {"zoneFactor", "地域係数 Z（道路は cz）", "1.0"},
    {"waterBack", "背面水位 hwb（m、底面から）", "", "なし"},
    {"waterFront", "前面水位 hwf（m、底面から）", "", "なし"},
    {"foundationPhi", "基礎地盤の内部摩擦角 φF（度）", "", "入力欄のφ"},
    {"foundationC", "基礎地盤の粘着力 cF（kN/㎡）", "", "入力欄のc"},
    {"foundationGamma", "基礎地盤の単位体積重量 γF（kN/m³）", "", "入力欄のγ"},
    {"bearingEmbedment", "支持層への根入れ深さ Df'（m、道路）", "", "0"},
};

// The grounds of the maximum reaction as the list offers them, the default first.
constexpr const char* kGroundNames[] = {"clay", "sand", "gravel"};

// The shipped standards as the list offers them; a file of the user's comes after them.
constexpr const char* kStandardNames[] = {"residential", "road"};
constexpr int kFileIndex = 2;

// The lines kept for the standard's title and edition, and for the refusals: the dialog is laid
// out once, so that nothing moves under the pointer as the conditions are typed.
constexpr int kEditionLines = 3;
// The field column's width in full-width characters, room for a title wrapped in those lines.
constexpr int kFieldCharacters = 20;

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

LoadConditionsDialog::LoadConditionsDialog(QWidget* parent, const LoadTexts& loads,
                                           const CalcResult& wall, StandardCache& standards)
    : QDialog(parent), wall_(wall), standards_(standards) {
  setObjectName("LoadConditionsDialog");
  setWindowTitle(QStringLiteral("荷重条件"));

  enabled_ = new QCheckBox(QStringLiteral("荷重ケースを検討する"), this);
  enabled_->setObjectName("CasesEnabled");
  standard_ = new QComboBox(this);
  standard_->setObjectName("StandardChoice");
  standard_->addItems({QStringLiteral("宅地（residential）"), QStringLiteral("道路（road）"),
                       QStringLiteral("規準ファイル")});
  standardFile_ = new QLineEdit(this);
  standardFile_->setObjectName("StandardFile");
  standardFile_->setPlaceholderText(QStringLiteral("規準ファイルのパス"));
  edition_ = new QLabel(this);
  edition_->setObjectName("StandardEdition");
  edition_->setWordWrap(true);
  edition_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Its text takes the room the fields give it and adds none of its own.
  edition_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  edition_->setFixedHeight(kEditionLines * edition_->fontMetrics().lineSpacing());
  standard_->setMinimumWidth(kFieldCharacters *
                             standard_->fontMetrics().horizontalAdvance(QChar(0x3000)));
  seismic_ = new QCheckBox(QStringLiteral("地震時のケースも検討する"), this);
  seismic_->setObjectName("Seismic");
  groundType_ = new QComboBox(this);
  groundType_->setObjectName("GroundType");
  groundType_->addItems({"1", "2", "3"});
  foundationGround_ = new QComboBox(this);
  foundationGround_->setObjectName("FoundationGround");
  foundationGround_->addItems({QStringLiteral("粘性土地盤（clay）"),
                               QStringLiteral("砂地盤（sand）"),
                               QStringLiteral("砂礫地盤（gravel）")});
  surchargeInSeismic_ = new QComboBox(this);
  surchargeInSeismic_->setObjectName("SurchargeInSeismic");
  surchargeInSeismic_->addItems(
      {QStringLiteral("規準による"), QStringLiteral("載荷する"), QStringLiteral("載荷しない")});
  const MessageArea messageBox = MakeMessageArea(this, QStringLiteral("Load"));
  messages_ = messageBox.messages;
  QScrollArea* messageArea = messageBox.area;
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(enabled_);
  form->addRow(QStringLiteral("規準"), standard_);
  form->addRow(QString(), standardFile_);
  form->addRow(QString(), edition_);
  for (const NumberField& field : kNumberFields) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(field.key);
    if (*field.empty) edit->setPlaceholderText(QString::fromUtf8(field.empty));
    numbers_[field.key] = edit;
    if (std::string_view(field.key) == "zoneFactor") form->addRow(seismic_);
    form->addRow(QString::fromUtf8(field.label), edit);
    if (std::string_view(field.key) == "zoneFactor") {
      form->addRow(QStringLiteral("地盤種別（道路）"), groundType_);
      form->addRow(QStringLiteral("地震時の載荷重"), surchargeInSeismic_);
    }
    if (std::string_view(field.key) == "foundationGamma") {
      form->addRow(QStringLiteral("基礎地盤の種類（道路）"), foundationGround_);
    }
    connect(edit, &QLineEdit::textChanged, this, &LoadConditionsDialog::Check);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(messageArea);
  layout->addWidget(buttons_);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(enabled_, &QCheckBox::toggled, this, &LoadConditionsDialog::Check);
  connect(seismic_, &QCheckBox::toggled, this, &LoadConditionsDialog::Check);
  connect(standardFile_, &QLineEdit::textChanged, this, &LoadConditionsDialog::Check);
  for (QComboBox* combo : {standard_, groundType_, surchargeInSeismic_, foundationGround_}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &LoadConditionsDialog::Check);
  }
  for (const auto& [key, text] : loads) {
    if (IsSectionKey(key)) sectionsGiven_ = true;
    if (IsBackfillKey(key)) backfill_.insert({key, text});
  }
  Fill(loads);
  initial_ = Loads();
  Check();
}

void LoadConditionsDialog::Fill(const LoadTexts& loads) {
  const auto text = [&loads](const char* key, const char* fallback) {
    const auto found = loads.find(key);
    return found != loads.end() ? found->second : std::string(fallback);
  };
  enabled_->setChecked(!loads.empty());
  const std::string standard = text("standard", kStandardNames[0]);
  int index = kFileIndex;
  for (int i = 0; i < kFileIndex; ++i) {
    if (standard == kStandardNames[i]) index = i;
  }
  standard_->setCurrentIndex(index);
  if (index == kFileIndex) standardFile_->setText(Text(standard));
  for (const NumberField& field : kNumberFields) {
    numbers_[field.key]->setText(Text(text(field.key, field.start)));
  }
  seismic_->setChecked(text("seismic", "false") == "true" || text("seismic", "") == "yes");
  groundType_->setCurrentText(Text(text("groundType", "2")));
  const std::string ground = text("foundationGround", kGroundNames[0]);
  foundationGround_->setCurrentIndex(0);
  for (int i = 0; i < static_cast<int>(std::size(kGroundNames)); ++i) {
    if (ground == kGroundNames[i]) foundationGround_->setCurrentIndex(i);
  }
  const std::string inSeismic = text("surchargeInSeismic", "");
  surchargeInSeismic_->setCurrentIndex(inSeismic == "true" || inSeismic == "yes"   ? 1
                                       : inSeismic == "false" || inSeismic == "no" ? 2
                                                                                   : 0);
}

LoadTexts LoadConditionsDialog::Loads() const {
  LoadTexts loads;
  if (!enabled_->isChecked()) return loads;
  const int index = standard_->currentIndex();
  loads["standard"] = index == kFileIndex ? standardFile_->text().trimmed().toStdString()
                                          : std::string(kStandardNames[index]);
  for (const auto& [key, edit] : numbers_) {
    const QString text = edit->text().trimmed();
    if (!text.isEmpty()) loads[key] = text.toStdString();
  }
  loads["seismic"] = seismic_->isChecked() ? "true" : "false";
  if (index != 0) loads["groundType"] = groundType_->currentText().toStdString();
  if (foundationGround_->currentIndex() != 0) {
    loads["foundationGround"] = kGroundNames[foundationGround_->currentIndex()];
  }
  if (surchargeInSeismic_->currentIndex() != 0) {
    loads["surchargeInSeismic"] = surchargeInSeismic_->currentIndex() == 1 ? "true" : "false";
  }
  return loads;
}

void LoadConditionsDialog::Check() {
  const bool on = enabled_->isChecked();
  for (QWidget* widget : std::initializer_list<QWidget*>{standard_, seismic_, surchargeInSeismic_,
                                                         foundationGround_}) {
    widget->setEnabled(on);
  }
  for (const auto& [key, edit] : numbers_) edit->setEnabled(on);
  standardFile_->setEnabled(on && standard_->currentIndex() == kFileIndex);
  groundType_->setEnabled(on && standard_->currentIndex() != 0);

  QStringList problems;
  edition_->clear();
  edition_->setToolTip(QString());
  // The backfill stays beside the conditions while the cases are on, and is judged with them.
  LoadTexts texts = Loads();
  if (!texts.empty()) texts.insert(backfill_.begin(), backfill_.end());
  if (!texts.empty()) {
    try {
      const LoadConditions loads = ReadLoadTexts(texts);
      const StandardFile file = standards_.Get(loads.standard);
      edition_->setText(Text(file.standard->title + "（" + file.standard->edition + "）　" +
                             file.path.filename().string()));
      // A title of the user's longer than its lines is read whole here.
      edition_->setToolTip(edition_->text());
      // The water levels are bounded by the wall, which needs boxes that passed their checks.
      if (wall_.state.progress >= RunStep::Shape) {
        for (const std::string& message : FailedLoadChecks(loads, wall_.state, *file.standard)) {
          problems << Text(message);
        }
      }
    } catch (const Error& e) {
      // A value that is no value of its kind, or a standard that cannot be read.
      problems << Text(e.what());
    }
  }
  // Turned off, no case is made: the section inputs that alone would make them go as well.
  QStringList shown = problems;
  if (!on && (sectionsGiven_ || !backfill_.empty())) {
    const QString dialogs = sectionsGiven_ && !backfill_.empty() ? QStringLiteral("配筋…と背面土…")
                            : sectionsGiven_                     ? QStringLiteral("配筋…")
                                                                 : QStringLiteral("背面土…");
    shown << QStringLiteral("荷重ケースを検討しないため、%1の入力も取り消します。").arg(dialogs);
  }
  messages_->setText(shown.join('\n'));
  messages_->setVisible(!shown.isEmpty());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(problems.isEmpty());
}

}  // namespace korvanel
