// Recorded dialogs, typing into the window, and a plain host for the core's own run.
#include "window_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "calc/calculate.h"
#include "calc/errors.h"
#include "calc/inputs.h"

namespace korvanel::test {

namespace {

class PlainHost final : public Host {
 public:
  explicit PlainHost(const std::map<std::string, std::string>& texts) : texts_(texts) {}

  std::string BoxText(std::string_view boxName) override {
    const auto given = texts_.find(std::string(boxName));
    if (given != texts_.end()) return given->second;
    return std::string(StartText(boxName));
  }
  void ShowMessage(const std::string& text) override {
    run.messages << QString::fromStdString(text);
  }
  void ClearReport() override { run.lines.clear(); }
  void AddLine(const std::string& text) override { run.lines << QString::fromStdString(text); }

  CoreRun run;

 private:
  const std::map<std::string, std::string>& texts_;
};

}  // namespace

void FakeDialogs::ShowMessage(QWidget*, const QString& text) {
  shown.push_back({ShownBox::Message, text});
}

void FakeDialogs::ShowError(QWidget*, const QString& text) {
  shown.push_back({ShownBox::Error, text});
}

std::optional<QString> FakeDialogs::ExecuteSave(QFileDialog& dialog) {
  proposedNames << dialog.selectedFiles().value(0);
  if (saveAnswers.empty()) return std::nullopt;
  const QString answer = saveAnswers.front();
  saveAnswers.pop_front();
  if (answer.isEmpty()) return std::nullopt;
  return answer;
}

std::filesystem::path TablesFolder() {
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

Window::Window(const std::filesystem::path& tablesFolder)
    : form(std::make_unique<TForm1>(tablesFolder, dialogs)) {}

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

CoreRun RunCore(const std::map<std::string, std::string>& boxTexts) {
  const DesignTables tables = LoadDesignTables(TablesFolder());
  PlainHost host(boxTexts);
  CalcState state;
  try {
    Calculate(host, tables, state);
  } catch (const FloatError& error) {
    host.run.error = QString::fromUtf8(error.what());
  }
  return host.run;
}

}  // namespace korvanel::test
