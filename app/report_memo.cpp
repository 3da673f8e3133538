// The report memo's line pitch and its run-written text outside the undo history.
#include "app/report_memo.h"

#include <QFontInfo>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace korvanel {

namespace {

/// A plain text layout whose lines are one font height (the font's pixel size) apart. The Japanese
/// fixed-pitch faces draw │ and ┃ over exactly that height, while Qt would stack lines by
/// ascent + descent, which for the IPA faces is 7 % taller and leaves a gap in every vertical line.
class PitchedLayout : public QPlainTextDocumentLayout {
 public:
  explicit PitchedLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {
    UpdatePitch();
  }

  int Pitch() const { return pitch_; }

  QRectF blockBoundingRect(const QTextBlock& block) const override {
    QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);  // lays the block out
    if (!block.isValid() || !block.isVisible()) return rect;
    QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      QTextLine line = layout->lineAt(i);
      const qreal y = static_cast<qreal>(i * pitch_);
      if (line.y() != y) line.setPosition(QPointF(line.x(), y));
    }
    qreal height = static_cast<qreal>(layout->lineCount() * pitch_);
    if (!block.next().isValid()) height += document()->documentMargin();
    rect.setHeight(height);
    return rect;
  }

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override {
    UpdatePitch();  // a new default font lays the whole document out again through here
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
  }

 private:
  void UpdatePitch() { pitch_ = std::max(1, QFontInfo(document()->defaultFont()).pixelSize()); }

  int pitch_ = 1;
};

}  // namespace

ReportMemo::ReportMemo(QWidget* parent) : QPlainTextEdit(parent) {
  auto* document = new QTextDocument(this);
  document->setDocumentLayout(new PitchedLayout(document));
  setDocument(document);
}

void ReportMemo::ClearForRun() {
  // Turning the history off empties it; what the run writes goes in with it off.
  document()->setUndoRedoEnabled(false);
  clear();
  document()->setUndoRedoEnabled(true);
}

void ReportMemo::AppendRunLines(const QStringList& lines) {
  document()->setUndoRedoEnabled(false);
  appendPlainText(lines.join('\n'));
  document()->setUndoRedoEnabled(true);
}

int ReportMemo::LinePitch() const {
  return static_cast<const PitchedLayout*>(document()->documentLayout())->Pitch();
}

}  // namespace korvanel
