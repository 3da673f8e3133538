// 荷重条件 and 表題: the load conditions kept through open and save, the dialog's checks as typed,
// the verdict window's row per case, and both dialogs' changes saved into the input file.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/figure_view.h"
#include "app/load_conditions_dialog.h"
#include "app/title_dialog.h"
#include "app/verdict_window.h"
#include "calc/cases/load_cases.h"
#include "calc/pipeline/case_pipeline.h"
#include "calc/run/calculate.h"
#include "drawing/build_figure.h"
#include "io/input_file.h"
#include "io/table_files.h"
#include "print/figure_painter.h"
#include "window_fixture.h"

using korvanel::test::AcceptNextModal;
using korvanel::test::AreaOf;
using korvanel::test::FileBytes;
using korvanel::test::PixelsUnlike;
using korvanel::test::TablesFolder;
using korvanel::test::ViewArea;
using korvanel::test::Window;
using korvanel::test::WriteFile;

namespace {

QString Messages(const korvanel::LoadConditionsDialog& dialog) {
  const auto* label = dialog.findChild<QLabel*>("LoadMessages");
  return label->isHidden() ? QString() : label->text();
}

QStringList LabelTexts(const korvanel::Figure& figure) {
  QStringList texts;
  for (const korvanel::Label& label : figure.labels) texts << QString::fromStdString(label.text);
  return texts;
}

bool OkOffered(const korvanel::LoadConditionsDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
}

}  // namespace

class WindowLoadConditionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void keptThroughOpenAndSave();
  void dialogChecksAsTyped_data();
  void dialogChecksAsTyped();
  void dialogKeepsWhatItWasNotTold();
  void dialogKeepsTheBackfill();
  void dialogLaidOutOnce();
  void verdictWindowListsEachCase();
  void caseChosenByClickOrKey();
  void dialogsMarkTheFileAndSaveIntoIt();
  void designSearchJudgesTheWindowsCases();
  void pdfCarriesTheCases();

 private:
  QString Path(const char* name) const { return folder_->filePath(name); }

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<Window> w_;
};

void WindowLoadConditionsTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  w_ = std::make_unique<Window>();
}

// A window without a dialog for them yet still writes the file's conditions back unchanged.
void WindowLoadConditionsTest::keptThroughOpenAndSave() {
  WriteFile(Path("wall.json"),
            R"({"hd":"2500","loads":{"waterBack":1.2,"seismic":true,"surcharge":"10",)"
            R"("standard":"road","groundType":3}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  QCOMPARE(w_->form->windowTitle(), "wall.json - Korvanel");
  w_->Action("SaveInputAction")->trigger();
  const korvanel::InputRecord saved = korvanel::LoadInputFile(Path("wall.json").toStdString());
  QVERIFY((saved.loads == korvanel::LoadTexts{{"standard", "road"},
                                              {"surcharge", "10"},
                                              {"seismic", "true"},
                                              {"groundType", "3"},
                                              {"waterBack", "1.2"}}));
  QCOMPARE(saved.boxes.at("me_hd"), "2500");
  // Saved again, the file is the same to the byte.
  const QByteArray first = FileBytes(Path("wall.json"));
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  w_->Action("SaveInputAction")->trigger();
  QCOMPARE(FileBytes(Path("wall.json")), first);
}

void WindowLoadConditionsTest::dialogChecksAsTyped_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("q above 100") << "surcharge"
                               << "150"
                               << "載荷重qに0以上100以下を入力してください。";
  QTest::newRow("q0 above q") << "surchargeDeduction"
                              << "20"
                              << "載荷重の控除分q0に0以上q以下を入力してください。";
  QTest::newRow("Z below 0.7") << "zoneFactor"
                               << "0.5"
                               << "地域係数Zに0.7以上1.0以下を入力してください。";
  QTest::newRow("hwb above H0") << "waterBack"
                                << "50"
                                << "背面水位hwbに0以上H0（3.550m）以下を入力してください。";
  QTest::newRow("hwf alone") << "waterFront"
                             << "0.2"
                             << "前面水位hwfは背面水位hwbと共に入力してください。";
  QTest::newRow("φF above 45") << "foundationPhi"
                               << "50"
                               << "基礎地盤の内部摩擦角φFに0以上45以下を入力してください。";
  QTest::newRow("γF below 10") << "foundationGamma"
                               << "8"
                               << "基礎地盤の単位体積重量γFに10以上25以下を入力してください。";
  QTest::newRow("Df' below the base")
      << "bearingEmbedment"
      << "0.6"
      << "支持層への根入れ深さDf'に0以上Df（0.550m）以下を入力してください。";
  QTest::newRow("not a number") << "fenceLoad"
                                << "1,5"
                                << "キー \"fenceLoad\" の値 \"1,5\" は数値ではありません";
}

