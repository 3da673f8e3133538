// The application object's settings that every window and box of the program shares.
#pragma once

#include <QString>
#include <filesystem>

namespace korvanel {

/// The title on the task bar, on the window and on every message and error box.
inline const QString kApplicationTitle = QStringLiteral("Korvanel");

/// Sets the application's title and icon; call once after creating the QApplication.
void InitializeApplication();

/// The folder of the running program file, where the table files lie.
std::filesystem::path ProgramTablesFolder();

}  // namespace korvanel
