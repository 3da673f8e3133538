// Hints: a control's two-part hint, its tooltip, and the watcher that follows the pointer.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace korvanel {

/// The part shown as a tooltip: the text before the first "|", or the whole hint.
QString ShortHint(const QString& hint);
/// The part shown on the status line: the text after the first "|", or the whole hint.
QString LongHint(const QString& hint);

/// Gives a control its hint; with `showTooltip` its short part is also its tooltip.
void SetHint(QWidget* control, const QString& hint, bool showTooltip);
/// The hint given to a control, empty when it has none.
QString HintOf(const QWidget* control);

/// Follows the pointer across the application's controls and keeps the current
/// hint: the long part of the hint of the control under the pointer, or of the
/// nearest enclosing control up to its window that has one.
class HintWatcher : public QObject {
  Q_OBJECT

 public:
  /// Watches every widget of the application from now on.
  explicit HintWatcher(QObject* parent);

 signals:
  /// The current hint has become `hint`.
  void HintChanged(const QString& hint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Update();

  QString currentHint_;
};

}  // namespace korvanel
