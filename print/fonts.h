// The document's fonts: the proportional face for the figure and the summary, the fixed-pitch
// face for the report's lines.
#pragma once

#include <QFont>
#include <QStringList>

namespace korvanel {

/// The two names of the proportional face: ＭＳ Ｐゴシック, and IPAPGothic standing in for it.
const QStringList& ProportionalFamilies();

/// The two names of the fixed-pitch face: ＭＳ ゴシック, and IPAGothic standing in for it.
const QStringList& FixedPitchFamilies();

/// ＭＳ Ｐゴシック where it exists, IPAPGothic otherwise.
QFont ProportionalFont();

/// ＭＳ ゴシック where it exists, IPAGothic otherwise: the report's diagrams line up in it.
QFont FixedPitchFont();

/// The font families the document needs that the system does not have, each as the pair of
/// names it may go by; empty when every one is there.
QStringList MissingFonts();

}  // namespace korvanel
