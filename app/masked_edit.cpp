// Translating edit masks to Qt's input masks, and the reported text of a masked box.
#include "app/masked_edit.h"

#include <stdexcept>

#include "calc/masked_box.h"

namespace korvanel {

QString QtInputMask(std::string_view editMask) {
  const EditMask parsed = ParseEditMask(editMask);
  QString mask;
  for (const MaskPosition& position : parsed.positions) {
    if (position.fixed) {
      mask += '\\';
      mask += QLatin1Char(position.character);
    } else if (position.character == '9') {
      mask += '0';  // Qt's "0" is an optional digit
    } else if (position.character == '0') {
      mask += '9';  // and its "9" a required one
    } else {
      throw std::invalid_argument("unsupported edit mask character in \"" + std::string(editMask) +
                                  "\"");
    }
  }
  mask += ';';
  mask += QLatin1Char(parsed.blank);
  return mask;
}

MaskEdit::MaskEdit(std::string_view editMask, QWidget* parent)
    : QLineEdit(parent), editMask_(editMask) {
  setInputMask(QtInputMask(editMask));
}

std::string MaskEdit::ReportedText() const {
  return MaskedBoxText(editMask_, displayText().toStdString());
}

void MaskEdit::SetReportedText(const std::string& text) {
  // Qt's mask takes the blank character as an empty position, so digits keep their places.
  setText(QString::fromStdString(MaskedBoxShown(editMask_, text)));
}

}  // namespace korvanel
