// The backfill dialog: its fields, their texts as one earth object, and the checks of the core.
#include "app/backfill_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "app/backfill_sketch.h"
#include "app/message_area.h"
#include "calc/cases/backfill_surface.h"
#include "calc/cases/load_conditions.h"
#include "calc/text/number_format.h"
#include "records/earth_texts.h"
#include "records/input_record.h"

namespace korvanel {

namespace {

// The lists' entries by the names the earth object spells, in the order shown.
struct Choice {
  const char* name;
  const char* label;
};

constexpr Choice kMethods[] = {{"ka", "入力欄のＫａ（ka）"},
                               {"coulomb", "クーロン式（coulomb）"},
                               {"wedge", "試行くさび法（wedge）"}};
constexpr Choice kBackFaces[] = {{"heel", "かかと版先端の鉛直面（heel）"},
                                 {"stem", "壁版の背面（stem）"},
                                 {"heelTop", "かかと版先端と壁版天端を結ぶ面（heelTop）"}};
// "" leaves δ to the back face's rule; kDegrees takes the value typed beside the list.
constexpr const char* kDegrees = "degrees";
constexpr Choice kFrictions[] = {
    {"", "自動（仮想背面による）"}, {"2/3phi", "2/3φ"}, {"phi/2", "φ/2"},
    {"beta", "β（地表面の勾配）"},  {"phi", "φ"},       {"0", "0"},
    {kDegrees, "角度で入力"}};
constexpr Choice kCohesions[] = {{"none", "考慮しない（none）"},
                                 {"crack", "引張亀裂より下のすべり面で考慮（crack）"}};

// The surface's forms, the pages of their fields.
enum SurfaceKind { kLevel, kSlope, kPoints };

const QColor kNoteColour(0x55, 0x55, 0x55);

// The lines kept for the refusals and for the back faces the core does not compute: the dialog
// is laid out once, so that nothing moves under the pointer as the values are typed.
constexpr int kNoteLines = 3;
// The rows a table shows before it scrolls, and the characters of its columns.
constexpr int kTableRows = 4;
constexpr int kColumnCharacters = 7;
// The form's column of fields, in full-width characters.
constexpr int kFieldCharacters = 25;

QString Text(const std::string& text) { return QString::fromStdString(text); }

template <std::size_t N>
void AddChoices(QComboBox& combo, const Choice (&choices)[N]) {
  for (const Choice& choice : choices) {
    combo.addItem(QString::fromUtf8(choice.label), QString::fromUtf8(choice.name));
  }
}

void ChooseName(QComboBox& combo, const std::string& name) {
  const int index = combo.findData(Text(name));
  if (index >= 0) combo.setCurrentIndex(index);
}

std::string ChosenName(const QComboBox& combo) {
  return combo.currentData().toString().toStdString();
}

// A value typed as the earth object holds it: the JSON number where the text is one, so that a
// file says 1.5 where 1.5 was typed; any other text as a text, which the reader then reads as
// the boxes do or refuses by its key.
std::string Value(const QString& typed) {
  static const QRegularExpression number(
      QStringLiteral(R"(^-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?$)"));
  const QString text = typed.trimmed();
  if (number.match(text).hasMatch()) return text.toStdString();
  return QuotedText(text.toStdString());
}

QString Cell(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text().trimmed() : QString();
}

QTableWidget* CreateTable(QWidget* parent, const char* name, const QStringList& headers) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setFixedWidth(table->fontMetrics().horizontalAdvance("000") + 8);
  table->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const int column = kColumnCharacters * table->fontMetrics().horizontalAdvance(QChar(0x3000));
  for (int c = 0; c < table->columnCount(); ++c) table->setColumnWidth(c, column);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                        kTableRows * table->verticalHeader()->defaultSectionSize() +
                        2 * table->frameWidth());
  table->setFixedWidth(table->verticalHeader()->width() + table->columnCount() * column +
                       2 * table->frameWidth() +
                       table->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  return table;
}

// The rows numbered from 0, as the messages name the points and strips ("surface[2]").
void Renumber(QTableWidget& table) {
  QStringList numbers;
  for (int row = 0; row < table.rowCount(); ++row) numbers << QString::number(row);
  table.setVerticalHeaderLabels(numbers);
}

void SetRow(QTableWidget& table, int row, const QStringList& texts) {
  for (int c = 0; c < static_cast<int>(texts.size()); ++c) {
    table.setItem(row, c, new QTableWidgetItem(texts[c]));
  }
  Renumber(table);
}

// A pair of buttons that add a row to a table and remove the chosen one (or the last).
QHBoxLayout* RowButtons(QWidget* parent, const char* name, const std::function<void()>& add,
                        const std::function<void()>& remove) {
  auto* addButton = new QPushButton(QStringLiteral("行を追加"), parent);
  addButton->setObjectName(QString::fromUtf8(name) + "Add");
  addButton->setAutoDefault(false);
  auto* removeButton = new QPushButton(QStringLiteral("行を削除"), parent);
  removeButton->setObjectName(QString::fromUtf8(name) + "Remove");
  removeButton->setAutoDefault(false);
  QObject::connect(addButton, &QPushButton::clicked, parent, add);
  QObject::connect(removeButton, &QPushButton::clicked, parent, remove);
  auto* row = new QHBoxLayout;
  row->addWidget(addButton);
  row->addWidget(removeButton);
  row->addStretch();
  return row;
}

QLabel* Note(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kNoteColour);
  label->setPalette(palette);
  return label;
}

