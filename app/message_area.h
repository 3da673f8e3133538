// MessageArea: where a condition dialog shows the core's refusals, in red, four lines high and
// scrolling beyond them, so that the dialog is laid out once whatever it says.
#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QString>

namespace korvanel {

struct MessageArea {
  QLabel* messages;   ///< objectName NAME + "Messages"
  QScrollArea* area;  ///< objectName NAME + "MessageArea"; the one to lay out
};

/// The message area of a dialog, its objects named from `name` ("Load", "Backfill").
MessageArea MakeMessageArea(QWidget* parent, const QString& name);

}  // namespace korvanel
