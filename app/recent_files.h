// The recent input files: the one setting the program keeps from one session to the next.
#pragma once

#include <QString>
#include <QStringList>

namespace korvanel {

/// How many recent input files the File menu offers.
inline constexpr int kRecentFileCount = 8;

/// The recent input files, the most recent first, from the program's settings.
QStringList RecentInputFiles();

/// Puts `path` first in the recent input files, keeping at most kRecentFileCount.
void AddRecentInputFile(const QString& path);

/// Removes `path` from the recent input files.
void RemoveRecentInputFile(const QString& path);

}  // namespace korvanel
