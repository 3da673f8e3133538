// Timings of the window: a click on Button1 until the whole report is in the memo and drawn,
// the program's start until its window is shown, and an edit of a box until the verdict window
// shows the verdicts of the new value.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <chrono>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/form1.h"

namespace {

std::chrono::steady_clock::time_point programStart;

std::filesystem::path BenchTablesFolder() {
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace

class WindowBench : public QObject {
  Q_OBJECT

 private slots:
  void startToWindowShown();
  void clickToWholeReport();
  void editToVerdicts_data();
  void editToVerdicts();

 private:
  korvanel::QtDialogs dialogs_;
};

void WindowBench::startToWindowShown() {
  // The first window pays what a real start pays: fonts, styles and the table files.
  // QBENCHMARK runs this function more than once; only the first call is a start.
  static bool started = false;
  if (!started) {
    started = true;
    korvanel::TForm1 form({BenchTablesFolder()}, dialogs_);
    QVERIFY(form.TablesLoaded());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto first = std::chrono::steady_clock::now() - programStart;
    qInfo("from main() to the first window shown: %.1f ms",
          std::chrono::duration<double, std::milli>(first).count());
  }
  QBENCHMARK {
    korvanel::TForm1 form({BenchTablesFolder()}, dialogs_);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }
}

void WindowBench::clickToWholeReport() {
  korvanel::TForm1 form({BenchTablesFolder()}, dialogs_);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* button1 = form.findChild<QPushButton*>("Button1");
  auto* memo1 = form.findChild<QPlainTextEdit*>("Memo1");
  QBENCHMARK {
    QTest::mouseClick(button1, Qt::LeftButton);
    QCoreApplication::processEvents();  // the memo's layout and painting
  }
  QVERIFY(memo1->document()->lastBlock().text().startsWith("３．ピッチが25cm"));
}

void WindowBench::editToVerdicts_data() {
  QTest::addColumn<bool>("drawn");
  QTest::newRow("refreshed") << false;
  QTest::newRow("refreshed and drawn") << true;
}

void WindowBench::editToVerdicts() {
  QFETCH(bool, drawn);
  korvanel::TForm1 form({BenchTablesFolder()}, dialogs_);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.findChild<QAction*>("VerdictWindowAction")->trigger();
  auto* window = form.findChild<QWidget*>("VerdictWindow");
  QVERIFY(QTest::qWaitForWindowExposed(window));
  auto* table = window->findChild<QTableWidget*>("VerdictTable");
  auto* hd = form.findChild<QLineEdit*>("me_hd");
  // Two heights with different factors against sliding, so that every edit changes the table.
  const QString heights[] = {QStringLiteral("3500"), QStringLiteral("3000")};
  QString sliding[2];
  int edit = 0;
  QBENCHMARK {
    hd->setText(heights[edit % 2]);  // what one key press does to the box
    if (drawn) QCoreApplication::processEvents();
    sliding[edit % 2] = table->item(0, 1)->text();
    ++edit;
  }
  QVERIFY(edit < 2 || sliding[0] != sliding[1]);
}

int main(int argc, char** argv) {
  programStart = std::chrono::steady_clock::now();
  QApplication application(argc, argv);
  korvanel::InitializeApplication();
  WindowBench bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "window_bench.moc"
