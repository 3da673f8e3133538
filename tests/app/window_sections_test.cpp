// 配筋: the section inputs chosen in the dialog, kept in the input file and judged in the cases,
// the refusals of the core, and each member's arrangement in the verdict window.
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

#include "app/sections_dialog.h"
#include "app/verdict_window.h"
#include "io/input_file.h"
#include "io/table_files.h"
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
  return dialog.findChild<QLabel*>("SectionMessages")->text();
}

void ChooseData(QDialog& dialog, const char* name, const QString& data) {
  auto* combo = dialog.findChild<QComboBox*>(name);
  const int index = combo->findData(data);
  QVERIFY2(index >= 0, qPrintable(data));
  combo->setCurrentIndex(index);
}

QStringList Column(const QTableWidget& table, int column) {
  QStringList texts;
  for (int row = 0; row < table.rowCount(); ++row) texts << table.item(row, column)->text();
  return texts;
}

}  // namespace

class WindowSectionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void barKeptInTheFileAndJudgedInTheCases();
  void sectionInputsAloneMakeTheCasesRun();
  void refusedWithTheCoresMessages_data();
  void refusedWithTheCoresMessages();
  void loadConditionsKeepTheSections();
  void memberLeftToTheDefaultDropsItsLayers();
  void turningTheCasesOffStopsThem_data();
  void turningTheCasesOffStopsThem();
  void memberThatNoArrangementPasses();

 private:
  QString Path(const char* name) const { return folder_->filePath(name); }
  korvanel::VerdictWindow* ShownVerdictWindow() const {
    w_->Action("VerdictWindowAction")->setChecked(true);
    return w_->form->findChild<korvanel::VerdictWindow*>();
  }

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<Window> w_;
};

void WindowSectionsTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  w_ = std::make_unique<Window>();
}

