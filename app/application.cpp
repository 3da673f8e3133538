// Title, icon and program folder of the running application.
#include "app/application.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/wall_picture.h"
#include "tables/design_tables.h"

namespace korvanel {

void InitializeApplication() {
  QApplication::setApplicationName(kApplicationTitle);
  // With the display name equal to the window title, no " - name" is added to titles.
  QApplication::setApplicationDisplayName(kApplicationTitle);
  QApplication::setWindowIcon(ProgramIcon());
  // The standard dialogs speak the language of the rest of the window, where Qt has it.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

std::vector<std::filesystem::path> ProgramTableFolders() {
  return TableFolders(
      ProgramFolder(QFile::encodeName(QApplication::applicationFilePath()).toStdString()));
}

}  // namespace korvanel