// Each range refusal appears as the value is typed, and OK waits until it is put right.
void WindowLoadConditionsTest::dialogChecksAsTyped() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  const korvanel::DesignTables tables = korvanel::LoadDesignTables(TablesFolder());
  korvanel::StandardCache standards(std::vector<std::filesystem::path>{TablesFolder()});
  korvanel::LoadConditionsDialog dialog(nullptr, {{"surcharge", "10"}},
                                        korvanel::Compute({}, tables), standards);
  QVERIFY(OkOffered(dialog));
  QVERIFY(dialog.findChild<QLabel*>("StandardEdition")->text().contains("residential.json"));
  auto* edit = dialog.findChild<QLineEdit*>(field);
  const QString before = edit->text();
  edit->clear();
  QTest::keyClicks(edit, text);
  QCOMPARE(Messages(dialog), message);
  QVERIFY(!OkOffered(dialog));
  edit->setText(before);
  QCOMPARE(Messages(dialog), QString());
  QVERIFY(OkOffered(dialog));
}

// Opened and closed untouched, the dialog changes nothing; each control sets its own key.
void WindowLoadConditionsTest::dialogKeepsWhatItWasNotTold() {
  const korvanel::DesignTables tables = korvanel::LoadDesignTables(TablesFolder());
  korvanel::StandardCache standards(std::vector<std::filesystem::path>{TablesFolder()});
  const korvanel::CalcResult wall = korvanel::Compute({}, tables);
  {
    korvanel::LoadConditionsDialog dialog(nullptr, {{"surcharge", "10"}}, wall, standards);
    QVERIFY(!dialog.Changed());
    dialog.findChild<QCheckBox*>("Seismic")->click();
    QVERIFY(dialog.Changed());
    QCOMPARE(dialog.Loads().at("seismic"), "true");
    QVERIFY(!dialog.Loads().contains("groundType"));
    dialog.findChild<QComboBox*>("StandardChoice")->setCurrentIndex(1);
    QCOMPARE(dialog.Loads().at("standard"), "road");
    QCOMPARE(dialog.Loads().at("groundType"), "2");
    // The foundation soil's fields stay out of the conditions while empty, the default ground
    // too.
    QVERIFY(!dialog.Loads().contains("foundationPhi") &&
            !dialog.Loads().contains("foundationGround"));
    dialog.findChild<QComboBox*>("FoundationGround")->setCurrentIndex(1);
    QCOMPARE(dialog.Loads().at("foundationGround"), "sand");
    dialog.findChild<QComboBox*>("StandardChoice")->setCurrentIndex(2);
    QVERIFY(Messages(dialog).contains("規準"));
    QVERIFY(!OkOffered(dialog));
  }
  {
    korvanel::LoadConditionsDialog dialog(nullptr, {}, wall, standards);
    QVERIFY(dialog.Loads().empty());
    dialog.findChild<QCheckBox*>("CasesEnabled")->click();
    QCOMPARE(dialog.Loads().at("standard"), "residential");
    QVERIFY(OkOffered(dialog));
  }
}