// The default arrangement is shown until a bar is chosen; the chosen bar marks the file, is saved
// into its `sections` object, and the case and the member it fails turn NG in the verdict window.
void WindowSectionsTest::barKeptInTheFileAndJudgedInTheCases() {
  WriteFile(Path("wall.json"), R"({"loads":{"standard":"residential"}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  korvanel::VerdictWindow* window = ShownVerdictWindow();
  const auto* cases = window->findChild<QTableWidget*>("CaseTable");
  const auto* members = window->findChild<QTableWidget*>("SectionTable");
  QVERIFY(!members->isHidden());
  QCOMPARE(Column(*cases, 1), QStringList{"ＯＫ"});
  QCOMPARE(Column(*members, 0), (QStringList{"壁版", "基礎スラブＢＤ'部", "基礎スラブＡＤ部"}));
  QCOMPARE(Column(*members, 1),
           (QStringList{"Ｄ１３＠１００（自動選定）", "Ｄ１３＠２５０（自動選定）",
                        "Ｄ１９＠３００（自動選定）"}));
  QCOMPARE(Column(*members, 2), (QStringList{"0.938", "0.987", "0.921"}));
  QCOMPARE(members->horizontalHeaderItem(1)->text(), "配筋（Fc21・SD295A）");

  QString shownBefore;
  AcceptNextModal([&shownBefore](QDialog& dialog) {
    shownBefore = dialog.findChild<QLabel*>("stemAdopted")->text();
    QVERIFY(!dialog.findChild<QLineEdit*>("stemPitch")->isEnabled());
    ChooseData(dialog, "stemBar", "D10");
    // A bar chosen offers the pitch of the default arrangement.
    QCOMPARE(dialog.findChild<QLineEdit*>("stemPitch")->text(), "100");
    dialog.findChild<QLineEdit*>("stemPitch")->setText("300");
    QVERIFY(dialog.findChild<QLabel*>("stemAdopted")->text().startsWith("Ｄ１０＠３００　"));
    QVERIFY(OkOffered(dialog));
  });
  w_->Action("SectionsAction")->trigger();
  QCOMPARE(shownBefore, "Ｄ１３＠１００（自動選定）　最大応力度比＝0.938　ＯＫ");
  QCOMPARE(w_->form->windowTitle(), "wall.json* - Korvanel");
  QCOMPARE(Column(*cases, 1), QStringList{"ＮＧ"});
  QCOMPARE(Column(*members, 1), (QStringList{"Ｄ１０＠３００", "Ｄ１３＠２５０（自動選定）",
                                             "Ｄ１９＠３００（自動選定）"}));
  QCOMPARE(Column(*members, 2)[0], "4.659");
  QCOMPARE(Column(*members, 3), (QStringList{"ＮＧ", "ＯＫ", "ＯＫ"}));
  QCOMPARE(Column(*members, 4)[0], "常時");

  w_->Action("SaveInputAction")->trigger();
  QCOMPARE(w_->form->windowTitle(), "wall.json - Korvanel");
  QVERIFY(FileBytes(Path("wall.json"))
              .contains("\"sections\": {\n    \"stem\": {\n      \"bar\": \"D10\",\n"));
  const korvanel::InputRecord saved = korvanel::LoadInputFile(Path("wall.json").toStdString());
  QVERIFY(
      (saved.loads ==
       korvanel::LoadTexts{{"standard", "residential"}, {"stemBar", "D10"}, {"stemPitch", "300"}}));

  // Back to 自動, the member takes the default arrangement again and the bar leaves the file.
  AcceptNextModal([](QDialog& dialog) {
    QCOMPARE(dialog.findChild<QComboBox*>("stemBar")->currentText(), "D10");
    ChooseData(dialog, "stemBar", QString());
  });
  w_->Action("SectionsAction")->trigger();
  QCOMPARE(Column(*cases, 1), QStringList{"ＯＫ"});
  w_->Action("SaveInputAction")->trigger();
  QVERIFY(!FileBytes(Path("wall.json")).contains("sections"));
}

// As on the command line, a section input without load conditions makes the cases run, with the
// standard's defaults for the rest.
void WindowSectionsTest::sectionInputsAloneMakeTheCasesRun() {
  korvanel::VerdictWindow* window = ShownVerdictWindow();
  const auto* cases = window->findChild<QTableWidget*>("CaseTable");
  QVERIFY(cases->isHidden());
  AcceptNextModal([](QDialog& dialog) {
    QCOMPARE(dialog.findChild<QLabel*>("stemAdopted")->text(), "―");
    ChooseData(dialog, "Concrete", "24");
    QVERIFY(dialog.findChild<QLabel*>("stemAdopted")->text().startsWith("Ｄ１３＠１００"));
  });
  w_->Action("SectionsAction")->trigger();
  QCOMPARE(w_->form->windowTitle(), "Korvanel");
  QVERIFY(!cases->isHidden());
  QCOMPARE(Column(*cases, 1), QStringList{"ＯＫ"});
  QCOMPARE(window->findChild<QTableWidget*>("SectionTable")->horizontalHeaderItem(1)->text(),
           "配筋（Fc24・SD295A）");
}

void WindowSectionsTest::refusedWithTheCoresMessages_data() {
  QTest::addColumn<QString>("standard");
  QTest::addColumn<QString>("concrete");
  QTest::addColumn<QString>("bar");
  QTest::addColumn<QString>("pitch");
  QTest::addColumn<QString>("message");
  QTest::newRow("pitch above 300")
      << "residential"
      << ""
      << "D19"
      << "350"
      << "壁版の鉄筋のピッチに100以上300以下を入力してください（mm）。";
  QTest::newRow("pitch not a number") << "residential"
                                      << ""
                                      << "D19"
                                      << "1O0"
                                      << "キー \"stemPitch\" の値 \"1O0\" は数値ではありません";
  QTest::newRow("bar without pitch") << "residential"
                                     << ""
                                     << "D19"
                                     << ""
                                     << "壁版の鉄筋は径とピッチを共に入力してください。";
  QTest::newRow("Fc the road does not take")
      << "road"
      << "18"
      << ""
      << ""
      << "コンクリートの設計基準強度Fcに21、24、27、30のいずれかを入力してください（N/mm2）。";
}

// A refused entry shows the core's message and withholds OK until it is put right.
void WindowSectionsTest::refusedWithTheCoresMessages() {
  QFETCH(QString, standard);
  QFETCH(QString, concrete);
  QFETCH(QString, bar);
  QFETCH(QString, pitch);
  QFETCH(QString, message);
  const korvanel::DesignTables tables = korvanel::LoadDesignTables(TablesFolder());
  korvanel::StandardCache standards(std::vector<std::filesystem::path>{TablesFolder()});
  korvanel::LoadTexts texts{{"standard", standard.toStdString()}};
  if (!concrete.isEmpty()) texts["concrete"] = concrete.toStdString();
  korvanel::SectionsDialog dialog(nullptr, texts, {}, tables, standards);
  if (!bar.isEmpty()) {
    ChooseData(dialog, "stemBar", bar);
    auto* edit = dialog.findChild<QLineEdit*>("stemPitch");
    edit->clear();
    QTest::keyClicks(edit, pitch);
  }
  QCOMPARE(Messages(dialog), message);
  QVERIFY(!OkOffered(dialog));
  // Put right, the refusal goes.
  if (!bar.isEmpty()) {
    dialog.findChild<QLineEdit*>("stemPitch")->setText("200");
  } else {
    ChooseData(dialog, "Concrete", QString());
  }
  QCOMPARE(Messages(dialog), QString());
  QVERIFY(OkOffered(dialog));
}

// The load conditions' dialog leaves the section inputs beside the conditions it changes.
void WindowSectionsTest::loadConditionsKeepTheSections() {
  WriteFile(Path("wall.json"),
            R"({"loads":{"surcharge":"10"},"sections":{"concrete":24,"heel":{"bar":"D16",)"
            R"("pitch":200}}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  AcceptNextModal([](QDialog& dialog) { dialog.findChild<QLineEdit*>("surcharge")->setText("5"); });
  w_->Action("LoadConditionsAction")->trigger();
  w_->Action("SaveInputAction")->trigger();
  const korvanel::InputRecord saved = korvanel::LoadInputFile(Path("wall.json").toStdString());
  QCOMPARE(saved.loads.at("surcharge"), "5");
  QCOMPARE(saved.loads.at("concrete"), "24");
  QCOMPARE(saved.loads.at("heelBar"), "D16");
  QCOMPARE(saved.loads.at("heelPitch"), "200");
}

// The default arrangement is of one layer: a member set to 自動 leaves its file's second layer and
// compression bars (its other face stays), and has them again when its bar is chosen back.
void WindowSectionsTest::memberLeftToTheDefaultDropsItsLayers() {
  const korvanel::DesignTables tables = korvanel::LoadDesignTables(TablesFolder());
  korvanel::StandardCache standards(std::vector<std::filesystem::path>{TablesFolder()});
  const korvanel::LoadTexts texts{{"stemBar", "D19"},
                                  {"stemPitch", "100"},
                                  {"stemSecondBar", "D16"},
                                  {"stemSecondPitch", "200"},
                                  {"stemSecondSpacing", "60"},
                                  {"stemCompressionBar", "D13"},
                                  {"stemCompressionPitch", "200"},
                                  {"stemOtherFaceBar", "D16"},
                                  {"stemOtherFacePitch", "200"}};
  korvanel::SectionsDialog dialog(nullptr, texts, {}, tables, standards);
  QVERIFY(dialog.Texts() == texts);
  QVERIFY(dialog.findChild<QLabel*>("stemAdopted")
              ->text()
              .startsWith("Ｄ１９＠１００＋Ｄ１６＠２００"));
  ChooseData(dialog, "stemBar", QString());
  QVERIFY((dialog.Texts() ==
           korvanel::LoadTexts{{"stemOtherFaceBar", "D16"}, {"stemOtherFacePitch", "200"}}));
  QCOMPARE(Messages(dialog), QString());
  ChooseData(dialog, "stemBar", "D19");
  dialog.findChild<QLineEdit*>("stemPitch")->setText("100");
  QVERIFY(dialog.Texts() == texts);
}

void WindowSectionsTest::turningTheCasesOffStopsThem_data() {
  QTest::addColumn<QString>("file");
  QTest::newRow("with load conditions")
      << R"({"loads":{"surcharge":"10"},"sections":{"concrete":24,"stem":{"bar":"D19",)"
         R"("pitch":100}}})";
  QTest::newRow("bars alone") << R"({"sections":{"stem":{"bar":"D19","pitch":100}}})";
}

// 荷重ケースを検討する unticked while bars are set stops the cases: the dialog says that the bars
// go too, the verdict window shows no case and the saved file has neither conditions nor bars.
void WindowSectionsTest::turningTheCasesOffStopsThem() {
  QFETCH(QString, file);
  WriteFile(Path("wall.json"), file.toUtf8());
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  const auto* cases = ShownVerdictWindow()->findChild<QTableWidget*>("CaseTable");
  QVERIFY(!cases->isHidden());
  QString note;
  bool offered = false;
  AcceptNextModal([&](QDialog& dialog) {
    auto* enabled = dialog.findChild<QCheckBox*>("CasesEnabled");
    QVERIFY(enabled->isChecked());
    QVERIFY(dialog.findChild<QLabel*>("LoadMessages")->isHidden());
    enabled->click();
    note = dialog.findChild<QLabel*>("LoadMessages")->text();
    offered = OkOffered(dialog);
  });
  w_->Action("LoadConditionsAction")->trigger();
  QCOMPARE(note, "荷重ケースを検討しないため、配筋…の入力も取り消します。");
  QVERIFY(offered);
  QVERIFY(cases->isHidden());
  QCOMPARE(w_->form->windowTitle(), "wall.json* - Korvanel");
  w_->Action("SaveInputAction")->trigger();
  const QByteArray saved = FileBytes(Path("wall.json"));
  QVERIFY2(!saved.contains("loads") && !saved.contains("sections"), saved.constData());
  QVERIFY(korvanel::LoadInputFile(Path("wall.json").toStdString()).loads.empty());
}

// A member that no arrangement passes shows no bars and no ratio (those of the most steel tried
// belong to no drawing), its verdict NG and the core's message where the case would stand.
void WindowSectionsTest::memberThatNoArrangementPasses() {
  WriteFile(Path("wall.json"), R"({"loads":{"surcharge":"10","seismic":true}})");
  QVERIFY(w_->form->OpenInputFile(Path("wall.json")));
  const auto* members = ShownVerdictWindow()->findChild<QTableWidget*>("SectionTable");
  QCOMPARE(members->rowCount(), 3);
  QCOMPARE(members->item(0, 1)->text(), "—");
  QCOMPARE(members->item(0, 2)->text(), "—");
  QCOMPARE(members->item(0, 3)->text(), "ＮＧ");
  QCOMPARE(members->item(0, 4)->text(),
           "D10～D32、ピッチ100～300mmで満足する配筋がありません。部材厚を増してください");
  QCOMPARE(members->item(1, 4)->text(), "大地震時");
}

QTEST_MAIN(WindowSectionsTest)
#include "window_sections_test.moc"
