// 背面土: the backfill set in the dialog runs the cases as the command line runs them, each value
// refused with the command line's message, the earth object kept through the input file, the back
// faces the core does not compute offered disabled, and the dialog laid out once.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/backfill_dialog.h"
#include "app/backfill_sketch.h"
#include "app/figure_view.h"
#include "app/verdict_window.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "drawing/build_figure.h"
#include "io/input_file.h"
#include "io/standard_file.h"
#include "io/table_files.h"
#include "print/figure_painter.h"
#include "records/input_record.h"
#include "window_fixture.h"

using korvanel::test::AcceptNextModal;
using korvanel::test::FileBytes;
using korvanel::test::TablesFolder;
using korvanel::test::Window;
using korvanel::test::WriteFile;

namespace {

bool OkOffered(const QDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
}

QString Messages(const QDialog& dialog) {
  return dialog.findChild<QLabel*>("BackfillMessages")->text();
}

void Choose(QDialog& dialog, const char* name, const QString& data) {
  auto* combo = dialog.findChild<QComboBox*>(name);
  const int index = combo->findData(data);
  QVERIFY2(index >= 0, qPrintable(data));
  combo->setCurrentIndex(index);
}

void Type(QDialog& dialog, const char* name, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>(name);
  edit->clear();
  QTest::keyClicks(edit, text);
}

// Adds a row to the table with the dialog's button and fills it.
void AddRow(QDialog& dialog, const char* table, const QStringList& cells) {
  QTest::mouseClick(dialog.findChild<QPushButton*>(QString(table) + "Add"), Qt::LeftButton);
  auto* widget = dialog.findChild<QTableWidget*>(table);
  for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
    widget->item(widget->rowCount() - 1, c)->setText(cells[c]);
  }
}

QStringList Rows(const QTableWidget& table) {
  QStringList rows;
  for (int r = 0; r < table.rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c) cells << table.item(r, c)->text();
    rows << cells.join(',');
  }
  return rows;
}

// The wedge on a 1:1.5 slope up to a berm 2 m above the wall top, δ = 2φ/3.
void SetWedgeToBerm(QDialog& dialog) {
  auto* enabled = dialog.findChild<QCheckBox*>("BackfillEnabled");
  if (!enabled->isChecked()) enabled->click();
  Choose(dialog, "EarthMethod", "wedge");
  dialog.findChild<QComboBox*>("SurfaceKind")->setCurrentIndex(1);
  Type(dialog, "Slope", "1.5");
  Type(dialog, "SlopeHeight", "2");
  Choose(dialog, "WallFriction", "2/3phi");
}

struct CliRun {
  int status = -1;
  QByteArray out, err;
};

CliRun RunCli(const QStringList& arguments) {
  QProcess cli;
  cli.start(QStringLiteral(KORVANEL_CLI), arguments);
  CliRun run;
  if (!cli.waitForFinished(60000)) return run;
  run.status = cli.exitCode();
  run.out = cli.readAllStandardOutput();
  run.err = cli.readAllStandardError();
  return run;
}

}  // namespace

class WindowBackfillTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void wedgeToABermRunsAsTheCommandLine();
  void refusedAsTheCommandLineRefuses_data();
  void refusedAsTheCommandLineRefuses();
  void keptThroughTheInputFile();
  void backFacesAsTheCoreJudgesThem();
  void loadConditionsJudgedWithTheBackfill();
  void dialogLaidOutOnce();

 private:
  QString Path(const char* name) const { return folder_->filePath(name); }
  korvanel::VerdictWindow* ShownVerdictWindow() const {
    w_->Action("VerdictWindowAction")->setChecked(true);
    return w_->form->findChild<korvanel::VerdictWindow*>();
  }

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<Window> w_;
};

void WindowBackfillTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  w_ = std::make_unique<Window>();
}

