// The two Japanese faces, each by its ＭＳ name and by the name of the IPA font standing in.
#include "print/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace korvanel {

namespace {

QFont FontOf(const QStringList& families, QFont::StyleHint hint) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  // Kerning would move the characters of a diagram off their cells.
  font.setKerning(false);
  // The face found first, so that an SVG file names the one it was drawn with.
  QStringList resolved = families;
  resolved.prepend(QFontInfo(font).family());
  resolved.removeDuplicates();
  font.setFamilies(resolved);
  return font;
}

}  // namespace

const QStringList& ProportionalFamilies() {
  static const QStringList families{QStringLiteral("ＭＳ Ｐゴシック"),
                                    QStringLiteral("IPAPGothic")};
  return families;
}

const QStringList& FixedPitchFamilies() {
  static const QStringList families{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")};
  return families;
}

QFont ProportionalFont() { return FontOf(ProportionalFamilies(), QFont::SansSerif); }

QFont FixedPitchFont() { return FontOf(FixedPitchFamilies(), QFont::TypeWriter); }

QStringList MissingFonts() {
  QStringList missing;
  for (const QStringList* families : {&ProportionalFamilies(), &FixedPitchFamilies()}) {
    bool found = false;
    for (const QString& family : *families) found = found || QFontDatabase::hasFamily(family);
    if (!found) missing << families->join(QStringLiteral(" / "));
  }
  return missing;
}

}  // namespace korvanel
