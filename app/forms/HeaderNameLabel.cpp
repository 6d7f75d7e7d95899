/*
 * Right-aligns a label, makes its font bold and 16 pixels high, and paints its text white through
 * the palette.
 */
#include "forms/HeaderNameLabel.h"

#include <QLabel>

void SetHeaderNameLook(QLabel* label) {
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont font = label->font();
  font.setPixelSize(16);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
}