// Opened from the window, the dialog keeps the size it opened with whatever it comes to show:
// the cases ticked, another standard, a file's path, one refusal or every one.
// The backfill's earth object and keys, which the dialog does not show, stay through it while the
// cases stay on, and are saved as they were read; unticking the cases drops them.
void WindowLoadConditionsTest::dialogKeepsTheBackfill() {
  WriteFile(Path("wall.json"), R"({"loads":{"surcharge":"10","wallFriction":"0"},)"
                               R"("earth":{"method":"wedge","surface":[[0,0],[3,2.50]]}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  AcceptNextModal(
      [](QDialog& dialog) { dialog.findChild<QLineEdit*>("surcharge")->setText("20"); });
  w_->Action("LoadConditionsAction")->trigger();
  w_->Action("SaveInputAction")->trigger();
  const korvanel::InputRecord saved = korvanel::LoadInputFile(Path("wall.json").toStdString());
  QCOMPARE(saved.loads.at("surcharge"), "20");
  QCOMPARE(saved.loads.at("wallFriction"), "0");
  QCOMPARE(saved.loads.at("earth"), R"({"method":"wedge","surface":[[0,0],[3,2.50]]})");
  AcceptNextModal([](QDialog& dialog) { dialog.findChild<QCheckBox*>("CasesEnabled")->click(); });
  w_->Action("LoadConditionsAction")->trigger();
  w_->Action("SaveInputAction")->trigger();
  QVERIFY(korvanel::LoadInputFile(Path("wall.json").toStdString()).loads.empty());
}

void WindowLoadConditionsTest::dialogLaidOutOnce() {
  const std::pair<const char*, std::function<void(QDialog&)>> steps[] = {
      {"opened", [](QDialog&) {}},
      {"ticked", [](QDialog& d) { d.findChild<QCheckBox*>("CasesEnabled")->click(); }},
      {"road", [](QDialog& d) { d.findChild<QComboBox*>("StandardChoice")->setCurrentIndex(1); }},
      {"file",
       [](QDialog& d) {
         d.findChild<QComboBox*>("StandardChoice")->setCurrentIndex(2);
         QTest::keyClicks(d.findChild<QLineEdit*>("StandardFile"), "/nowhere/standard.json");
       }},
      {"one refusal",
       [](QDialog& d) {
         d.findChild<QComboBox*>("StandardChoice")->setCurrentIndex(0);
         QTest::keyClicks(d.findChild<QLineEdit*>("waterBack"), "50");
       }},
      {"every refusal",
       [](QDialog& d) {
         d.findChild<QCheckBox*>("Seismic")->click();
         for (const auto& [key, text] : {std::pair{"surcharge", "150"},
                                         {"fenceLoad", "99"},
                                         {"fenceHeight", "9"},
                                         {"zoneFactor", "0.5"},
                                         {"waterFront", "60"}}) {
           auto* edit = d.findChild<QLineEdit*>(key);
           edit->clear();
           QTest::keyClicks(edit, text);
         }
       }},
  };
  std::vector<std::pair<QString, QSize>> sizes;
  QString edition;
  bool editionWhole = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    for (const auto& [name, step] : steps) {
      step(*dialog);
      QApplication::processEvents();
      sizes.emplace_back(name, dialog->size());
      const auto* label = dialog->findChild<QLabel*>("StandardEdition");
      if (!label->text().isEmpty()) {
        edition = label->text();
        editionWhole = editionWhole && label->heightForWidth(label->width()) <= label->height();
      }
      if (qEnvironmentVariableIsSet("KORVANEL_GRAB")) {
        dialog->grab().save(qEnvironmentVariable("KORVANEL_GRAB") + "load-conditions-" +
                            QString(name).replace(' ', '-') + ".png");
      }
    }
    dialog->reject();
  });
  w_->Action("LoadConditionsAction")->trigger();
  QCOMPARE(sizes.size(), std::size(steps));
  for (const auto& [name, size] : sizes) {
    QVERIFY2(size == sizes.front().second, qPrintable(QStringLiteral("%1: %2x%3, opened %4x%5")
                                                          .arg(name)
                                                          .arg(size.width())
                                                          .arg(size.height())
                                                          .arg(sizes.front().second.width())
                                                          .arg(sizes.front().second.height())));
  }
  // The shipped standards' titles and editions are read whole, not cut.
  QVERIFY(!edition.isEmpty());
  QVERIFY2(editionWhole, qPrintable(edition));
}

