// A same-length rewrite of ToUnicode destinations inside the PDF's CMap streams.
#include "print/pdf_unicode.h"

#include <QByteArrayView>

namespace korvanel {

namespace {

struct SharedGlyph {
  char16_t lowest;  // the code point the writer names the glyph by
  char16_t used;    // the one the document means
};

constexpr SharedGlyph kSharedGlyphs[] = {
    {u'\u00B7', u'\uFF65'}, {u'\u2014', u'\u2015'}, {u'\u301C', u'\uFF5E'}};

QByteArray Hex(char16_t code) {
  return QByteArray("<") + QByteArray::number(code, 16).rightJustified(4, '0').toUpper() + ">";
}

// Rewrites the destinations `from` in one CMap: the second code of each bfchar pair and the
// entries of each bfrange array; source codes (glyph numbers) are never touched.
void RewriteCMap(QByteArray& pdf, qsizetype begin, qsizetype end, const QByteArray& from,
                 const QByteArray& to) {
  enum class Section { None, Chars, Ranges } section = Section::None;
  int tokenInEntry = 0;
  bool inArray = false;
  for (qsizetype i = begin; i < end;) {
    const char c = pdf[i];
    if (c == '[') {
      inArray = true;
      ++i;
      continue;
    }
    if (c == ']') {
      inArray = false;
      tokenInEntry = 0;
      ++i;
      continue;
    }
    if (c == '<') {
      const qsizetype close = pdf.indexOf('>', i);
      if (close < 0 || close >= end) return;
      const bool matches = QByteArrayView(pdf).sliced(i, close + 1 - i) == from;
      if (section == Section::Chars) {
        if (tokenInEntry == 1 && matches) pdf.replace(i, from.size(), to);
        tokenInEntry = (tokenInEntry + 1) % 2;
      } else if (section == Section::Ranges) {
        if (inArray) {
          if (matches) pdf.replace(i, from.size(), to);
        } else {
          tokenInEntry = (tokenInEntry + 1) % 3;
        }
      }
      i = close + 1;
      continue;
    }
    if (c >= 'a' && c <= 'z') {
      qsizetype wordEnd = i;
      while (wordEnd < end && pdf[wordEnd] >= 'a' && pdf[wordEnd] <= 'z') ++wordEnd;
      const QByteArrayView word = QByteArrayView(pdf).sliced(i, wordEnd - i);
      if (word == "beginbfchar") section = Section::Chars;
      if (word == "beginbfrange") section = Section::Ranges;
      if (word == "endbfchar" || word == "endbfrange") section = Section::None;
      tokenInEntry = 0;
      i = wordEnd;
      continue;
    }
    ++i;
  }
}

}  // namespace

void NameSharedGlyphs(QByteArray& pdf, const QString& text) {
  for (const SharedGlyph& shared : kSharedGlyphs) {
    if (!text.contains(QChar(shared.used)) || text.contains(QChar(shared.lowest))) continue;
    const QByteArray from = Hex(shared.lowest), to = Hex(shared.used);
    for (qsizetype at = pdf.indexOf("begincmap"); at >= 0; at = pdf.indexOf("begincmap", at)) {
      const qsizetype end = pdf.indexOf("endcmap", at);
      if (end < 0) break;
      RewriteCMap(pdf, at, end, from, to);
      at = end;
    }
  }
}

}  // namespace korvanel
