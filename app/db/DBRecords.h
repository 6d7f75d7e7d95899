#pragma once
// Fixed-length records of the database layer: one per table, fields in
// column order, each a text of its column's width (in characters, not bytes).
// Assigning a text fits it to the width: a longer one is cut after the
// width, a shorter one padded with blanks on the right. Writers store the
// full-width text; readers hand out Trimmed() texts.
//
// Every record has Visit(record, f), which calls f("COLUMN", field) for each
// field in column order; DBRecordIO.h reads and writes whole records with it.
#include <string>
#include <string_view>

#include "core/TextTrim.h"
#include "db/DayColumns.h"

// The first `width` characters of a text (UTF-8 aware).
std::string_view CutToWidth(std::string_view text, int width);
// A text cut or padded with blanks to `width` characters (UTF-8 aware).
std::string FitToWidth(std::string_view text, int width);
// Count of characters (not bytes) of a UTF-8 text.
int CharCount(std::string_view text);

class FixedText {
 public:
  explicit FixedText(int width) : width_(width), text_(static_cast<std::size_t>(width), ' ') {}
  FixedText(const FixedText&) = default;
  FixedText& operator=(const FixedText& other) {
    text_ = FitToWidth(other.text_, width_);
    return *this;
  }
  FixedText& operator=(std::string_view text) {
    text_ = FitToWidth(text, width_);
    return *this;
  }
  FixedText& operator=(const std::string& text) { return *this = std::string_view(text); }
  FixedText& operator=(const char* text) { return *this = std::string_view(text); }

  // The full-width text, trailing blanks included.
  const std::string& Str() const { return text_; }
  std::string Trimmed() const { return TrimBlanks(text_); }
  int Width() const { return width_; }
  bool operator==(const FixedText& other) const { return text_ == other.text_; }

 private:
  int width_;
  std::string text_;
};

struct GroupRecord {
  FixedText GROUP_ID{10}, GROUP_NAME{50}, COMMENT{50}, ICONINDEX{1};
  template <class R, class F>
  static void Visit(R& r, F&& f) {
    f("GROUP_ID", r.GROUP_ID);
    f("GROUP_NAME", r.GROUP_NAME);
    f("COMMENT", r.COMMENT);
    f("ICONINDEX", r.ICONINDEX);
  }
};

struct UserRecord {
  FixedText USER_ID{10}, GROUP_ID{10}, LOGIN_ID{10}, PASSWORD{10}, FIRST_NAME{20}, MIDDLE_NAME{20},
      LAST_NAME{20}, NICK_NAME{20}, COMMENT{50}, ICONINDEX{1}, GENDAR{1}, AGE{3}, HEIGHT_CM{3}, HEIGHT_FEET{1},
      HEIGHT_INCH{2}, WEIGHT_KG{5}, WEIGHT_PAUND{3}, TARGET_CAL{4}, LAST_RECEIVE_ID{10}, LAST_PAGE{3},
      TARGET_STEP{5}, TARGET_ACTMIN{4}, TARGET_INTAKE{4}, MODERATE_LOW{1}, MODERATE_HIGH{1}, GRAPH_TARGET{1},
      PREF_ID{8}, CPU_NO{6}, CPU_STARTDATE{8}, EXTRA1{4}, EXTRA2{1}, EXTRA3{1};
  template <class R, class F>
  static void Visit(R& r, F&& f) {
    f("USER_ID", r.USER_ID);
    f("GROUP_ID", r.GROUP_ID);
    f("LOGIN_ID", r.LOGIN_ID);
    f("PASSWORD", r.PASSWORD);
    f("FIRST_NAME", r.FIRST_NAME);
    f("MIDDLE_NAME", r.MIDDLE_NAME);
    f("LAST_NAME", r.LAST_NAME);
    f("NICK_NAME", r.NICK_NAME);
    f("COMMENT", r.COMMENT);
    f("ICONINDEX", r.ICONINDEX);
    f("GENDAR", r.GENDAR);
    f("AGE", r.AGE);
    f("HEIGHT_CM", r.HEIGHT_CM);
    f("HEIGHT_FEET", r.HEIGHT_FEET);
    f("HEIGHT_INCH", r.HEIGHT_INCH);
    f("WEIGHT_KG", r.WEIGHT_KG);
    f("WEIGHT_PAUND", r.WEIGHT_PAUND);
    f("TARGET_CAL", r.TARGET_CAL);
    f("LAST_RECEIVE_ID", r.LAST_RECEIVE_ID);
    f("LAST_PAGE", r.LAST_PAGE);
    f("TARGET_STEP", r.TARGET_STEP);
    f("TARGET_ACTMIN", r.TARGET_ACTMIN);
    f("TARGET_INTAKE", r.TARGET_INTAKE);
    f("MODERATE_LOW", r.MODERATE_LOW);
    f("MODERATE_HIGH", r.MODERATE_HIGH);
    f("GRAPH_TARGET", r.GRAPH_TARGET);
    f("PREF_ID", r.PREF_ID);
    f("CPU_NO", r.CPU_NO);
    f("CPU_STARTDATE", r.CPU_STARTDATE);
    f("EXTRA1", r.EXTRA1);
    f("EXTRA2", r.EXTRA2);
    f("EXTRA3", r.EXTRA3);
  }
};

