// The red message label of a condition dialog in its scroll area of four lines.
#include "app/message_area.h"

#include <QColor>
#include <QPalette>

namespace korvanel {

namespace {

const QColor kMessageColour(0xc8, 0x00, 0x00);
constexpr int kMessageLines = 4;

}  // namespace

MessageArea MakeMessageArea(QWidget* parent, const QString& name) {
  auto* messages = new QLabel;
  messages->setObjectName(name + "Messages");
  messages->setWordWrap(true);
  messages->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = messages->palette();
  palette.setColor(QPalette::WindowText, kMessageColour);
  messages->setPalette(palette);
  auto* area = new QScrollArea(parent);
  area->setObjectName(name + "MessageArea");
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  area->setFixedHeight(kMessageLines * messages->fontMetrics().lineSpacing() +
                       2 * messages->margin());
  area->setWidget(messages);
  return {messages, area};
}

}  // namespace korvanel
