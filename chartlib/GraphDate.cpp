/*
 * Turns stored yyyymmdd dates into chart labels and number texts into fixed decimals. FormatDateEx
 * only looks up the format and hands it to FormatDate, which cuts the date by column, checks it
 * with QDate and expands the percent codes one by one. Only day and month names depend on the
 * locale.
 */
#include "GraphDate.h"

#include <QDate>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "profile/ProfileFile.h"

namespace {

QLocale ChartLocale(const std::string& name) {
  if (name.empty()) return QLocale::c();
  // "ja_JP.UTF-8" -> "ja_JP": the names come from Qt's own tables, so the
  // labels do not depend on which system locales are installed.
  std::string base = name.substr(0, name.find_first_of(".@"));
  return QLocale(QString::fromStdString(base));
}

std::string Two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

}  // namespace

std::string FormatDate(const std::string& date, const std::string& format, const std::string& locale) {
  // Keeps the cuts below inside the text, as substr throws when its start lies past the end.
  // Characters after the eighth are ignored.
  if (date.size() <= 7) return date;
  const int y = std::atoi(date.substr(0, 4).c_str());
  const int m = std::atoi(date.substr(4, 2).c_str());
  const int d = std::atoi(date.substr(6, 2).c_str());
  const QDate qd(y, m, d);
  if (!qd.isValid()) return date;  // an impossible date is shown as stored
  const QLocale loc = ChartLocale(locale);
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A percent sign at the very end has no code after it and is written as it stands.
    if (format[i] != '%' || i + 1 >= format.size()) {
      out += format[i];
      continue;
    }
    const char c = format[++i];
    switch (c) {
      case 'Y': out += std::to_string(y); break;
      case 'y': out += Two(y % 100); break;
      case 'm': out += Two(m); break;
      case 'd': out += Two(d); break;
      case 'e': out += (d < 10 ? " " : "") + std::to_string(d); break;
      case 'j': {
        char b[8];
        std::snprintf(b, sizeof b, "%03d", qd.dayOfYear());
        out += b;
        break;
      }
      case 'a': out += loc.dayName(qd.dayOfWeek(), QLocale::ShortFormat).toStdString(); break;
      case 'A': out += loc.dayName(qd.dayOfWeek(), QLocale::LongFormat).toStdString(); break;
      case 'b':
      case 'h': out += loc.monthName(m, QLocale::ShortFormat).toStdString(); break;
      case 'B': out += loc.monthName(m, QLocale::LongFormat).toStdString(); break;
      case 'u': out += std::to_string(qd.dayOfWeek()); break;
      // Qt counts Monday as 1 and Sunday as 7, so the remainder turns Sunday into 0 and leaves the
      // other days alone.
      case 'w': out += std::to_string(qd.dayOfWeek() % 7); break;
      case 'H':
      case 'M':
      case 'S': out += "00"; break;
      case '%': out += '%'; break;
      // An unknown code stays visible: "%Q" comes out as "%Q".
      default:
        out += '%';
        out += c;
    }
  }
  return out;
}

std::string FormatDateEx(const std::string& date, const std::string& formatKey, const std::string& locale) {
  const std::string format =
      platform::ProfileGetString(kChartConfigPath, "SYSTEM", formatKey, "%m/%d/%Y", 100);
  return FormatDate(date, format, locale);
}

std::string getDecimalNumber(const std::string& number, int decimals) {
  const double v = std::strtod(number.c_str(), nullptr);
  char buf[64];
  // With decimals printf rounds, without them the cast cuts: 2.79 gives 2.8 for one decimal but 2
  // for none.
  if (decimals > 0) {
    const std::string fmt = "%-." + std::to_string(decimals) + "f";
    std::snprintf(buf, sizeof buf, fmt.c_str(), v);
  } else {
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
  }
  return buf;
}