// Ticked on alone, the backfill makes the cases run; with the seismic cases of 荷重条件… beside
// it, the verdict window lists the cases of the command line given the same options, each with
// its thrust, and the file saved from the window runs on the command line to the same cases.
void WindowBackfillTest::wedgeToABermRunsAsTheCommandLine() {
  WriteFile(Path("wall.json"), R"({"hd":"3000"})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  const auto* cases = ShownVerdictWindow()->findChild<QTableWidget*>("CaseTable");
  QVERIFY(cases->isHidden());
  QStringList sketch;
  AcceptNextModal([&sketch](QDialog& dialog) {
    SetWedgeToBerm(dialog);
    QCOMPARE(Messages(dialog), QString());
    sketch = dialog.findChild<korvanel::BackfillSketch*>()->LabelTexts();
  });
  w_->Action("BackfillAction")->trigger();
  QCOMPARE(sketch, (QStringList{"1:1.50", "仮想背面"}));
  QCOMPARE(w_->form->windowTitle(), "wall.json* - Korvanel");
  QVERIFY(!cases->isHidden());
  QCOMPARE(cases->rowCount(), 1);
  AcceptNextModal([](QDialog& dialog) { dialog.findChild<QCheckBox*>("Seismic")->click(); });
  w_->Action("LoadConditionsAction")->trigger();
  w_->Action("SaveInputAction")->trigger();

  const QStringList options = {"--cases",         "--seismic", "--earth-method", "wedge",
                               "--slope",         "1.5",       "--slope-height", "2",
                               "--wall-friction", "2/3phi"};
  const CliRun byOptions = RunCli(options);
  QCOMPARE(byOptions.status, 0);
  const CliRun byFile = RunCli({"--inputs", Path("wall.json"), "--cases"});
  QCOMPARE(byFile.status, 0);
  QVERIFY(byOptions.out.contains("試行くさび法"));
  QCOMPARE(byFile.out, byOptions.out);

  const CliRun json = RunCli(QStringList(options) << "--json");
  QCOMPARE(json.status, 0);
  const QJsonArray expected = QJsonDocument::fromJson(json.out).object()["cases"].toArray();
  QCOMPARE(expected.size(), 3);
  QCOMPARE(cases->rowCount(), expected.size());
  auto* table = ShownVerdictWindow()->findChild<QTableWidget*>("CaseTable");
  auto* view = ShownVerdictWindow()->findChild<korvanel::FigureView*>();
  // The same cases by the core, to draw what the view should show.
  const korvanel::DesignTables tables = korvanel::LoadDesignTables(TablesFolder());
  const korvanel::StandardFile standard = korvanel::LoadStandard("residential", {TablesFolder()});
  korvanel::LoadConditions loads;
  loads.seismic = true;
  loads.earthMethod = korvanel::EarthMethod::Wedge;
  loads.slope = 1.5L;
  loads.slopeHeight = 2.0L;
  loads.wallFriction = korvanel::WallFrictionOf("2/3phi").value();
  const korvanel::CalcResult run = korvanel::Compute({}, tables);
  const korvanel::CaseResults results =
      korvanel::ComputeCases(run.state, tables, *standard.standard, loads);
  for (int row = 0; row < cases->rowCount(); ++row) {
    const QJsonObject c = expected[row].toObject();
    QCOMPARE(cases->item(row, 0)->text(), c["name"].toString());
    QCOMPARE(cases->item(row, 1)->text(), c["verdict"].toString() == "OK" ? "ＯＫ" : "ＮＧ");
    // The case drawn under its loads carries the thrust the command line gives.
    table->selectRow(row);
    const korvanel::test::ViewArea at = korvanel::test::AreaOf(*view);
    const korvanel::Figure expectedFigure = korvanel::BuildCaseFigureFor(
        run, {*standard.standard, loads, results, static_cast<std::size_t>(row)},
        korvanel::PaintedFigureOptions(), at.area.width(), at.area.height(), at.minText);
    QCOMPARE(korvanel::test::PixelsUnlike(*view, expectedFigure), 0);
    QString shown;
    for (const korvanel::Label& label : expectedFigure.labels) {
      const QString text = QString::fromStdString(label.text);
      if (text.startsWith("PA=")) shown = text;
    }
    const double PA = c["earth"].toObject()["PA"].toDouble();
    QVERIFY2(PA > 0.0, qPrintable(c["name"].toString()));
    QCOMPARE(shown, QStringLiteral("PA=%1kN").arg(PA, 0, 'f', 2));
  }
}

void WindowBackfillTest::refusedAsTheCommandLineRefuses_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<std::function<void(QDialog&)>>("edit");
  QTest::addColumn<QString>("message");
  const auto slope = [](const char* n, const char* height) {
    return [n, height](QDialog& d) {
      SetWedgeToBerm(d);
      Type(d, "Slope", n);
      Type(d, "SlopeHeight", height);
    };
  };
  // The slope to the berm becomes its points, [3, 2], and the cells follow it.
  const auto points = [](QStringList cells, const char* beyond) {
    return [cells, beyond](QDialog& d) {
      SetWedgeToBerm(d);
      d.findChild<QComboBox*>("SurfaceKind")->setCurrentIndex(2);
      for (int i = 0; i + 1 < cells.size(); i += 2)
        AddRow(d, "SurfacePoints", {cells[i], cells[i + 1]});
      Type(d, "Beyond", beyond);
    };
  };
  const auto strip = [](const char* method, QStringList cells) {
    return [method, cells](QDialog& d) {
      SetWedgeToBerm(d);
      Choose(d, "EarthMethod", method);
      d.findChild<QLineEdit*>("SlopeHeight")->clear();
      AddRow(d, "Strips", cells);
    };
  };
  const QString none = R"({"hd":"3000"})";
  QTest::newRow("slope 1:0") << none << std::function<void(QDialog&)>(slope("0", "2"))
                             << "のり面勾配1:Nに0より大きく100以下を入力してください。";
  QTest::newRow("slope not a number")
      << none << std::function<void(QDialog&)>(slope("1,5", "2"))
      << "キー \"earth.slopeRatio.n\" の値 \"1,5\" は数値ではありません";
  QTest::newRow("height above 100") << none << std::function<void(QDialog&)>(slope("1.5", "150"))
                                    << "のり面の高さに0より大きく100以下を入力してください。";
  QTest::newRow("Coulomb up to a berm") << none << std::function<void(QDialog&)>([](QDialog& d) {
    SetWedgeToBerm(d);
    Choose(d, "EarthMethod", "coulomb");
  }) << "クーロン式は一様なのり面に限ります。のり面の高さを外すか試行くさび法を選んでください。";
  QTest::newRow("Ka on a slope") << none << std::function<void(QDialog&)>([](QDialog& d) {
    SetWedgeToBerm(d);
    Choose(d, "EarthMethod", "ka");
  }) << "のり面・仮想背面・壁面摩擦角は土圧の算定方法 coulomb か wedge と共に入力してください。";
  QTest::newRow("δ above φ") << none << std::function<void(QDialog&)>([](QDialog& d) {
    SetWedgeToBerm(d);
    Choose(d, "WallFriction", "degrees");
    Type(d, "WallFrictionDegrees", "35");
  }) << "壁面摩擦角δに0以上φ以下を入力してください。";
  QTest::newRow("points going back")
      << none << std::function<void(QDialog&)>(points({"2.5", "2"}, ""))
      << "地表面の点 surface[2] のdxに前の点より大きく1000以下を入力してください。";
  QTest::newRow("point left empty")
      << none << std::function<void(QDialog&)>(points({"4", ""}, ""))
      << "キー \"earth.surface[2][1]\" の値 \"\" は数値ではありません";
  QTest::newRow("beyond at 90°") << none << std::function<void(QDialog&)>(points({}, "90"))
                                 << "地表面の先の勾配beyondに0以上90未満（度）を入力してください。";
  QTest::newRow("strip q above 100")
      << none << std::function<void(QDialog&)>(strip("wedge", {"1", "", "150"}))
      << "帯状荷重 strips[0] のqに0以上100以下を入力してください。";
  QTest::newRow("strip under Coulomb")
      << none << std::function<void(QDialog&)>(strip("coulomb", {"1", "3", "10"}))
      << "クーロン式は帯状荷重を扱いません。試行くさび法を選んでください。";
  QTest::newRow("wedge with water")
      << R"({"hd":"3000","loads":{"waterBack":"1.0"}})"
      << std::function<void(QDialog&)>(SetWedgeToBerm)
      << "水位があるときの土圧はKaの入力欄で求めます。土圧の算定方法に ka を入力してください。";
}

