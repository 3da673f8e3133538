// The application object's settings that every window and box of the program shares.
#pragma once

#include <QFont>
#include <QString>
#include <filesystem>

namespace korvanel {

/// The title on the task bar, on the window and on every message and error box.
inline const QString kApplicationTitle = QStringLiteral("Korvanel");

/// Sets the application's title and icon; call once after creating the QApplication.
void InitializeApplication();

/// The folder of the running program file, where the table files lie.
std::filesystem::path ProgramTablesFolder();

/// The program's version, as the build gives it ("1.0").
QString ProgramVersion();

/// The text of バージョン情報: the version, the copyright and licences, and the families that
/// `labelFont` and `fixedFont` (of the labels, and of the boxes and the report) resolve to here.
QString AboutText(const QFont& labelFont, const QFont& fixedFont);

}  // namespace korvanel
