// Creating the window: the table load from the program's folder and what a failed load shows.
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "window_fixture.h"

using korvanel::test::FileBytes;
using korvanel::test::ShownBox;
using korvanel::test::TablesFolder;
using korvanel::test::Window;
using korvanel::test::WriteFile;

namespace {

// The state in which a test leaves a table file: intact, absent, replaced by a folder of the same
// name, without its last line, or with one number that does not parse.
enum class TableFile { Good, Missing, Folder, Short, BadNumber };

// Starts from the real table and damages only the copy, so a failed load comes from the chosen
// fault and not from made-up content.
void Lay(const QTemporaryDir& folder, const char* name, TableFile kind) {
  const QString path = folder.filePath(name);
  QByteArray bytes =
      FileBytes(QDir(QString::fromStdString(TablesFolder().string())).filePath(name));
  switch (kind) {
    case TableFile::Missing:
      return;
    case TableFile::Folder:
      QDir(folder.path()).mkdir(name);
      return;
    case TableFile::Short:
      // The search starts before the final line break. For "a\nb\n" it starts at index 2, finds
      // the break at 1 and keeps 2 bytes, "a\n".
      bytes.truncate(bytes.lastIndexOf('\n', bytes.size() - 2) + 1);
      break;
    case TableFile::BadNumber:
      // Relies on this number being in the table; otherwise the copy stays intact and the expected
      // error does not appear.
      bytes.replace("0.7133", "0.71x3");
      break;
    case TableFile::Good:
      break;
  }
  WriteFile(path, bytes);
}

}  // namespace

Q_DECLARE_METATYPE(TableFile)

class WindowStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void load_data();
  void load();
  void failedLoadInstallsNoHints();
};

void WindowStartupTest::load_data() {
  QTest::addColumn<TableFile>("bars");
  QTest::addColumn<TableFile>("factors");
  // An empty list means that the load succeeds. An absent file is reported as a Message, bad
  // content as an Error, and "{}" holds the place of the folder, unknown until the test runs.
  QTest::addColumn<std::vector<ShownBox>>("shown");
  using F = TableFile;
  QTest::newRow("both good") << F::Good << F::Good << std::vector<ShownBox>{};
  QTest::newRow("bars missing") << F::Missing << F::Good
                                << std::vector<ShownBox>{
                                       {ShownBox::Message,
                                        "at.txt file not found. (looked for {}/at.txt)"}};
  QTest::newRow("both missing: only the first is named")
      << F::Missing << F::Missing
      << std::vector<ShownBox>{
             {ShownBox::Message, "at.txt file not found. (looked for {}/at.txt)"}};
  QTest::newRow("a folder is no file")
      << F::Folder << F::Good
      << std::vector<ShownBox>{
             {ShownBox::Message, "at.txt file not found. (looked for {}/at.txt)"}};
  QTest::newRow("factors missing")
      << F::Good << F::Missing
      << std::vector<ShownBox>{
             {ShownBox::Message, "huku.txt file not found. (looked for {}/huku.txt)"}};
  QTest::newRow("factors one line short")
      << F::Good << F::Short
      << std::vector<ShownBox>{{ShownBox::Error, "リストのインデックスが範囲を超えています (0)"}};
  QTest::newRow("bars with a bad number")
      << F::BadNumber << F::Good
      << std::vector<ShownBox>{{ShownBox::Error, "'0.71x3' は浮動小数点数ではありません."}};
}

void WindowStartupTest::load() {
  QFETCH(TableFile, bars);
  QFETCH(TableFile, factors);
  QFETCH(std::vector<ShownBox>, shown);
  QTemporaryDir folder;
  Lay(folder, "at.txt", bars);
  Lay(folder, "huku.txt", factors);
  for (ShownBox& box : shown) box.text.replace("{}", folder.path());  // the folder looked in
  // The constructor loads the tables, so both files must be laid before this line.
  Window w(QFile::encodeName(folder.path()).toStdString());
  QCOMPARE(w.dialogs.shown, shown);
  // Any box means a failed load, which must also leave the whole form disabled.
  QCOMPARE(w.form->TablesLoaded(), shown.empty());
  QCOMPARE(w.form->isEnabled(), shown.empty());
}

void WindowStartupTest::failedLoadInstallsNoHints() {
  QTemporaryDir folder;
  Lay(folder, "at.txt", TableFile::Good);
  Lay(folder, "huku.txt", TableFile::Short);
  // Parks the pointer away from the boxes, so that the moves below enter them.
  QCursor::setPos(0, 0);
  Window w(QFile::encodeName(folder.path()).toStdString());
  w.form->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
  QTest::mouseMove(w.Box("me_fai"));
  QTest::mouseMove(w.Box("me_hd"));
  QCOMPARE(w.StatusBar()->currentMessage(), "");

  // The counterpart with the default tables: the same move shows a hint here, so the empty status
  // bar above comes from the failed load and not from mouse events that did not arrive.
  Window loaded;
  loaded.form->show();
  QVERIFY(QTest::qWaitForWindowExposed(loaded.form.get()));
  QTest::mouseMove(loaded.Box("me_hd"));
  QCOMPARE(loaded.StatusBar()->currentMessage(), "擁壁高さ");
  QCOMPARE(w.StatusBar()->currentMessage(), "");
}

QTEST_MAIN(WindowStartupTest)
#include "window_startup_test.moc"