// Each refusal appears as the value is typed, in the words the command line gives the file the
// dialog would save, and OK waits until it is put right.
void WindowBackfillTest::refusedAsTheCommandLineRefuses() {
  QFETCH(QString, file);
  QFETCH(std::function<void(QDialog&)>, edit);
  QFETCH(QString, message);
  WriteFile(Path("wall.json"), file.toUtf8());
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  korvanel::LoadTexts texts;
  QString shown;
  bool offered = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    edit(*dialog);
    shown = Messages(*dialog);
    offered = OkOffered(*dialog);
    texts = static_cast<korvanel::BackfillDialog*>(dialog)->Texts();
    dialog->reject();
  });
  w_->Action("BackfillAction")->trigger();
  QCOMPARE(shown, message);
  QVERIFY(!offered);
  QCOMPARE(w_->form->windowTitle(), "wall.json - Korvanel");

  WriteFile(Path("refused.json"), QByteArray::fromStdString(korvanel::InputFileText(
                                      w_->form->CurrentBoxTexts(), std::nullopt, texts)));
  const CliRun cli = RunCli({"--inputs", Path("refused.json"), "--cases"});
  QVERIFY2(cli.status != 0, cli.out.constData());
  QVERIFY2(QString::fromUtf8(cli.err).contains(message), cli.err.constData());
}

