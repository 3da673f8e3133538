// The title bar of the boxes' input file.
#include "app/input_document.h"

#include <QFileInfo>

#include "app/application.h"

namespace korvanel {

bool InputsChanged(const InputDocument& document, const BoxTexts& boxes) {
  return boxes != document.savedTexts;
}

QString DocumentWindowTitle(const InputDocument& document, const BoxTexts& boxes) {
  if (document.path.isEmpty()) return kApplicationTitle;
  const QString changed = InputsChanged(document, boxes) ? QStringLiteral("*") : QString();
  return QFileInfo(document.path).fileName() + changed + QStringLiteral(" - ") + kApplicationTitle;
}

}  // namespace korvanel
