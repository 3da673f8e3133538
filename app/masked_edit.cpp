// Translating edit masks to Qt's input masks, and the reported text of a masked box.
#include "app/masked_edit.h"

#include <stdexcept>

#include "calc/masked_box.h"

namespace korvanel {

QString QtInputMask(std::string_view editMask) {
  const std::size_t firstSemicolon = editMask.find(';');
  const std::string_view pattern = editMask.substr(0, firstSemicolon);
  char blank = '_';
  if (firstSemicolon != std::string_view::npos) {
    const std::size_t secondSemicolon = editMask.find(';', firstSemicolon + 1);
    if (secondSemicolon != std::string_view::npos && secondSemicolon + 1 < editMask.size()) {
      blank = editMask[secondSemicolon + 1];
    }
  }

  QString mask;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if (ch == '\\' && i + 1 < pattern.size()) {
      mask += '\\';
      mask += QLatin1Char(pattern[++i]);
    } else if (ch == '9') {
      mask += '0';  // Qt's "0" is an optional digit
    } else if (ch == '0') {
      mask += '9';  // and its "9" a required one
    } else {
      throw std::invalid_argument("unsupported edit mask character in \"" + std::string(editMask) +
                                  "\"");
    }
  }
  mask += ';';
  mask += QLatin1Char(blank);
  return mask;
}

MaskEdit::MaskEdit(std::string_view editMask, QWidget* parent)
    : QLineEdit(parent), editMask_(editMask) {
  setInputMask(QtInputMask(editMask));
}

std::string MaskEdit::ReportedText() const {
  return MaskedBoxText(editMask_, displayText().toStdString());
}

}  // namespace korvanel