// A field with its unit after it.
QWidget* WithUnit(QWidget* parent, QWidget* field, const QString& unit) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(field);
  row->addWidget(new QLabel(unit, box));
  row->addStretch();
  return box;
}

}  // namespace

BackfillDialog::BackfillDialog(QWidget* parent, const LoadTexts& texts, const CalcResult& wall,
                               StandardCache& standards)
    : QDialog(parent), wall_(wall), standards_(standards), initial_(texts) {
  setObjectName("BackfillDialog");
  setWindowTitle(QStringLiteral("背面土"));
  const QFontMetrics metrics(font());
  const int digits = metrics.horizontalAdvance(QStringLiteral("00000000"));

  enabled_ =
      new QCheckBox(QStringLiteral("背面土の条件を入力する（荷重ケースを検討します）"), this);
  enabled_->setObjectName("BackfillEnabled");
  method_ = new QComboBox(this);
  method_->setObjectName("EarthMethod");
  AddChoices(*method_, kMethods);
  method_->setMinimumWidth(kFieldCharacters * metrics.horizontalAdvance(QChar(0x3000)));
  backFace_ = new QComboBox(this);
  backFace_->setObjectName("BackFace");
  AddChoices(*backFace_, kBackFaces);
  backFaceNote_ = Note(this, QString());
  backFaceNote_->setObjectName("BackFaceNote");
  backFaceNote_->setWordWrap(true);
  backFaceNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  backFaceNote_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  backFaceNote_->setFixedHeight(kNoteLines * metrics.lineSpacing());
  friction_ = new QComboBox(this);
  friction_->setObjectName("WallFriction");
  AddChoices(*friction_, kFrictions);
  frictionDegrees_ = new QLineEdit(this);
  frictionDegrees_->setObjectName("WallFrictionDegrees");
  frictionDegrees_->setFixedWidth(digits);
  auto* frictionRow = new QHBoxLayout;
  frictionRow->setContentsMargins(0, 0, 0, 0);
  frictionRow->addWidget(friction_);
  frictionRow->addWidget(frictionDegrees_);
  frictionRow->addWidget(new QLabel(QStringLiteral("度"), this));
  frictionRow->addStretch();

  surfaceKind_ = new QComboBox(this);
  surfaceKind_->setObjectName("SurfaceKind");
  surfaceKind_->addItems({QStringLiteral("水平"), QStringLiteral("のり面勾配（1：n）"),
                          QStringLiteral("地表面の点（試行くさび法）")});
  surfacePages_ = new QStackedWidget(this);
  surfacePages_->setObjectName("SurfacePages");
  {
    QLabel* level = Note(this, QStringLiteral("擁壁天端の背面から水平な地表面"));
    level->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    surfacePages_->addWidget(level);
  }
  {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    slope_ = new QLineEdit(page);
    slope_->setObjectName("Slope");
    slope_->setFixedWidth(digits);
    slopeHeight_ = new QLineEdit(page);
    slopeHeight_->setObjectName("SlopeHeight");
    slopeHeight_->setFixedWidth(digits);
    slopeHeight_->setPlaceholderText(QStringLiteral("無限"));
    form->addRow(QStringLiteral("勾配　１："), WithUnit(page, slope_, QString()));
    form->addRow(QStringLiteral("高さ"), WithUnit(page, slopeHeight_, QStringLiteral("m")));
    form->addRow(Note(page, QStringLiteral("高さを入れると、その先は水平（小段）。\n"
                                           "空欄のときは同じ勾配がどこまでも続きます。")));
    form->setAlignment(Qt::AlignTop);
    surfacePages_->addWidget(page);
  }
  {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    points_ =
        CreateTable(page, "SurfacePoints", {QStringLiteral("dx（m）"), QStringLiteral("dy（m）")});
    points_->setRowCount(1);
    SetRow(*points_, 0, {"0", "0"});
    for (int c = 0; c < 2; ++c) {
      QTableWidgetItem* item = points_->item(0, c);
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      item->setForeground(kNoteColour);
    }
    column->addWidget(points_);
    column->addLayout(RowButtons(
        page, "SurfacePoints", [this] { AddRow(points_); }, [this] { RemoveRow(points_); }));
    beyond_ = new QLineEdit(page);
    beyond_->setObjectName("Beyond");
    beyond_->setFixedWidth(digits);
    beyond_->setPlaceholderText(QStringLiteral("0"));
    auto* beyondRow = new QHBoxLayout;
    beyondRow->addWidget(new QLabel(QStringLiteral("最後の点から先の勾配"), page));
    beyondRow->addWidget(beyond_);
    beyondRow->addWidget(new QLabel(QStringLiteral("度（0：水平）"), page));
    beyondRow->addStretch();
    column->addLayout(beyondRow);
    column->addStretch();
    surfacePages_->addWidget(page);
  }

  cohesion_ = new QComboBox(this);
  cohesion_->setObjectName("Cohesion");
  AddChoices(*cohesion_, kCohesions);

  strips_ = CreateTable(
      this, "Strips",
      {QStringLiteral("x1（m）"), QStringLiteral("x2（m）"), QStringLiteral("q（kN/㎡）")});
  auto* stripsBox = new QGroupBox(QStringLiteral("帯状荷重（試行くさび法）"), this);
  auto* stripsColumn = new QVBoxLayout(stripsBox);
  stripsColumn->addWidget(strips_);
  stripsColumn->addLayout(RowButtons(
      stripsBox, "Strips", [this] { AddRow(strips_); }, [this] { RemoveRow(strips_); }));
  stripsColumn->addWidget(Note(stripsBox, QStringLiteral("x2 が空欄のときは先まで続きます。")));

  sketch_ = new BackfillSketch(this);

  const MessageArea messageBox = MakeMessageArea(this, QStringLiteral("Backfill"));
  messages_ = messageBox.messages;
  QScrollArea* messageArea = messageBox.area;
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("土圧の算定方法"), method_);
  form->addRow(QStringLiteral("仮想背面"), backFace_);
  form->addRow(backFaceNote_);
  form->addRow(QStringLiteral("壁面摩擦角 δ"), frictionRow);
  form->addRow(QStringLiteral("背面土の粘着力"), cohesion_);
  form->addRow(QStringLiteral("地表面"), surfaceKind_);
  form->addRow(QString(), surfacePages_);
  auto* right = new QVBoxLayout;
  right->addWidget(sketch_);
  right->addWidget(
      Note(this, QStringLiteral("dx、x：壁版背面の天端からの水平距離\ndy：天端からの高さ")));
  right->addWidget(stripsBox);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(form);
  columns->addSpacing(12);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(enabled_);
  layout->addLayout(columns);
  layout->addWidget(messageArea);
  layout->addWidget(buttons_);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  bool given = false;
  for (const auto& [key, text] : texts) given = given || IsBackfillKey(key);
  std::optional<LoadConditions> read;
  try {
    read = ReadLoadTexts(texts);
  } catch (const Error&) {
    // Shown by the check below, which reads the same texts; the fields start empty.
  }
  if (read && read->application) application_ = EarthApplicationName(*read->application);
  Fill(read.value_or(LoadConditions{}), given);
  initialEnabled_ = enabled_->isChecked();
  initialEarth_ = EarthText();
  OfferBackFaces();

  connect(enabled_, &QCheckBox::toggled, this, &BackfillDialog::Check);
  for (QComboBox* combo : {method_, backFace_, friction_, cohesion_}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &BackfillDialog::Check);
  }
  connect(surfaceKind_, &QComboBox::currentIndexChanged, this, [this](int kind) {
    // The slope typed becomes the points that make it, where none are typed yet.
    if (kind == kPoints && points_->rowCount() == 1 && !slope_->text().trimmed().isEmpty()) {
      LoadConditions slope;
      try {
        LoadTexts typed{{"slope", slope_->text().toStdString()}};
        if (!slopeHeight_->text().trimmed().isEmpty()) {
          typed["slopeHeight"] = slopeHeight_->text().toStdString();
        }
        slope = ReadLoadTexts(typed);
      } catch (const Error&) {
        slope.slope.reset();
      }
      if (slope.slope && *slope.slope > 0.0L) {
        const QSignalBlocker quiet(points_);
        const std::vector<SurfacePiece> pieces = SurfacePiecesOf(slope);
        for (const SurfacePiece& piece : pieces) {
          if (!piece.x1) continue;
          points_->insertRow(points_->rowCount());
          SetRow(*points_, points_->rowCount() - 1,
                 {Text(Shortest(*piece.x1)), Text(Shortest(piece.y1))});
        }
        const Real beyond = pieces.back().angle;
        beyond_->setText(beyond == 0.0L ? QString() : Text(Shortest(beyond)));
      }
    }
    Check();
  });
  for (QLineEdit* edit : {frictionDegrees_, slope_, slopeHeight_, beyond_}) {
    connect(edit, &QLineEdit::textChanged, this, &BackfillDialog::Check);
  }
  for (QTableWidget* table : {points_, strips_}) {
    connect(table, &QTableWidget::itemChanged, this, &BackfillDialog::Check);
  }
  Check();
}