// A row per case of the standard, with the core's verdict and the check that decides it.
void WindowLoadConditionsTest::verdictWindowListsEachCase() {
  WriteFile(Path("wall.json"), R"({"loads":{"surcharge":"10","seismic":true}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  w_->Action("VerdictWindowAction")->setChecked(true);
  auto* window = w_->form->findChild<korvanel::VerdictWindow*>();
  QVERIFY(window != nullptr);
  const auto* table = window->findChild<QTableWidget*>("CaseTable");
  QVERIFY(!table->isHidden());

  const korvanel::DesignTables tables = korvanel::LoadDesignTables(TablesFolder());
  const korvanel::StandardFile standard = korvanel::LoadStandard("residential", {TablesFolder()});
  korvanel::LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  const korvanel::CaseResults results = korvanel::ComputeCases(korvanel::Compute({}, tables).state,
                                                               tables, *standard.standard, loads);
  QCOMPARE(table->rowCount(), static_cast<int>(results.cases.size()));
  QCOMPARE(table->rowCount(), 6);
  for (int row = 0; row < table->rowCount(); ++row) {
    const korvanel::CaseResult& r = results.cases[static_cast<std::size_t>(row)];
    QCOMPARE(table->item(row, 0)->text().toStdString(), CaseName(*standard.standard, r));
    QCOMPARE(table->item(row, 1)->text(), r.ok == true ? "ＯＫ" : "ＮＧ");
  }
  // The default wall slides in 常時, its bearing within the notice's qa, and its stem finds no
  // arrangement whose concrete holds there; 中地震時 checks the members alone.
  QCOMPARE(table->item(0, 2)->text(), "滑動・壁版");
  QCOMPARE(table->item(2, 2)->text(), "—");
  QVERIFY(window->findChild<QLabel*>("CasesSummary")->text().endsWith("ＮＧ"));
  // The headline takes the cases in: the report's own checks pass, the whole does not.
  const auto* headline = window->findChild<QLabel*>("VerdictSummary");
  QCOMPARE(headline->text(), "総合判定：ＮＧ　（計算書の判定：ＯＫ）");

  // A case chosen in the table is drawn under its loads, and the section comes back without.
  auto* view = window->findChild<korvanel::FigureView*>();
  const auto section = [view](const korvanel::CalcResult& run) {
    const ViewArea at = AreaOf(*view);
    return korvanel::BuildFigureFor(run, korvanel::PaintedFigureOptions(), at.area.width(),
                                    at.area.height(), at.minText);
  };
  const auto earthquake = [&, view](const korvanel::CalcResult& run,
                                    const korvanel::CaseResults& cases) {
    const ViewArea at = AreaOf(*view);
    return korvanel::BuildCaseFigureFor(run, {*standard.standard, loads, cases, 4},
                                        korvanel::PaintedFigureOptions(), at.area.width(),
                                        at.area.height(), at.minText);
  };
  const korvanel::CalcResult run = korvanel::Compute({}, tables);
  QCOMPARE(PixelsUnlike(*view, section(run)), 0);
  auto* chosen = window->findChild<QTableWidget*>("CaseTable");
  chosen->selectRow(4);  // 大地震時
  const korvanel::Figure expected = earthquake(run, results);
  const QString texts = LabelTexts(expected).join('|');
  QVERIFY2(texts.contains("khW") && texts.contains("q=10.00"), qPrintable(texts));
  QCOMPARE(PixelsUnlike(*view, expected), 0);
  // An edit keeps the choice and draws the case of the new wall.
  w_->Type("me_hd", "3200");
  QCOMPARE(chosen->currentRow(), 4);
  const korvanel::CalcResult higher = korvanel::Compute(w_->form->CurrentBoxTexts(), tables);
  QCOMPARE(
      PixelsUnlike(*view, earthquake(higher, korvanel::ComputeCases(higher.state, tables,
                                                                    *standard.standard, loads))),
      0);
  chosen->clearSelection();
  QCOMPARE(PixelsUnlike(*view, section(higher)), 0);
  w_->Type("me_hd", "3000");  // the file's wall again, nothing left unsaved

  // Out of range for this wall, the conditions say why instead, and nothing is judged whole.
  WriteFile(Path("deep.json"), R"({"loads":{"waterBack":"9"}})");
  QVERIFY(w_->form->OpenInputFile(Path("deep.json")));
  QVERIFY(table->isHidden());
  QVERIFY(window->findChild<QLabel*>("CasesSummary")->text().contains("背面水位hwb"));
  QVERIFY2(!headline->text().startsWith("総合判定：ＯＫ"), qPrintable(headline->text()));
  // Without conditions, no cases, and the run's own verdict heads the window again.
  WriteFile(Path("plain.json"), R"({"hd":"2000"})");
  QVERIFY(w_->form->OpenInputFile(Path("plain.json")));
  QVERIFY(table->isHidden());
  QVERIFY(window->findChild<QLabel*>("CasesSummary")->isHidden());
  QCOMPARE(headline->text(), "総合判定：ＯＫ　（計算書の判定：ＯＫ）");
}

// A row of the case table is chosen by a click as by the keys, and drawn under its loads; a
// Ctrl+click on it chooses it no more and the section comes back.
void WindowLoadConditionsTest::caseChosenByClickOrKey() {
  WriteFile(Path("wall.json"), R"({"loads":{"surcharge":"10","seismic":true}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  w_->Action("VerdictWindowAction")->setChecked(true);
  auto* window = w_->form->findChild<korvanel::VerdictWindow*>();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  auto* table = window->findChild<QTableWidget*>("CaseTable");
  auto* view = window->findChild<korvanel::FigureView*>();

  const korvanel::DesignTables tables = korvanel::LoadDesignTables(TablesFolder());
  const korvanel::StandardFile standard = korvanel::LoadStandard("residential", {TablesFolder()});
  korvanel::LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  const korvanel::CalcResult run = korvanel::Compute({}, tables);
  const korvanel::CaseResults results =
      korvanel::ComputeCases(run.state, tables, *standard.standard, loads);
  const auto click = [table](int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                      table->visualItemRect(table->item(row, 0)).center());
  };
  const struct {
    const char* what;
    std::function<void()> act;
    int chosen;  // -1: none, the section is drawn
  } steps[] = {
      {"click on 大地震時", [&] { click(4); }, 4},
      {"key up", [&] { QTest::keyClick(table, Qt::Key_Up); }, 3},
      {"click on the first", [&] { click(0); }, 0},
      {"Ctrl+click on it", [&] { click(0, Qt::ControlModifier); }, -1},
      {"click on the last", [&] { click(table->rowCount() - 1); }, table->rowCount() - 1},
  };
  for (const auto& step : steps) {
    step.act();
    if (qEnvironmentVariableIsSet("KORVANEL_GRAB")) {
      window->grab().save(qEnvironmentVariable("KORVANEL_GRAB") + "verdict-" +
                          QString(step.what).replace(' ', '-') + ".png");
    }
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    QCOMPARE(ranges.isEmpty() ? -1 : ranges.front().topRow(), step.chosen);
    const ViewArea at = AreaOf(*view);
    const korvanel::Figure expected =
        step.chosen < 0
            ? korvanel::BuildFigureFor(run, korvanel::PaintedFigureOptions(), at.area.width(),
                                       at.area.height(), at.minText)
            : korvanel::BuildCaseFigureFor(
                  run, {*standard.standard, loads, results, static_cast<std::size_t>(step.chosen)},
                  korvanel::PaintedFigureOptions(), at.area.width(), at.area.height(), at.minText);
    QVERIFY(!expected.Empty());
    QVERIFY2(PixelsUnlike(*view, expected) == 0, step.what);
  }
}

// 荷重条件… and 表題… change the input file as the boxes do: marked until saved, then in it.
void WindowLoadConditionsTest::dialogsMarkTheFileAndSaveIntoIt() {
  WriteFile(Path("wall.json"), R"({"hd":"2500","title":{"project":"県道1号"}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  AcceptNextModal([](QDialog& dialog) {
    dialog.findChild<QCheckBox*>("CasesEnabled")->click();
    dialog.findChild<QLineEdit*>("surcharge")->setText("10");
  });
  w_->Action("LoadConditionsAction")->trigger();
  QCOMPARE(w_->form->windowTitle(), "wall.json* - Korvanel");
  AcceptNextModal([](QDialog& dialog) { dialog.findChild<QLineEdit*>("wall")->setText("W-2"); });
  w_->Action("TitleAction")->trigger();
  w_->Action("SaveInputAction")->trigger();
  QCOMPARE(w_->form->windowTitle(), "wall.json - Korvanel");
  const korvanel::InputRecord saved = korvanel::LoadInputFile(Path("wall.json").toStdString());
  QCOMPARE(saved.loads.at("surcharge"), "10");
  QCOMPARE(saved.loads.at("standard"), "residential");
  QVERIFY(saved.title.has_value());
  QCOMPARE(saved.title->project, "県道1号");
  QCOMPARE(saved.title->wall, "W-2");
  // A dialog closed with OK but nothing changed leaves the file unmarked.
  AcceptNextModal([](QDialog&) {});
  w_->Action("LoadConditionsAction")->trigger();
  AcceptNextModal([](QDialog&) {});
  w_->Action("TitleAction")->trigger();
  QCOMPARE(w_->form->windowTitle(), "wall.json - Korvanel");
}

