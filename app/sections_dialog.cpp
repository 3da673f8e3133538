// The sections dialog: its fields, their texts as section keys, and the wall judged with them.
#include "app/sections_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/input_cases.h"
#include "calc/cases/case_sections.h"
#include "calc/document/case_document.h"
#include "calc/run/verdict_display.h"
#include "calc/sections/deformed_bars.h"
#include "calc/sections/member_design.h"
#include "calc/text/number_format.h"
#include "records/section_texts.h"

namespace korvanel {

namespace {

// The members as the dialog names them, and the keys of their bar and pitch.
struct MemberField {
  const char* label;
  const char* barKey;
  const char* pitchKey;
};

constexpr std::array<MemberField, kSectionMemberCount> kMemberFields{{
    {"壁版", "stemBar", "stemPitch"},
    {"かかと版 ＢＤ'部", "heelBar", "heelPitch"},
    {"つま先版 ＡＤ部", "toeBar", "toePitch"},
}};

const QColor kMessageColour(0xc8, 0x00, 0x00);

// The lines kept for an adopted arrangement (with the message of a member none passes) and for
// the refusals: the dialog is laid out once, so that nothing moves as the inputs change.
constexpr int kAdoptedLines = 3;
constexpr int kMessageLines = 4;
// The adopted column's width in full-width characters.
constexpr int kAdoptedCharacters = 30;

// A pitch offered when a bar is chosen for a member whose default arrangement is none.
constexpr const char* kPitchOffered = "200";

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string Found(const LoadTexts& texts, const char* key) {
  const auto found = texts.find(key);
  return found != texts.end() ? found->second : std::string();
}

// Selects the item of `data`, adding it (as the file holds it) where the list lacks it.
void Choose(QComboBox& combo, const QString& data) {
  int index = combo.findData(data);
  if (index < 0) {
    combo.addItem(data, data);
    index = combo.count() - 1;
  }
  combo.setCurrentIndex(index);
}

}  // namespace

SectionsDialog::SectionsDialog(QWidget* parent, const LoadTexts& texts, const BoxTexts& boxes,
                               const DesignTables& tables, StandardCache& standards)
    : QDialog(parent), initial_(texts), boxes_(boxes), tables_(tables), standards_(standards) {
  setObjectName("SectionsDialog");
  setWindowTitle(QStringLiteral("配筋"));

  // The grades the standard of the conditions admits, its defaults first.
  std::optional<SectionRules> rules;
  try {
    rules = standards_.Get(ReadLoadTexts(texts).standard).standard->sections;
  } catch (const Error&) {
    // Shown by the check below; the lists then offer the defaults alone.
  }
  concrete_ = new QComboBox(this);
  concrete_->setObjectName("Concrete");
  steel_ = new QComboBox(this);
  steel_->setObjectName("Steel");
  concrete_->addItem(rules ? Text("規準による（" + Shortest(rules->defaultConcrete) + "）")
                           : QStringLiteral("規準による"),
                     QString());
  steel_->addItem(
      rules ? Text("規準による（" + rules->defaultSteel + "）") : QStringLiteral("規準による"),
      QString());
  if (rules) {
    for (const ConcreteGrade& grade : rules->concrete) {
      concrete_->addItem(Text(Shortest(grade.Fc)), Text(Shortest(grade.Fc)));
    }
    for (const SteelGrade& grade : rules->steel)
      steel_->addItem(Text(grade.name), Text(grade.name));
  }

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("部材"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("鉄筋"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("ピッチ（mm）"), this), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("採用する配筋"), this), 0, 3);
  const QFontMetrics metrics(font());
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const std::string key = MemberKey(static_cast<SectionMember>(m));
    MemberRow& row = members_[m];
    row.bar = new QComboBox(this);
    row.bar->setObjectName(Text(key + "Bar"));
    row.bar->addItem(QStringLiteral("自動"), QString());
    for (const DeformedBar& bar : kDeformedBars) row.bar->addItem(bar.name, QString(bar.name));
    row.pitch = new QLineEdit(this);
    row.pitch->setObjectName(Text(key + "Pitch"));
    row.pitch->setMaximumWidth(6 * metrics.horizontalAdvance('0'));
    row.adopted = new QLabel(this);
    row.adopted->setObjectName(Text(key + "Adopted"));
    row.adopted->setWordWrap(true);
    row.adopted->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row.adopted->setFixedSize(kAdoptedCharacters * metrics.horizontalAdvance(QChar(0x3000)),
                              kAdoptedLines * metrics.lineSpacing());
    const int line = static_cast<int>(m) + 1;
    grid->addWidget(new QLabel(QString::fromUtf8(kMemberFields[m].label), this), line, 0);
    grid->addWidget(row.bar, line, 1);
    grid->addWidget(row.pitch, line, 2);
    grid->addWidget(row.adopted, line, 3);
    connect(row.bar, &QComboBox::currentIndexChanged, this, [this, m] { BarChosen(m); });
    connect(row.pitch, &QLineEdit::textChanged, this, &SectionsDialog::Check);
  }

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("コンクリートの設計基準強度 Fc（N/mm²）"), concrete_);
  form->addRow(QStringLiteral("鉄筋の種類"), steel_);
  note_ = new QLabel(this);
  note_->setObjectName("SectionsNote");
  note_->setWordWrap(true);
  messages_ = new QLabel(this);
  messages_->setObjectName("SectionMessages");
  messages_->setWordWrap(true);
  messages_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  messages_->setFixedHeight(kMessageLines * metrics.lineSpacing());
  QPalette palette = messages_->palette();
  palette.setColor(QPalette::WindowText, kMessageColour);
  messages_->setPalette(palette);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(form);
  layout->addWidget(note_);
  layout->addWidget(messages_);
  layout->addWidget(buttons_);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Fill(texts);
  for (QComboBox* combo : {concrete_, steel_}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &SectionsDialog::Check);
  }
  Check();
}