void BackfillDialog::Fill(const LoadConditions& loads, bool given) {
  enabled_->setChecked(given);
  ChooseName(*method_, EarthMethodName(loads.earthMethod));
  ChooseName(*backFace_, BackFaceName(loads.backFace));
  if (loads.wallFriction.degrees) {
    ChooseName(*friction_, kDegrees);
    frictionDegrees_->setText(Text(Shortest(*loads.wallFriction.degrees)));
  } else {
    ChooseName(*friction_, loads.wallFriction.rule);
  }
  if (loads.surface) {
    surfaceKind_->setCurrentIndex(kPoints);
    const std::vector<SurfacePoint>& points = loads.surface->points;
    for (std::size_t i = 1; i < points.size(); ++i) {
      points_->insertRow(points_->rowCount());
      SetRow(*points_, points_->rowCount() - 1,
             {Text(Shortest(points[i].dx)), Text(Shortest(points[i].dy))});
    }
    if (loads.surface->beyond != 0.0L) beyond_->setText(Text(Shortest(loads.surface->beyond)));
  } else if (loads.slope) {
    surfaceKind_->setCurrentIndex(kSlope);
    slope_->setText(Text(Shortest(*loads.slope)));
    if (loads.slopeHeight) slopeHeight_->setText(Text(Shortest(*loads.slopeHeight)));
  }
  if (loads.cohesion) ChooseName(*cohesion_, EarthCohesionName(*loads.cohesion));
  for (const StripLoad& strip : loads.strips) {
    strips_->insertRow(strips_->rowCount());
    SetRow(*strips_, strips_->rowCount() - 1,
           {Text(Shortest(strip.x1)), strip.x2 ? Text(Shortest(*strip.x2)) : QString(),
            Text(Shortest(strip.q))});
  }
}