// The design search of the window judges each wall by the file's load cases too: a fence load
// that no wall of the grid holds in 常時 leaves no wall, where the same grid has many without it.
void WindowLoadConditionsTest::designSearchJudgesTheWindowsCases() {
  const char* names[] = {"RangeL1", "RangeL2", "Ranget2", "Ranget3"};
  const char* grid[] = {"0:3000:250", "0:2000:250", "250:450:100", "200:600:100"};
  for (const bool withFence : {false, true}) {
    WriteFile(Path("wall.json"),
              withFence ? R"({"mu":"0.60","loads":{"fenceLoad":30}})" : R"({"mu":"0.60"})");
    QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
    w_->Action("DesignSearchAction")->trigger();
    auto* dialog = w_->form->findChild<QDialog*>("DesignSearchDialog");
    QVERIFY(dialog != nullptr);
    for (int i = 0; i < 4; ++i) {
      auto* edit = dialog->findChild<QLineEdit*>(names[i]);
      edit->selectAll();
      QTest::keyClicks(edit, grid[i]);
    }
    auto* search = dialog->findChild<QPushButton*>("SearchButton");
    QTest::mouseClick(search, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(search->isEnabled(), 20000);
    const QString status = dialog->findChild<QLabel*>("Status")->text();
    const int rows = dialog->findChild<QTableWidget*>("Results")->rowCount();
    if (withFence) {
      QVERIFY2(status.contains(QStringLiteral("荷重ケース「常時」の滑動")), qPrintable(status));
      QCOMPARE(rows, 0);
    } else {
      QVERIFY2(rows > 0, qPrintable(status));
    }
    dialog->close();
    QTRY_VERIFY(w_->form->findChild<QDialog*>("DesignSearchDialog") == nullptr);
  }
}

// The window's PDF holds the input's load cases; conditions that fail for the wall write none.
void WindowLoadConditionsTest::pdfCarriesTheCases() {
  WriteFile(Path("wall.json"), R"({"loads":{"surcharge":"10","seismic":true}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  w_->ClickButton("Button1");
  w_->dialogs.saveAnswers.push_back(Path("wall.pdf"));
  w_->Action("ExportPdfAction")->trigger();
  const QString text = korvanel::test::PdfText(Path("wall.pdf"));
  QVERIFY(text.contains(QStringLiteral("荷重ケース別の検討")));
  QVERIFY(text.contains(QStringLiteral("residential.json")));
  QVERIFY(text.contains(QStringLiteral("大地震時")));
  QVERIFY(w_->dialogs.shown.empty());

  WriteFile(Path("deep.json"), R"({"loads":{"waterBack":"9"}})");
  QVERIFY(w_->form->OpenInputFile(Path("deep.json")));
  w_->ClickButton("Button1");
  w_->dialogs.saveAnswers.push_back(Path("deep.pdf"));
  w_->Action("ExportPdfAction")->trigger();
  QVERIFY(!QFile::exists(Path("deep.pdf")));
  QCOMPARE(w_->dialogs.shown.size(), 1u);
  QVERIFY(w_->dialogs.shown.front().text.contains(QStringLiteral("背面水位hwb")));
}

QTEST_MAIN(WindowLoadConditionsTest)
#include "window_load_conditions_test.moc"
