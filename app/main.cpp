// korvanel: the calculator window.
#include <QApplication>
#include <cstdlib>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  korvanel::InitializeApplication();
  korvanel::QtDialogs dialogs;
  korvanel::TForm1 form1(korvanel::ProgramTableFolders(), dialogs);
  // The load has already told the user why; without both tables nothing can be computed.
  if (!form1.TablesLoaded()) return EXIT_FAILURE;
  form1.show();
  return application.exec();
}