std::string BackfillDialog::EarthText() const {
  std::string text = "{\"method\":\"" + ChosenName(*method_) + "\"";
  switch (surfaceKind_->currentIndex()) {
    case kSlope:
      text += ",\"slopeRatio\":{\"n\":" + Value(slope_->text());
      if (!slopeHeight_->text().trimmed().isEmpty()) {
        text += ",\"height\":" + Value(slopeHeight_->text());
      }
      text += "}";
      break;
    case kPoints:
      text += ",\"surface\":[[0,0]";
      for (int row = 1; row < points_->rowCount(); ++row) {
        text += ",[" + Value(Cell(*points_, row, 0)) + "," + Value(Cell(*points_, row, 1)) + "]";
      }
      text += "]";
      if (!beyond_->text().trimmed().isEmpty()) text += ",\"beyond\":" + Value(beyond_->text());
      break;
    default:
      break;
  }
  if (const std::string face = ChosenName(*backFace_); face != BackFaceName(BackFace::Heel)) {
    text += ",\"backFace\":\"" + face + "\"";
  }
  if (const std::string rule = ChosenName(*friction_); rule == kDegrees) {
    text += ",\"wallFriction\":" + Value(frictionDegrees_->text());
  } else if (!rule.empty()) {
    text += ",\"wallFriction\":" + QuotedText(rule);
  }
  if (const std::string cohesion = ChosenName(*cohesion_); cohesion != "none") {
    text += ",\"cohesion\":\"" + cohesion + "\"";
  }
  if (strips_->rowCount() > 0) {
    text += ",\"strips\":[";
    for (int row = 0; row < strips_->rowCount(); ++row) {
      if (row > 0) text += ",";
      const QString x2 = Cell(*strips_, row, 1);
      text += "{\"x1\":" + Value(Cell(*strips_, row, 0)) +
              ",\"x2\":" + (x2.isEmpty() ? std::string("\"inf\"") : Value(x2)) +
              ",\"q\":" + Value(Cell(*strips_, row, 2)) + "}";
    }
    text += "]";
  }
  if (!application_.empty()) text += ",\"application\":\"" + application_ + "\"";
  return text + "}";
}

