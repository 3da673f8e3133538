// Title, icon and program folder of the running application.
#include "app/application.h"

#include <QApplication>
#include <QFile>

#include "app/wall_picture.h"
#include "tables/design_tables.h"

namespace korvanel {

void InitializeApplication() {
  QApplication::setApplicationName(kApplicationTitle);
  // With the display name equal to the window title, no " - name" is added to titles.
  QApplication::setApplicationDisplayName(kApplicationTitle);
  QApplication::setWindowIcon(ProgramIcon());
}

std::filesystem::path ProgramTablesFolder() {
  return ProgramFolder(QFile::encodeName(QApplication::applicationFilePath()).toStdString());
}

}  // namespace korvanel
