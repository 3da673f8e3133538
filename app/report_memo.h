// ReportMemo: the report's text box, whose lines stand one font height apart and whose run-written
// text is no edit the user can undo.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace korvanel {

/// Memo1: an editable plain text box for the report. The box-drawn diagrams join from line to
/// line because each line takes exactly the font's pixel height, as the report's fonts are drawn;
/// the text a run writes replaces the undo history instead of joining it.
class ReportMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ReportMemo(QWidget* parent);

  /// Empties the memo for a run; the user's edits before it can no longer be undone.
  void ClearForRun();
  /// Appends the lines a run wrote, each as one block, outside the undo history.
  void AppendRunLines(const QStringList& lines);
  /// The distance from one line to the next, pixels.
  int LinePitch() const;
};

}  // namespace korvanel