// A backfill given by the load keys opens as it was and, untouched, stays so to the byte; changed,
// it becomes one earth object, which the file keeps and the dialog shows again as it was set.
// Unticked, the backfill leaves the file and the other conditions stay.
void WindowBackfillTest::keptThroughTheInputFile() {
  WriteFile(Path("wall.json"),
            R"({"loads":{"surcharge":"10","earthMethod":"wedge","slope":"1.80",)"
            R"("slopeHeight":"1.5"},"earth":{"strips":[{"x1":2,"x2":"inf","q":5.0}]}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  w_->Action("SaveInputAction")->trigger();
  const QByteArray before = FileBytes(Path("wall.json"));
  AcceptNextModal([](QDialog& dialog) {
    QVERIFY(dialog.findChild<QCheckBox*>("BackfillEnabled")->isChecked());
    QCOMPARE(dialog.findChild<QComboBox*>("EarthMethod")->currentData().toString(), "wedge");
    QCOMPARE(dialog.findChild<QLineEdit*>("Slope")->text(), "1.8");
    QCOMPARE(dialog.findChild<QLineEdit*>("SlopeHeight")->text(), "1.5");
    QCOMPARE(Rows(*dialog.findChild<QTableWidget*>("Strips")), QStringList{"2,,5"});
  });
  w_->Action("BackfillAction")->trigger();
  QCOMPARE(w_->form->windowTitle(), "wall.json - Korvanel");
  w_->Action("SaveInputAction")->trigger();
  QCOMPARE(FileBytes(Path("wall.json")), before);

  // The slope turned into its points, a second slope above the berm, the crack's cohesion.
  std::string set;
  AcceptNextModal([&set](QDialog& dialog) {
    dialog.findChild<QComboBox*>("SurfaceKind")->setCurrentIndex(2);
    QCOMPARE(Rows(*dialog.findChild<QTableWidget*>("SurfacePoints")),
             (QStringList{"0,0", "2.7,1.5"}));
    AddRow(dialog, "SurfacePoints", {"5.5", "2.5"});
    Type(dialog, "Beyond", "5");
    Choose(dialog, "Cohesion", "crack");
    QCOMPARE(Messages(dialog), QString());
    set = static_cast<korvanel::BackfillDialog&>(dialog).Texts().at("earth");
  });
  w_->Action("BackfillAction")->trigger();
  QCOMPARE(set, R"({"method":"wedge","surface":[[0,0],[2.7,1.5],[5.5,2.5]],"beyond":5,)"
                R"("cohesion":"crack","strips":[{"x1":2,"x2":"inf","q":5}]})");
  QCOMPARE(w_->form->windowTitle(), "wall.json* - Korvanel");
  w_->Action("SaveInputAction")->trigger();
  const korvanel::InputRecord saved = korvanel::LoadInputFile(Path("wall.json").toStdString());
  QVERIFY((saved.loads == korvanel::LoadTexts{{"surcharge", "10"}, {"earth", set}}));

  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  AcceptNextModal([](QDialog& dialog) {
    QCOMPARE(dialog.findChild<QComboBox*>("SurfaceKind")->currentIndex(), 2);
    QCOMPARE(Rows(*dialog.findChild<QTableWidget*>("SurfacePoints")),
             (QStringList{"0,0", "2.7,1.5", "5.5,2.5"}));
    QCOMPARE(dialog.findChild<QLineEdit*>("Beyond")->text(), "5");
    QCOMPARE(dialog.findChild<QComboBox*>("Cohesion")->currentData().toString(), "crack");
    dialog.findChild<QCheckBox*>("BackfillEnabled")->click();
  });
  w_->Action("BackfillAction")->trigger();
  w_->Action("SaveInputAction")->trigger();
  QVERIFY((korvanel::LoadInputFile(Path("wall.json").toStdString()).loads ==
           korvanel::LoadTexts{{"surcharge", "10"}}));
}

// Each back face is offered as the core judges it: one the core refuses would be disabled with its
// reason; the stem's face a file gives is shown chosen and passes; and 荷重条件… unticked says the
// backfill goes with the cases.
void WindowBackfillTest::backFacesAsTheCoreJudgesThem() {
  WriteFile(Path("wall.json"), R"({"earth":{"method":"wedge","backFace":"stem"}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  const korvanel::DesignTables tables = korvanel::LoadDesignTables(TablesFolder());
  korvanel::StandardCache standards(std::vector<std::filesystem::path>{TablesFolder()});
  const korvanel::CalcResult wall = korvanel::Compute({}, tables);
  korvanel::LoadConditions probe;
  probe.earthMethod = korvanel::EarthMethod::Wedge;
  const korvanel::StandardFile residential = standards.Get("residential");
  {
    korvanel::BackfillDialog dialog(nullptr, {{"earth", R"({"method":"wedge","backFace":"stem"})"}},
                                    wall, standards);
    auto* faces = dialog.findChild<QComboBox*>("BackFace");
    const auto* model = qobject_cast<QStandardItemModel*>(faces->model());
    QStringList notes;
    for (int i = 0; i < faces->count(); ++i) {
      probe.backFace = *korvanel::BackFaceNamed(faces->itemData(i).toString().toStdString());
      QString reason;
      for (const korvanel::FailedCheck& failed :
           korvanel::FailedLoadConditions(probe, wall.state, *residential.standard)) {
        if (failed.box == "backFace") reason = QString::fromStdString(failed.message);
      }
      QCOMPARE(model->item(i)->isEnabled(), reason.isEmpty());
      QCOMPARE(model->item(i)->toolTip(), reason);
      if (!reason.isEmpty()) notes << reason;
    }
    QCOMPARE(faces->itemData(0).toString(), "heel");
    QVERIFY(model->item(0)->isEnabled());
    QCOMPARE(dialog.findChild<QLabel*>("BackFaceNote")->text(), notes.join('\n'));
    QCOMPARE(faces->currentData().toString(), "stem");
    // Every face the core computes is offered: the stem's own face passes as the heel's does.
    QCOMPARE(Messages(dialog), QString());
    QVERIFY(OkOffered(dialog));
    faces->setCurrentIndex(0);
    QCOMPARE(Messages(dialog), QString());
    QVERIFY(OkOffered(dialog));
  }
  QString note;
  AcceptNextModal([&note](QDialog& dialog) {
    dialog.findChild<QCheckBox*>("CasesEnabled")->click();
    note = dialog.findChild<QLabel*>("LoadMessages")->text();
  });
  w_->Action("LoadConditionsAction")->trigger();
  QCOMPARE(note, "荷重ケースを検討しないため、背面土…の入力も取り消します。");
  w_->Action("SaveInputAction")->trigger();
  QVERIFY(korvanel::LoadInputFile(Path("wall.json").toStdString()).loads.empty());
}

// 荷重条件… judges its conditions with the backfill it keeps beside them: a water level, which the
// wedge does not take, is refused there as the cases would refuse it.
void WindowBackfillTest::loadConditionsJudgedWithTheBackfill() {
  WriteFile(Path("wall.json"), R"({"earth":{"method":"wedge","slopeRatio":{"n":1.5}}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  QString shown;
  bool offered = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    QTest::keyClicks(dialog->findChild<QLineEdit*>("waterBack"), "1.0");
    shown = dialog->findChild<QLabel*>("LoadMessages")->text();
    offered = OkOffered(*dialog);
    dialog->reject();
  });
  w_->Action("LoadConditionsAction")->trigger();
  QCOMPARE(shown,
           "水位があるときの土圧はKaの入力欄で求めます。土圧の算定方法に ka を入力してください。");
  QVERIFY(!offered);
}

// Opened from the window, the dialog keeps the size it opened with whatever it comes to show.
void WindowBackfillTest::dialogLaidOutOnce() {
  const std::pair<const char*, std::function<void(QDialog&)>> steps[] = {
      {"opened", [](QDialog&) {}},
      {"slope to a berm", SetWedgeToBerm},
      {"points",
       [](QDialog& d) {
         d.findChild<QComboBox*>("SurfaceKind")->setCurrentIndex(2);
         for (const auto& [dx, dy] : {std::pair{"5", "3"}, {"7", "3.5"}, {"9", "3.5"}}) {
           AddRow(d, "SurfacePoints", {dx, dy});
         }
         Type(d, "Beyond", "10");
       }},
      {"strips",
       [](QDialog& d) {
         AddRow(d, "Strips", {"1", "4", "10"});
         AddRow(d, "Strips", {"6", "", "5"});
         Choose(d, "Cohesion", "crack");
       }},
      {"refusals",
       [](QDialog& d) {
         Choose(d, "EarthMethod", "coulomb");
         Choose(d, "WallFriction", "degrees");
         Type(d, "WallFrictionDegrees", "45");
       }},
  };
  std::vector<std::pair<QString, QSize>> sizes;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    for (const auto& [name, step] : steps) {
      step(*dialog);
      QApplication::processEvents();
      sizes.emplace_back(name, dialog->size());
      if (qEnvironmentVariableIsSet("KORVANEL_GRAB")) {
        dialog->grab().save(qEnvironmentVariable("KORVANEL_GRAB") + "backfill-" +
                            QString(name).replace(' ', '-') + ".png");
      }
    }
    dialog->reject();
  });
  w_->Action("BackfillAction")->trigger();
  QCOMPARE(sizes.size(), std::size(steps));
  for (const auto& [name, size] : sizes) {
    QVERIFY2(size == sizes.front().second, qPrintable(QStringLiteral("%1: %2x%3, opened %4x%5")
                                                          .arg(name)
                                                          .arg(size.width())
                                                          .arg(size.height())
                                                          .arg(sizes.front().second.width())
                                                          .arg(sizes.front().second.height())));
  }
}

QTEST_MAIN(WindowBackfillTest)
#include "window_backfill_test.moc"
