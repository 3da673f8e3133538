// 判定と断面図: the companion window's verdicts follow the boxes and agree with the run's report;
// failed checks show their messages; the figure shows the lengths as read.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "app/figure_view.h"
#include "app/verdict_window.h"
#include "calc/run/calculate.h"
#include "drawing/build_figure.h"
#include "io/table_files.h"
#include "print/figure_painter.h"
#include "window_fixture.h"

using korvanel::test::RunCore;
using korvanel::test::Window;

namespace {

using Entries = std::vector<std::pair<const char*, QString>>;

/// The rows of the table in order: name, value, limit, judgement.
struct Row {
  QString value, limit, judgement;
};

/// What the report itself says for the three checks and the three parts' reinforcement.
struct ReportVerdicts {
  Row sliding, overturning, bearing;
  std::optional<Row> stem, heel, toe;  ///< empty for a part the report gives no bar for
};

QString Ok(const QString& line) { return line.contains("故にＯＫ") ? "ＯＫ" : "ＮＧ"; }

// The pitches of one column of the bar pitch table: "15cm" or "--cm" for each bar, "-" without.
std::optional<Row> PitchColumn(const QStringList& lines, int column) {
  int best = -1;
  bool lacking = false;
  for (const QString& line : lines) {
    static const QRegularExpression row("^│ +D\\d+│");
    if (!row.match(line).hasMatch()) continue;
    const QString cell = line.split("│").at(column + 2).trimmed();
    if (cell == "-") lacking = true;
    if (cell.endsWith("cm") && cell != "--cm") best = std::max(best, cell.chopped(2).toInt());
  }
  if (lacking) return std::nullopt;
  if (best < 0) return Row{"表のどの鉄筋も不足", "＞10cm", "ＮＧ"};
  return Row{"最大ピッチ" + QString::number(best) + "cm", "＞10cm", "ＯＫ"};
}

ReportVerdicts FromReport(const QStringList& lines) {
  ReportVerdicts r;
  QStringList factors;
  for (const QString& line : lines) {
    if (line.contains("１．５　故に")) factors << line;
    if (line.startsWith("接地圧　σ＝")) {
      static const QRegularExpression bearing("σ＝ *([0-9.]+).*Ｌqa＝ *([0-9.]+)");
      const auto match = bearing.match(line);
      r.bearing = {"σ＝" + match.captured(1) + "kN/㎡", "≦Ｌqa＝" + match.captured(2) + "kN/㎡",
                   Ok(line)};
    }
  }
  static const QRegularExpression factor("＝ *([0-9.]+)[＜＞]１．５");
  if (factors.size() == 2) {
    r.sliding = {"Ｆ＝" + factor.match(factors[0]).captured(1), "＞1.5", Ok(factors[0])};
    r.overturning = {"Ｆ＝" + factor.match(factors[1]).captured(1), "＞1.5", Ok(factors[1])};
  }
  r.stem = PitchColumn(lines, 0);
  r.heel = PitchColumn(lines, 1);
  r.toe = PitchColumn(lines, 2);
  return r;
}

}  // namespace

Q_DECLARE_METATYPE(Entries)

class WindowVerdictsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void verdictsAgreeWithTheRun_data();
  void verdictsAgreeWithTheRun();
  void followsEachKey();
  void failedChecksShowTheirMessages();
  void floatErrorStopsTheVerdicts();
  void headlineIsTheOverallVerdict_data();
  void headlineIsTheOverallVerdict();
  void lengthsAsRead();
  void figureTextsReadable_data();
  void figureTextsReadable();
  void openedBesideAndClosable();

 private:
  korvanel::VerdictWindow* Companion() const {
    return w_->form->findChild<korvanel::VerdictWindow*>("VerdictWindow");
  }
  QTableWidget* Table() const { return Companion()->findChild<QTableWidget*>("VerdictTable"); }
  Row TableRow(int row) const {
    return {Table()->item(row, 1)->text(), Table()->item(row, 2)->text(),
            Table()->item(row, 3)->text()};
  }
  void OpenCompanion() {
    QTest::keyClick(w_->form.get(), Qt::Key_F2);
    QVERIFY(Companion() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Companion()));
  }

  std::unique_ptr<Window> w_;
};

void WindowVerdictsTest::init() {
  w_ = std::make_unique<Window>();
  QVERIFY(w_->ShowActive());
}