void SectionsDialog::Fill(const LoadTexts& texts) {
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const MemberRow& row = members_[m];
    const QSignalBlocker quietBar(row.bar);
    const QSignalBlocker quietPitch(row.pitch);
    const std::string bar = Found(texts, kMemberFields[m].barKey);
    const std::optional<std::size_t> index = BarIndex(bar);
    if (index) {
      row.bar->setCurrentIndex(static_cast<int>(*index) + 1);
    } else if (!bar.empty()) {
      Choose(*row.bar, Text(bar));
    }
    row.pitch->setText(Text(Found(texts, kMemberFields[m].pitchKey)));
  }
  const QSignalBlocker quietConcrete(concrete_);
  const QSignalBlocker quietSteel(steel_);
  if (const std::string fc = Found(texts, "concrete"); !fc.empty()) Choose(*concrete_, Text(fc));
  if (const std::string grade = Found(texts, "steel"); !grade.empty()) {
    Choose(*steel_, Text(grade));
  }
}

LoadTexts SectionsDialog::Texts() const {
  LoadTexts texts = initial_;
  const auto put = [&texts](const char* key, const QString& text) {
    if (text.isEmpty()) {
      texts.erase(key);
    } else {
      texts[key] = text.toStdString();
    }
  };
  put("concrete", concrete_->currentData().toString());
  put("steel", steel_->currentData().toString());
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const MemberRow& row = members_[m];
    const QString bar = row.bar->currentData().toString();
    put(kMemberFields[m].barKey, bar);
    // A member left to the default takes no pitch of its own.
    put(kMemberFields[m].pitchKey, bar.isEmpty() ? QString() : row.pitch->text().trimmed());
    // The default arrangement is of one layer: a file's second layer and compression bars go with
    // the member's own bars.
    if (bar.isEmpty()) {
      for (const char* key : kSectionKeys) {
        const SectionPlace place = SectionPlaceOf(key);
        if (place.member == MemberKey(static_cast<SectionMember>(m)) &&
            (place.layer == "second" || place.layer == "compression")) {
          texts.erase(key);
        }
      }
    }
  }
  return texts;
}

void SectionsDialog::BarChosen(std::size_t member) {
  MemberRow& row = members_[member];
  if (!row.bar->currentData().toString().isEmpty() && row.pitch->text().trimmed().isEmpty()) {
    const QSignalBlocker quiet(row.pitch);
    row.pitch->setText(adoptedPitch_[member].isEmpty() ? QString(kPitchOffered)
                                                       : adoptedPitch_[member]);
  }
  Check();
}

void SectionsDialog::Check() {
  for (const MemberRow& row : members_) {
    row.pitch->setEnabled(!row.bar->currentData().toString().isEmpty());
  }
  const LoadTexts texts = Texts();
  std::optional<StandardFile> file;
  const std::optional<CaseRequest> request = InputCasesOf(texts, standards_, file);
  QStringList problems;
  std::optional<Evaluation> evaluation;
  if (request && !request->standard) {
    problems << Text(request->unreadable);
  } else if (request) {
    evaluation = Evaluate(boxes_, tables_, &*request);
    for (const std::string& message : evaluation->caseMessages) problems << Text(message);
  }
  const CaseResults* cases = evaluation && evaluation->cases ? &*evaluation->cases : nullptr;
  if (!request) {
    note_->setText(QStringLiteral("荷重条件も配筋も入力されていないため、断面は検討しません。"));
  } else if (evaluation && evaluation->run.outcome != RunOutcome::Reported) {
    note_->setText(QStringLiteral("入力欄の値で計算できないため、配筋を選定できません。"));
  } else if (cases && !cases->concrete) {
    note_->setText(QStringLiteral("この規準には断面の検討がありません。"));
  } else {
    note_->setText(
        QStringLiteral("「自動」の部材には、すべての荷重ケースを満たす最小の配筋を選びます。"));
  }
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    QLabel& adopted = *members_[m].adopted;
    const MemberDesign* design = cases && cases->sections[m] ? &*cases->sections[m] : nullptr;
    if (!design) {
      adopted.setText(QStringLiteral("―"));
      continue;
    }
    std::string text;
    if (design->bars) {
      text = ArrangementText(*design->bars) + (design->chosen ? "（自動選定）" : "");
      if (design->governing) {
        const CaseMember& member =
            *(cases->cases[*design->governing].*MemberOf(static_cast<SectionMember>(m)));
        text += "　最大応力度比＝" + FormatFixed(member.section->ratio, 0, 3);
      }
      text += "　";
    }
    text += StateText(design->ok);
    // The message of a member none passes follows its verdict; under an arrangement, it stands
    // on a line of its own.
    if (design->message) text += (design->bars ? "\n" : "　") + *design->message;
    adopted.setText(Text(text));
    adoptedPitch_[m] =
        design->bars && design->chosen ? Text(Shortest(design->bars->tension.pitch)) : QString();
  }
  messages_->setText(problems.join('\n'));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(problems.isEmpty());
}

}  // namespace korvanel
