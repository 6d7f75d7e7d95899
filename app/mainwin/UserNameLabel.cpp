/*
 * Joins the parts of a user's name by language and cuts it from the end until the caller's measure
 * says it fits. For Japanese, room for the honorific is set aside first and the honorific added
 * last.
 */
#include "mainwin/UserNameLabel.h"

#include <QString>

#include "mainwin/MainWindowLayout.h"

namespace {

std::string NameOf(const UserInfo& user, bool japanese) {
  if (japanese) return user.FIRST_NAME;
  // A missing middle name would otherwise leave two blanks in a row.
  if (user.MIDDLE_NAME.empty()) return user.FIRST_NAME + " " + user.LAST_NAME;
  return user.FIRST_NAME + " " + user.MIDDLE_NAME + " " + user.LAST_NAME;
}

bool BlankOnly(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

std::string FitUserNameLabel(const UserInfo& user, const std::string& language, const std::string& honorific,
                             float labelWidth, const TextWidth& measure) {
  const bool japanese = language == "0";
  // No user: nothing, not the blank that joins the parts of a name.
  if (user.FIRST_NAME.empty() && user.MIDDLE_NAME.empty() && user.LAST_NAME.empty()) return "";
  // Characters, not bytes: a Japanese name loses whole characters.
  QString name = QString::fromStdString(NameOf(user, japanese));
  const float available =
      RoundHalfEven(japanese ? labelWidth - measure(" " + honorific) : labelWidth);
  const qsizetype tries = name.size();
  // An honorific wider than the label makes the available width negative, which even an empty name
  // exceeds; counting tries by the starting length still ends the loop.
  for (qsizetype i = 0; i < tries; ++i) {
    if (measure(name.toStdString()) <= available) break;
    name.chop(1);
    if (!name.isEmpty() && name.back().isLowSurrogate()) name.chop(1);
  }
  if (measure(name.toStdString()) > available) name.clear();
  std::string text = name.toStdString();
  if (japanese && !BlankOnly(name)) text += " " + honorific;
  return text;
}
