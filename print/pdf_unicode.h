// Where one glyph stands for two characters, the PDF's text should give the one the document
// uses.
#pragma once

#include <QByteArray>
#include <QString>

namespace korvanel {

/// Names shared glyphs by the character the document uses. The IPA fonts draw the
/// half-width katakana middle dot U+FF65 (the report's "kN･m") with the glyph of U+00B7, and
/// Qt's PDF writer names every glyph by the lowest code point that maps to it, so a text
/// extractor would give U+00B7. Where `text`, all the document says, holds U+FF65 and never
/// U+00B7, the destinations U+00B7 of the ToUnicode maps in `pdf` become U+FF65. Each change
/// keeps the length, so the file's offsets stay valid.
void NameSharedGlyphs(QByteArray& pdf, const QString& text);

}  // namespace korvanel