LoadTexts BackfillDialog::Texts() const {
  const bool on = enabled_->isChecked();
  // Left as it opened, the document keeps its texts as read, each number as it was written.
  if (on == initialEnabled_ && (!on || EarthText() == initialEarth_)) return initial_;
  LoadTexts texts = initial_;
  std::erase_if(texts, [](const auto& item) { return IsBackfillKey(item.first); });
  if (on) texts[kEarthKey] = EarthText();
  return texts;
}

void BackfillDialog::AddRow(QTableWidget* table) {
  {
    const QSignalBlocker quiet(table);
    table->insertRow(table->rowCount());
    QStringList empty;
    for (int c = 0; c < table->columnCount(); ++c) empty << QString();
    SetRow(*table, table->rowCount() - 1, empty);
  }
  table->setCurrentCell(table->rowCount() - 1, 0);
  table->editItem(table->item(table->rowCount() - 1, 0));
  Check();
}

void BackfillDialog::RemoveRow(QTableWidget* table) {
  // The first point is the top of the stem's back face and stays.
  const int first = table == points_ ? 1 : 0;
  int row = table->currentRow();
  if (row < first) row = table->rowCount() - 1;
  if (row < first) return;
  table->removeRow(row);
  Renumber(*table);
  Check();
}

void BackfillDialog::OfferBackFaces() {
  // Each back face the core refuses is offered disabled, with the core's reason.
  QStringList notes;
  try {
    std::string standardName = LoadConditions{}.standard;
    try {
      standardName = ReadLoadTexts(initial_).standard;
    } catch (const Error&) {
      // The default standard: the back faces do not depend on it.
    }
    const StandardFile file = standards_.Get(standardName);
    // The back faces do not depend on the wall either; one that fails its checks is not read.
    const CalcState wall = wall_.state.progress >= RunStep::Shape ? wall_.state : CalcState{};
    auto* model = qobject_cast<QStandardItemModel*>(backFace_->model());
    for (int i = 0; i < backFace_->count(); ++i) {
      LoadConditions probe;
      probe.earthMethod = EarthMethod::Wedge;
      probe.backFace = *BackFaceNamed(kBackFaces[i].name);
      QString reason;
      for (const FailedCheck& failed : FailedLoadConditions(probe, wall, *file.standard)) {
        if (failed.box == "backFace") reason = Text(failed.message);
      }
      QStandardItem* item = model->item(i);
      item->setEnabled(reason.isEmpty());
      item->setToolTip(reason);
      if (!reason.isEmpty()) notes << reason;
    }
  } catch (const Error&) {
    // A standard that cannot be read is shown by the check; every face stays offered.
  }
  backFaceNote_->setText(notes.join('\n'));
  backFaceNote_->setToolTip(backFaceNote_->text());
}

