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

// A text cut or padded with blanks to `width` characters (UTF-8 aware).
std::string FitToWidth(std::string_view text, int width);
// Leading and trailing blanks removed.
std::string TrimBlanks(std::string_view text);
// The same, as a view into `text`.
std::string_view BlanksTrimmed(std::string_view text);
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

struct DayRecord {
  FixedText RECEIVE_ID{10}, SEQ_NUM{3}, START_PAGE{3}, PAGE{3}, USER_ID{10}, MEASUREMENT_DAY{8},
      RAW_MEASUREMENT_DAY{8}, WEEK_DAY{1}, GENDAR{1}, AGE{3}, HEIGHT_CM{3}, HEIGHT_FEET{1}, HEIGHT_INCH{2},
      WEIGHT_KG{5}, WEIGHT_PAUND{3}, TARGET_CAL{4}, ENERGY_EXPENDITURE{5}, ACTIVITY{5}, STEP_COUNT{5},
      ACTIVITY_LEVEL_0{5}, ACTIVITY_LEVEL_1{5}, ACTIVITY_LEVEL_2{5}, ACTIVITY_LEVEL_3{5}, ACTIVITY_LEVEL_4{5},
      ACTIVITY_LEVEL_5{5}, ACTIVITY_LEVEL_6{5}, ACTIVITY_LEVEL_7{5}, ACTIVITY_LEVEL_8{5}, ACTIVITY_LEVEL_9{5},
      ACTIVITY_LEVEL_SMALL{5}, EVENT_1{4}, EVENT_2{4}, EVENT_3{4}, EVENT_4{4}, EVENT_5{4}, EVENT_6{4}, EVENT_7{4},
      EVENT_8{4}, EVENT_9{4}, EVENT_10{4}, LOWER_BOUND{1}, UPPER_BOUND{1}, TARGET_TIME{5}, PACE_CM{5},
      PACE_FEET{5}, PACE_INCH{5}, TARGET_STEP{5}, DISPLAY_MODE{1}, MEASUREMENT_MODE{1}, ACCUMULATION_TIME{5},
      DISTANCE_KM{5}, DISTANCE_MILE{5}, SELECT_TARGET{1}, SELECT_UNIT{1}, DAXOMER{1}, MEMORY_LOCK{1},
      EXERCISE{10};
  template <class R, class F>
  static void Visit(R& r, F&& f) {
    f("RECEIVE_ID", r.RECEIVE_ID);
    f("SEQ_NUM", r.SEQ_NUM);
    f("START_PAGE", r.START_PAGE);
    f("PAGE", r.PAGE);
    f("USER_ID", r.USER_ID);
    f("MEASUREMENT_DAY", r.MEASUREMENT_DAY);
    f("RAW_MEASUREMENT_DAY", r.RAW_MEASUREMENT_DAY);
    f("WEEK_DAY", r.WEEK_DAY);
    f("GENDAR", r.GENDAR);
    f("AGE", r.AGE);
    f("HEIGHT_CM", r.HEIGHT_CM);
    f("HEIGHT_FEET", r.HEIGHT_FEET);
    f("HEIGHT_INCH", r.HEIGHT_INCH);
    f("WEIGHT_KG", r.WEIGHT_KG);
    f("WEIGHT_PAUND", r.WEIGHT_PAUND);
    f("TARGET_CAL", r.TARGET_CAL);
    f("ENERGY_EXPENDITURE", r.ENERGY_EXPENDITURE);
    f("ACTIVITY", r.ACTIVITY);
    f("STEP_COUNT", r.STEP_COUNT);
    f("ACTIVITY_LEVEL_0", r.ACTIVITY_LEVEL_0);
    f("ACTIVITY_LEVEL_1", r.ACTIVITY_LEVEL_1);
    f("ACTIVITY_LEVEL_2", r.ACTIVITY_LEVEL_2);
    f("ACTIVITY_LEVEL_3", r.ACTIVITY_LEVEL_3);
    f("ACTIVITY_LEVEL_4", r.ACTIVITY_LEVEL_4);
    f("ACTIVITY_LEVEL_5", r.ACTIVITY_LEVEL_5);
    f("ACTIVITY_LEVEL_6", r.ACTIVITY_LEVEL_6);
    f("ACTIVITY_LEVEL_7", r.ACTIVITY_LEVEL_7);
    f("ACTIVITY_LEVEL_8", r.ACTIVITY_LEVEL_8);
    f("ACTIVITY_LEVEL_9", r.ACTIVITY_LEVEL_9);
    f("ACTIVITY_LEVEL_SMALL", r.ACTIVITY_LEVEL_SMALL);
    f("EVENT_1", r.EVENT_1);
    f("EVENT_2", r.EVENT_2);
    f("EVENT_3", r.EVENT_3);
    f("EVENT_4", r.EVENT_4);
    f("EVENT_5", r.EVENT_5);
    f("EVENT_6", r.EVENT_6);
    f("EVENT_7", r.EVENT_7);
    f("EVENT_8", r.EVENT_8);
    f("EVENT_9", r.EVENT_9);
    f("EVENT_10", r.EVENT_10);
    f("LOWER_BOUND", r.LOWER_BOUND);
    f("UPPER_BOUND", r.UPPER_BOUND);
    f("TARGET_TIME", r.TARGET_TIME);
    f("PACE_CM", r.PACE_CM);
    f("PACE_FEET", r.PACE_FEET);
    f("PACE_INCH", r.PACE_INCH);
    f("TARGET_STEP", r.TARGET_STEP);
    f("DISPLAY_MODE", r.DISPLAY_MODE);
    f("MEASUREMENT_MODE", r.MEASUREMENT_MODE);
    f("ACCUMULATION_TIME", r.ACCUMULATION_TIME);
    f("DISTANCE_KM", r.DISTANCE_KM);
    f("DISTANCE_MILE", r.DISTANCE_MILE);
    f("SELECT_TARGET", r.SELECT_TARGET);
    f("SELECT_UNIT", r.SELECT_UNIT);
    f("DAXOMER", r.DAXOMER);
    f("MEMORY_LOCK", r.MEMORY_LOCK);
    f("EXERCISE", r.EXERCISE);
  }
};

struct TimeBlockRecord {
  FixedText RECEIVE_ID{10}, SEQ_NUM{3}, ACT_LEVEL_BLOCK{2880}, MEASUREMENT_MODE{1};
  template <class R, class F>
  static void Visit(R& r, F&& f) {
    f("RECEIVE_ID", r.RECEIVE_ID);
    f("SEQ_NUM", r.SEQ_NUM);
    f("ACT_LEVEL_BLOCK", r.ACT_LEVEL_BLOCK);
    f("MEASUREMENT_MODE", r.MEASUREMENT_MODE);
  }
};

// The model code of a stored day: a KR code ("0") whose stride text is
// anything but exactly "0" reads back as "2"; other codes unchanged.
std::string ResolveUnitFlag(const std::string& deviceCode, const std::string& strideText);
