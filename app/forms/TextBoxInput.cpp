/*
 * Filters number boxes while text is entered and passes box texts to the checks that work on plain
 * strings. An attached filter runs on every textChanged and takes out a character that does not
 * fit; the removal raises textChanged again, so nested runs clear the rest until one finds nothing
 * to remove.
 */
#include "forms/TextBoxInput.h"

#include <QLineEdit>

#include "core/CheckCommon.h"

namespace {

// i counts from 1: for "12a4" and i = 3, left(2) and mid(3) give "124".
void RemoveAt(QLineEdit* box, int i) {
  const QString t = box->text();
  box->setText(t.left(i - 1) + t.mid(i));  // raises textChanged: the nested run
  // The nested run may have shortened the text further, so its size is read afresh.
  box->setCursorPosition(static_cast<int>(box->text().size()));
  box->setFocus();
}

}  // namespace

std::int32_t CheckTextLength(const QLineEdit* box, std::int32_t maxLength, std::int32_t minLength) {
  return CheckTextLength(box->text().toStdString(), maxLength, minLength);
}

std::int32_t CheckTextValue(const QLineEdit* box, std::int32_t maxValue, std::int32_t minValue) {
  return CheckTextValue(box->text().toStdString(), maxValue, minValue);
}

std::int32_t CheckText(const QLineEdit* box, std::int32_t mode, std::int32_t maxLength, std::int32_t minLength,
                       std::optional<std::int32_t> maxValue, std::optional<std::int32_t> minValue) {
  return CheckText(box->text().toStdString(), mode, maxLength, minLength, maxValue, minValue);
}

Flag FilterIntegerInput(QLineEdit* box, Flag minusAllowed) {
  const int n = static_cast<int>(box->text().size());
  for (int i = 1; i <= n; ++i) {
    if (i == 1) {
      const QString t = box->text();
      // "007" loses one zero here and the next in the nested run, leaving "7"; a lone "0" stays.
      if (t.size() != 1 && CharAt(t, 1) == QLatin1Char('0')) RemoveAt(box, 1);
    }
    const QChar c = CharAt(box->text(), i);
    if ((c == QLatin1Char('.') || c == QLatin1Char('-')) && (!minusAllowed || i != 1)) {
      RemoveAt(box, i);
      return kTrue;
    }
    // Also catches a leading point when a minus is allowed, which the test above lets through. n
    // was read before zeros were removed, so i can pass the end; hence the null check.
    if (!c.isNull() && (OutsideNumberSet(c) || c == QLatin1Char('.'))) {
      RemoveAt(box, i);
      return kTrue;
    }
  }
  return kFalse;
}

Flag FilterDecimalInput(QLineEdit* box, Flag minusAllowed) {
  bool pointSeen = false;
  const int n = static_cast<int>(box->text().size());
  for (int i = 1; i <= n; ++i) {
    const QString t = box->text();
    // "05" becomes "5", while "0" and "0.5" stay.
    if (i == 1 && t.size() > 1 && CharAt(t, 1) == QLatin1Char('0') && CharAt(t, 2) != QLatin1Char('.')) {
      RemoveAt(box, 1);
      return kTrue;
    }
    const QChar c = CharAt(t, i);
    if (c == QLatin1Char('.') && i == 1) {
      RemoveAt(box, i);
      return kTrue;
    }
    if (c == QLatin1Char('-') && (!minusAllowed || i != 1)) {
      RemoveAt(box, i);
      return kTrue;
    }
    if (c == QLatin1Char('.')) {
      // In "1.2.3" the second point, at i = 4, goes and "1.23" remains.
      if (pointSeen) {
        RemoveAt(box, i);
        return kTrue;
      }
      pointSeen = true;
    }
    if (!c.isNull() && OutsideNumberSet(c)) {
      RemoveAt(box, i);
      return kTrue;
    }
  }
  return kFalse;
}

// With the box as context object the connection ends when the box is destroyed, so the captured
// pointer is not used after that.
void AttachIntegerFilter(QLineEdit* box, Flag minusAllowed) {
  QObject::connect(box, &QLineEdit::textChanged, box, [box, minusAllowed] { FilterIntegerInput(box, minusAllowed); });
}

void AttachDecimalFilter(QLineEdit* box, Flag minusAllowed) {
  QObject::connect(box, &QLineEdit::textChanged, box, [box, minusAllowed] { FilterDecimalInput(box, minusAllowed); });
}

Flag IsNumberTextBox(const QLineEdit* box, Flag minusAllowed) {
  return IsNumberBoxText(box->text().toStdString(), minusAllowed);
}