void BackfillDialog::Check() {
  const bool on = enabled_->isChecked();
  for (QWidget* widget : std::initializer_list<QWidget*>{
           method_, backFace_, friction_, surfaceKind_, surfacePages_, cohesion_, strips_,
           findChild<QPushButton*>("StripsAdd"), findChild<QPushButton*>("StripsRemove")}) {
    widget->setEnabled(on);
  }
  frictionDegrees_->setEnabled(on && ChosenName(*friction_) == kDegrees);
  surfacePages_->setCurrentIndex(surfaceKind_->currentIndex());

  QStringList problems;
  if (!on) {
    sketch_->ShowNothing(QStringLiteral("背面土の条件を入力すると、ここに描きます。"));
  } else {
    try {
      const LoadConditions loads = ReadLoadTexts(Texts());
      const StandardFile file = standards_.Get(loads.standard);
      // The conditions are held against the wall, which needs boxes that passed their checks.
      if (wall_.state.progress >= RunStep::Shape) {
        for (const std::string& message : FailedLoadChecks(loads, wall_.state, *file.standard)) {
          problems << Text(message);
        }
        if (problems.isEmpty()) {
          sketch_->Show(wall_.state, loads);
        } else {
          sketch_->ShowNothing(QStringLiteral("値を直すと、ここに描きます。"));
        }
      } else {
        sketch_->ShowNothing(QStringLiteral("入力欄の値を直すと、ここに描きます。"));
      }
    } catch (const Error& e) {
      // A value that is no value of its key, or a standard that cannot be read.
      problems << Text(e.what());
      sketch_->ShowNothing(QStringLiteral("値を直すと、ここに描きます。"));
    }
  }
  messages_->setText(problems.join('\n'));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(problems.isEmpty());
}

}  // namespace korvanel