struct GeneralDataRecord {
  FixedText USER_ID{50}, YEAR{50}, MONTH{50}, DAY{50}, ITEM{50}, SUB_ITEM{50}, VALUE{50};
  template <class R, class F>
  static void Visit(R& r, F&& f) {
    f("USER_ID", r.USER_ID);
    f("YEAR", r.YEAR);
    f("MONTH", r.MONTH);
    f("DAY", r.DAY);
    f("ITEM", r.ITEM);
    f("SUB_ITEM", r.SUB_ITEM);
    f("VALUE", r.VALUE);
  }
};

struct IdRecord {
  FixedText KEY{2}, CRNTNO{9};
  template <class R, class F>
  static void Visit(R& r, F&& f) {
    f("KEY", r.KEY);
    f("CRNTNO", r.CRNTNO);
  }
};

struct ReceiveHistoryRecord {
  FixedText RECEIVE_ID{10}, VERSION_NO{3}, ID_NO{5}, CPU_NO{6}, RECEIVE_DATE{20}, RAWFILENAME{128}, START_PAGE{3},
      END_PAGE{3}, CURRENT_PAGE{3};
  template <class R, class F>
  static void Visit(R& r, F&& f) {
    f("RECEIVE_ID", r.RECEIVE_ID);
    f("VERSION_NO", r.VERSION_NO);
    f("ID_NO", r.ID_NO);
    f("CPU_NO", r.CPU_NO);
    f("RECEIVE_DATE", r.RECEIVE_DATE);
    f("RAWFILENAME", r.RAWFILENAME);
    f("START_PAGE", r.START_PAGE);
    f("END_PAGE", r.END_PAGE);
    f("CURRENT_PAGE", r.CURRENT_PAGE);
  }
};

// A DAY_MEASUREMENT row and a TIME_MEASUREMENT_BLOCK row: fields and
// widths from the column table (DayColumns.h).
#define VT_RECORD_FIELD(name, width) FixedText name{width};
#define VT_RECORD_VISIT(name, width) f(daycol::name, r.name);
#define VT_RECORD_NO_FIELD(name)

struct DayRecord {
  VT_DAY_MEASUREMENT_COLUMNS(VT_RECORD_FIELD, VT_RECORD_NO_FIELD)
  template <class R, class F>
  static void Visit(R& r, F&& f) {
    VT_DAY_MEASUREMENT_COLUMNS(VT_RECORD_VISIT, VT_RECORD_NO_FIELD)
  }
};

struct TimeBlockRecord {
  VT_TIME_MEASUREMENT_BLOCK_COLUMNS(VT_RECORD_FIELD, VT_RECORD_NO_FIELD)
  template <class R, class F>
  static void Visit(R& r, F&& f) {
    VT_TIME_MEASUREMENT_BLOCK_COLUMNS(VT_RECORD_VISIT, VT_RECORD_NO_FIELD)
  }
};

#undef VT_RECORD_FIELD
#undef VT_RECORD_VISIT
#undef VT_RECORD_NO_FIELD

// The model code of a stored day: a KR code ("0") whose stride text is
// anything but exactly "0" reads back as "2"; other codes unchanged.
std::string ResolveUnitFlag(const std::string& deviceCode, const std::string& strideText);