void WindowVerdictsTest::verdictsAgreeWithTheRun_data() {
  QTest::addColumn<Entries>("entries");
  QTest::newRow("start texts") << Entries{};
  QTest::newRow("toe only, two NG") << Entries{{"me_l1", "0"}};
  QTest::newRow("heel only, bearing NG") << Entries{{"me_l2", "0"}};
  QTest::newRow("tall wall") << Entries{
      {"me_hd", "6500"}, {"me_t2", "600"}, {"me_t3", "500"}, {"me_l1", "3500"}};
  QTest::newRow("soil values") << Entries{
      {"me_fai", "35"}, {"me_ka", "27"}, {"me_myu", "5"}, {"me_c", "10"}};
}

void WindowVerdictsTest::verdictsAgreeWithTheRun() {
  QFETCH(Entries, entries);
  OpenCompanion();
  for (const auto& [box, keys] : entries) w_->Type(box, keys);
  // The table as typed, before any run; then the report of a run on the same boxes.
  std::vector<Row> rows;
  for (int row = 0; row < Table()->rowCount(); ++row) {
    if (Table()->item(row, 3) != nullptr) rows.push_back(TableRow(row));
  }
  QCOMPARE(rows.size(), 8u);
  w_->ClickButton("Button1");
  const ReportVerdicts report = FromReport(w_->MemoLines());

  const auto compare = [](const Row& table, const Row& expected, const char* what) {
    QVERIFY2(table.judgement == expected.judgement, what);
    QVERIFY2(table.limit == expected.limit, what);
    QVERIFY2(table.value == expected.value, qPrintable(QString(what) + ": " + table.value));
  };
  compare(rows[0], report.sliding, "sliding");
  compare(rows[1], report.overturning, "overturning");
  compare(rows[2], report.bearing, "bearing");
  const std::pair<const std::optional<Row>*, const char*> parts[] = {
      {&report.stem, "stem"}, {&report.heel, "heel"}, {&report.toe, "toe"}};
  for (std::size_t i = 0; i < 3; ++i) {
    if (*parts[i].first) {
      compare(rows[3 + i], **parts[i].first, parts[i].second);
    } else {
      QCOMPARE(rows[3 + i].judgement, "部位なし");
    }
  }
  // The checks beyond the report are there, each judged.
  for (std::size_t i = 6; i < 8; ++i)
    QVERIFY(rows[i].judgement == "ＯＫ" || rows[i].judgement == "ＮＧ");
  QCOMPARE(Table()->item(6, 0)->text(), "計算書外の検討（総合判定に含む）");
}

void WindowVerdictsTest::followsEachKey() {
  OpenCompanion();
  w_->Type("me_hd", "");
  auto* pages = Companion()->findChild<QStackedWidget*>();
  for (const char key : {'6', '5', '0', '0'}) {
    // The key press has refreshed the window by the time it returns, with no event left to run.
    QTest::keyClicks(w_->Box("me_hd"), QString(QChar(key)));
    const QString hd = QString::fromStdString(w_->Box("me_hd")->ReportedText());
    QCOMPARE(Companion()->findChild<korvanel::FigureView*>()->LengthTexts().front(),
             "Hd = " + hd + " mm");
    const bool judged = pages->currentWidget() == Table();
    const Row sliding = TableRow(0);
    // A run on the same boxes: 6 and 65 mm fail the height's check, 650 and 6500 mm are judged.
    w_->dialogs.shown.clear();
    w_->ClickButton("Button1");
    QCOMPARE(judged, w_->dialogs.shown.empty());
    if (!judged) continue;
    const Row expected = FromReport(w_->MemoLines()).sliding;
    QCOMPARE(sliding.value, expected.value);
    QCOMPARE(sliding.judgement, expected.judgement);
  }
}

void WindowVerdictsTest::failedChecksShowTheirMessages() {
  OpenCompanion();
  w_->Type("me_t1", "100");
  w_->Type("me_fai", "50");
  auto* pages = Companion()->findChild<QStackedWidget*>();
  auto* messages = Companion()->findChild<QLabel*>("CheckMessages");
  QCOMPARE(pages->currentWidget(), messages);
  const auto core = RunCore({{"me_t1", "100"}, {"me_fai", "50"}});
  QCOMPARE(core.messages.size(), 2);
  for (const QString& message : core.messages) {
    QVERIFY2(messages->text().contains("・" + message), qPrintable(messages->text()));
  }
  w_->Type("me_t1", "250");
  QCOMPARE(messages->text().count("・"), 1);
  w_->Type("me_fai", "30");
  QCOMPARE(pages->currentWidget(), Table());
  QVERIFY(w_->dialogs.shown.empty());  // the window's own run shows the boxes, not this one
}

