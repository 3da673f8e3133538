// The recent input files in the program's settings (QSettings of the application's name).
#include "app/recent_files.h"

#include <QSettings>

namespace korvanel {

namespace {

constexpr char kKey[] = "recentInputFiles";

void Store(QStringList files) {
  while (files.size() > kRecentFileCount) files.removeLast();
  QSettings().setValue(kKey, files);
}

}  // namespace

QStringList RecentInputFiles() {
  QStringList files = QSettings().value(kKey).toStringList();
  while (files.size() > kRecentFileCount) files.removeLast();
  return files;
}

void AddRecentInputFile(const QString& path) {
  QStringList files = RecentInputFiles();
  files.removeAll(path);
  files.prepend(path);
  Store(files);
}

void RemoveRecentInputFile(const QString& path) {
  QStringList files = RecentInputFiles();
  if (files.removeAll(path) > 0) Store(files);
}

}  // namespace korvanel
