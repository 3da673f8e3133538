// The application object's settings that every window and box of the program shares.
#pragma once

#include <QFont>
#include <QString>
#include <filesystem>
#include <vector>

namespace korvanel {

/// The title on the task bar, on the window and on every message and error box.
inline const QString kApplicationTitle = QStringLiteral("Korvanel");

/// Sets the application's title and icon; call once after creating the QApplication.
void InitializeApplication();

/// The folders where the table files are looked for: beside the running program file, then
/// in ../share/korvanel beside it.
std::vector<std::filesystem::path> ProgramTableFolders();

/// The program's version, as the build gives it ("1.0").
QString ProgramVersion();

/// The pixel size of the windows' own small texts: captions, the memo, menus, the design search.
inline constexpr int kWindowFontPixels = 12;

/// The proportional or fixed-pitch Japanese face of the windows; the second name is the one found
/// on the systems the program is built on.
QFont JapaneseFont(bool fixedPitch, int pixels);

/// The text of バージョン情報: the version, the copyright and licences, and the families that
/// `labelFont` and `fixedFont` (of the labels, and of the boxes and the report) resolve to here.
QString AboutText(const QFont& labelFont, const QFont& fixedFont);

}  // namespace korvanel