void WindowVerdictsTest::floatErrorStopsTheVerdicts() {
  OpenCompanion();
  for (const auto& [box, text] : Entries{{"me_l1", "0"}, {"me_l2", "0"}, {"me_t2", "170"}}) {
    w_->Type(box, text);
  }
  const QString summary = Companion()->findChild<QLabel*>("VerdictSummary")->text();
  QVERIFY2(summary.contains("0 による浮動小数点数除算"), qPrintable(summary));
  for (const int reached : {0, 1}) {  // sliding and overturning come before the fault
    QVERIFY(TableRow(reached).judgement == "ＯＫ" || TableRow(reached).judgement == "ＮＧ");
  }
  QCOMPARE(TableRow(2).judgement, "未計算");
  QCOMPARE(TableRow(3).judgement, "未計算");
}

void WindowVerdictsTest::headlineIsTheOverallVerdict_data() {
  QTest::addColumn<Entries>("entries");
  QTest::addColumn<QString>("headline");
  QTest::addColumn<bool>("red");
  QTest::addColumn<QString>("warnings");
  QTest::newRow("everything OK") << Entries{} << "総合判定：ＯＫ　（計算書の判定：ＯＫ）" << false
                                 << "";
  // The report's verdicts pass while the unclamped pressure fails; Ka is below Rankine's.
  QTest::newRow("NG beyond the report") << Entries{{"me_fai", "20"}, {"me_hd", "2500"}}
                                        << "総合判定：ＮＧ　（計算書の判定：ＯＫ）" << true
                                        << "注意：Ka＝0.40 はφ＝20°のランキン土圧係数 0.4903 "
                                           "より小さく、土圧を小さく見込んでいます。";
  QTest::newRow("NG in the report, stem thicker at the top")
      << Entries{{"me_l1", "0"}, {"me_t1", "400"}, {"me_t2", "300"}}
      << "総合判定：ＮＧ　（計算書の判定：ＮＧ）" << true
      << "注意：壁版の天端の厚さ t1＝400mm が基部の厚さ t2＝300mm より厚い形です。";
}

void WindowVerdictsTest::headlineIsTheOverallVerdict() {
  QFETCH(Entries, entries);
  QFETCH(QString, headline);
  QFETCH(bool, red);
  QFETCH(QString, warnings);
  OpenCompanion();
  for (const auto& [box, keys] : entries) w_->Type(box, keys);
  const auto* summary = Companion()->findChild<QLabel*>("VerdictSummary");
  QCOMPARE(summary->text(), headline);
  const QColor colour = summary->palette().color(QPalette::WindowText);
  QCOMPARE(colour.red() > colour.green(), red);
  const auto* warningLabel = Companion()->findChild<QLabel*>("VerdictWarnings");
  QCOMPARE(warningLabel->text(), warnings);
  QCOMPARE(warningLabel->isVisible(), !warnings.isEmpty());
  if (qEnvironmentVariableIsSet("KORVANEL_GRAB")) {
    Companion()->grab().save(qEnvironmentVariable("KORVANEL_GRAB") + QTest::currentDataTag() +
                             ".png");
  }
}

void WindowVerdictsTest::lengthsAsRead() {
  OpenCompanion();
  w_->Type("me_l3", "3");  // metres meant, millimetres read
  w_->Type("me_t1", "_250", 0);
  w_->Type("me_l2", "");  // an empty box takes its default
  const QStringList expected = {"Hd = 3000 mm", "L1 = 2000 mm", "L2 = 2000 mm", "L3 = 3 mm",
                                "t1 = 250 mm",  "t2 = 250 mm",  "t3 = 250 mm"};
  QCOMPARE(Companion()->findChild<korvanel::FigureView*>()->LengthTexts(), expected);
}

