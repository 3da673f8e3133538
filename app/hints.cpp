// Hint parts and the pointer-following hint watcher.
#include "app/hints.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace korvanel {

namespace {

// Each widget carries its whole hint in a dynamic property, which is split on reading. An
// application-wide event filter looks up the hint under the pointer and signals its long part when
// that changes.
constexpr char kHintProperty[] = "korvanelHint";

}  // namespace

QString ShortHint(const QString& hint) { return hint.section('|', 0, 0); }

QString LongHint(const QString& hint) {
  // Only the first bar splits: "a|b|c" gives "b|c" here and "a" in ShortHint.
  const qsizetype bar = hint.indexOf('|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget* control, const QString& hint, bool showTooltip) {
  control->setProperty(kHintProperty, hint);
  control->setToolTip(showTooltip ? ShortHint(hint) : QString());
}

QString HintOf(const QWidget* control) { return control->property(kHintProperty).toString(); }

HintWatcher::HintWatcher(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool HintWatcher::eventFilter(QObject* watched, QEvent* event) {
  // The control under the pointer changes only where the pointer enters or leaves one.
  if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) Update();
  // The base filter returns false, so the event still reaches its target.
  return QObject::eventFilter(watched, event);
}

void HintWatcher::Update() {
  QString hint;
  // Stopping at a window keeps a dialog from showing its parent window's hint.
  for (const QWidget* control = QApplication::widgetAt(QCursor::pos()); control != nullptr;
       control = control->isWindow() ? nullptr : control->parentWidget()) {
    hint = HintOf(control);
    if (!hint.isEmpty()) break;
  }
  hint = LongHint(hint);
  // Leaving all hinted controls emits one empty hint.
  if (hint == currentHint_) return;
  currentHint_ = hint;
  emit HintChanged(currentHint_);
}

}  // namespace korvanel
