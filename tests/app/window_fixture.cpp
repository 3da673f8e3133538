// Recorded dialogs, the window shown and typed into, files read and written, the core's run, and
// a figure view's grab against the figure painted.
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "calc/base/errors.h"
#include "print/figure_painter.h"
#include "recording_host.h"

namespace korvanel::test {

namespace {

QStringList ToQt(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list;
}

// The next answer of a dialog's queue; none when the queue is empty or the answer is Cancel.
std::optional<QString> NextAnswer(std::deque<QString>& answers) {
  if (answers.empty()) return std::nullopt;
  const QString answer = answers.front();
  answers.pop_front();
  if (answer.isEmpty()) return std::nullopt;
  return answer;
}

}  // namespace

void FakeDialogs::ShowMessage(QWidget*, const QString& text) {
  shown.push_back({ShownBox::Message, text});
}

void FakeDialogs::ShowError(QWidget*, const QString& text) {
  shown.push_back({ShownBox::Error, text});
}

std::optional<QString> FakeDialogs::ExecuteSave(QFileDialog& dialog) {
  proposedNames << dialog.selectedFiles().value(0);
  return NextAnswer(saveAnswers);
}

std::optional<QString> FakeDialogs::ExecuteOpen(QFileDialog&) {
  ++openCount;
  return NextAnswer(openAnswers);
}

UnsavedChoice FakeDialogs::AskUnsaved(QWidget*, const QString& text) {
  questions << text;
  if (unsavedAnswers.empty()) qFatal("unexpected question: %s", qPrintable(text));
  const UnsavedChoice answer = unsavedAnswers.front();
  unsavedAnswers.pop_front();
  return answer;
}

SettingsSandbox::SettingsSandbox() {
  if (!folder_.isValid()) qFatal("no folder for the settings");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
}

SettingsSandbox::~SettingsSandbox() {
  // Later settings go nowhere rather than into the user's folder.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path() + "-gone");
}

std::filesystem::path TablesFolder() {
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

Window::Window(const std::filesystem::path& tablesFolder)
    : form(std::make_unique<TForm1>(std::vector{tablesFolder}, dialogs)) {}

MaskEdit* Window::Box(const char* name) const {
  auto* box = form->findChild<MaskEdit*>(name);
  if (box == nullptr) qFatal("no box %s", name);
  return box;
}

QPlainTextEdit* Window::Memo() const { return form->findChild<QPlainTextEdit*>("Memo1"); }

QStatusBar* Window::StatusBar() const { return form->findChild<QStatusBar*>("StatusBar1"); }

QStringList Window::MemoLines() const {
  const QString text = Memo()->toPlainText();
  return text.isEmpty() ? QStringList() : text.split('\n');
}

void Window::Type(const char* boxName, const QString& keys, int startPosition) const {
  MaskEdit* box = Box(boxName);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  box->setCursorPosition(startPosition);
  for (const QChar key : keys) {
    if (key == '_') {
      QTest::keyClick(box, Qt::Key_Right);
    } else {
      QTest::keyClicks(box, QString(key));
    }
  }
}

void Window::ClickButton(const char* name) const {
  QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
}

QAction* Window::Action(const char* name) const {
  auto* action = form->findChild<QAction*>(name);
  if (action == nullptr) qFatal("no action %s", name);
  return action;
}

bool Window::ShowActive() const {
  form->show();
  form->activateWindow();  // without a window manager (Xvfb) nothing else activates it
  return QTest::qWaitForWindowActive(form.get());
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
}

void Drop(QWidget* target, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint centre = target->rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  QVERIFY(drop.isAccepted());
}

QString PdfText(const QString& path) {
  QProcess tool;
  tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return QString();
  return QString::fromUtf8(tool.readAllStandardOutput());
}

void RejectNextModal(bool& shown) {
  QTimer::singleShot(0, [&shown] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      shown = true;
      dialog->reject();
    }
  });
}

void AcceptNextModal(std::function<void(QDialog&)> edit) {
  QTimer::singleShot(0, [edit = std::move(edit)] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      edit(*dialog);
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
  });
}

CoreRun RunCore(const std::map<std::string, std::string>& boxTexts) {
  RecordingHost host(BoxTexts(boxTexts.begin(), boxTexts.end()));
  CoreRun run;
  CalcResult result;
  Calculate(host, ShippedTables(), result);
  if (result.error) run.error = QString::fromStdString(result.error->text);
  run.lines = ToQt(host.lines);
  run.messages = ToQt(host.messages);
  return run;
}

ViewArea AreaOf(const FigureView& view) {
  // The view keeps a margin of 8 pixels round its figure.
  return {QRectF(view.rect()).adjusted(8.0, 8.0, -8.0, -8.0),
          FigureView::kMinTextPoints * view.logicalDpiY() / 72.0};
}

qsizetype PixelsUnlike(FigureView& view, const Figure& figure) {
  const QImage shown = view.grab().toImage();
  QImage painted(shown.size(), shown.format());
  painted.setDevicePixelRatio(shown.devicePixelRatio());
  painted.fill(Qt::white);
  {
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFigure(painter, figure, AreaOf(view).area);
  }
  // Exact: both go through one raster engine with the same fonts and resolution.
  qsizetype unlike = 0;
  for (int y = 1; y + 1 < shown.height(); ++y) {
    for (int x = 1; x + 1 < shown.width(); ++x) {
      if (shown.pixel(x, y) != painted.pixel(x, y)) ++unlike;
    }
  }
  return unlike;
}

}  // namespace korvanel::test