void WindowVerdictsTest::figureTextsReadable_data() {
  QTest::addColumn<Entries>("entries");
  QTest::newRow("start texts") << Entries{};
  QTest::newRow("stem only") << Entries{{"me_l1", "0"}, {"me_l2", "0"}};
  QTest::newRow("longest heel, lowest wall")
      << Entries{{"me_l1", "9999"}, {"me_hd", "500"}, {"me_l3", "0"}, {"me_t3", "200"}};
  QTest::newRow("tallest wall") << Entries{{"me_hd", "9999"}, {"me_t2", "1000"}};
  QTest::newRow("heel only") << Entries{{"me_l2", "0"}};
  QTest::newRow("toe only") << Entries{{"me_l1", "0"}};
  QTest::newRow("longest toe and heel, lowest wall")
      << Entries{{"me_l1", "9999"}, {"me_l2", "9999"}, {"me_hd", "500"}, {"me_l3", "0"}};
  QTest::newRow("tallest wall, thickest parts")
      << Entries{{"me_hd", "9999"}, {"me_l1", "9999"}, {"me_l2", "9999"}, {"me_l3", "5000"},
                 {"me_t1", "5000"}, {"me_t2", "5000"}, {"me_t3", "5000"}};
}

// At the window's first size and at a small one the figure's texts stay at least 9 pt high on
// screen, with room made for them: inside the view, none on another.
void WindowVerdictsTest::figureTextsReadable() {
  QFETCH(Entries, entries);
  OpenCompanion();
  for (const auto& [box, keys] : entries) w_->Type(box, keys);
  auto* view = Companion()->findChild<korvanel::FigureView*>();
  const korvanel::CalcResult run = korvanel::Compute(
      w_->form->CurrentBoxTexts(), korvanel::LoadDesignTables(korvanel::test::TablesFolder()));
  // The window as it opens, and as small as it goes.
  for (const QSize size : {Companion()->size(), QSize(1, 1)}) {
    Companion()->resize(size);
    QApplication::processEvents();
    const korvanel::test::ViewArea at = korvanel::test::AreaOf(*view);
    const korvanel::Figure figure = korvanel::BuildFigureFor(
        run, korvanel::PaintedFigureOptions(), at.area.width(), at.area.height(), at.minText);
    QVERIFY(!figure.Empty());
    // What is checked below is the figure the view shows.
    QCOMPARE(korvanel::test::PixelsUnlike(*view, figure), 0);
    const qreal textHeight =
        static_cast<qreal>(figure.textHeight) * korvanel::FigureScale(figure, at.area);
    QVERIFY2(textHeight >= at.minText * 0.999,
             qPrintable(QString::number(textHeight) + " at " + QString::number(view->width()) +
                        "x" + QString::number(view->height())));
    for (std::size_t i = 0; i < figure.labels.size(); ++i) {
      for (std::size_t j = i + 1; j < figure.labels.size(); ++j) {
        QVERIFY(!figure.labels[i].box.Overlaps(figure.labels[j].box));
      }
    }
  }
}

void WindowVerdictsTest::openedBesideAndClosable() {
  QAction* action = w_->Action("VerdictWindowAction");
  QVERIFY(Companion() == nullptr);  // made when first asked for
  action->trigger();
  QVERIFY(Companion()->isVisible());
  QVERIFY(Companion()->isWindow());
  QVERIFY(action->isChecked());
  const QRect main = w_->form->frameGeometry();
  const QRect screen = w_->form->screen()->availableGeometry();
  const QRect companion = Companion()->frameGeometry();
  QVERIFY(screen.contains(companion.topLeft()));
  QCOMPARE(companion.top(), main.top());
  // Right of the main window where it fits; else to its left; else against the screen's edge.
  QVERIFY(companion.left() > main.right() || companion.right() < main.left() ||
          companion.right() == screen.right());
  QVERIFY(Companion()->maximumSize().width() > Companion()->width());  // resizable

  Companion()->close();
  QVERIFY(!Companion()->isVisible());
  QVERIFY(!action->isChecked());
  QTest::keyClick(w_->form.get(), Qt::Key_F2);
  QVERIFY(Companion()->isVisible());
  QTest::keyClick(w_->form.get(), Qt::Key_F2);
  QVERIFY(!Companion()->isVisible());
}

QTEST_MAIN(WindowVerdictsTest)
#include "window_verdicts_test.moc"
