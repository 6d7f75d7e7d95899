/*
 * Checks how the common look, the colours, the pictures and the captions get from the INI files to
 * Qt widgets. Each test writes its settings into the fixture's tree first, then calls the helper,
 * and reads the result from the widget or from the trace log. For the common look the order
 * matters: LoadCommonFormat reads the settings, and SetFormFormat then applies what was loaded to
 * a form and its children. Failing input is checked as closely as good input, mostly through the
 * trace line it leaves.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "testsupport/core/WindowHelpersFixture.h"
#include "forms/FormLook.h"

namespace {

// The loaded look outlives a single test, so it is reset before the base fixture takes down its
// own state.
class FormLookTest : public WindowHelpersTest {
 protected:
  void TearDown() override {
    ResetCommonFormatForTests();
    WindowHelpersTest::TearDown();
  }
  // A picture file of the given size under the tree, named the way the
  // resource INI names files (relative to app/, backslashes).
  std::string Picture(const std::string& name, int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::red);
    p.save(QString::fromStdString((tree.Root() / "conf" / name).string()), "PNG");
    return "..\\conf\\" + name;
  }
};

}  // namespace

// The font, charset and back colour are the shipped values; just the two date formats are set
// here. The screen format is taken as written, backslashes included.
TEST_F(FormLookTest, ShippedCommonLookAndDateFormatsFromConfig) {
  SetConfig("SYSTEM", "LOCALE_SHORTDATE", "dd.MM.yyyy");
  SetConfig("SYSTEM", "DATESCREEN_YMD", "dd\\.MM\\.yyyy");
  LoadCommonFormat();
  EXPECT_EQ(GetCommonFontName(), "Noto Sans CJK JP");
  EXPECT_EQ(GetCommonCharset(), 128);
  EXPECT_EQ(GetCommonPickerDateFormat(), "dd.MM.yyyy");
  EXPECT_EQ(GetDateScreenFormat(), "dd\\.MM\\.yyyy");
  EXPECT_EQ(GetCommonFormBackColor(), 0xFFFFFF);
}

TEST_F(FormLookTest, BlankLocaleFormatFallsBackToDateFormatWithEscapedSeparators) {
  // Three quoted spaces count as blank, so DATE_FORMAT supplies the picker's format. The screen
  // format is the same pattern with a backslash before each dot.
  SetConfig("SYSTEM", "LOCALE_SHORTDATE", "\"   \"");
  SetResource("VB_COMMON", "DATE_FORMAT", "yyyy.MM.dd");
  LoadCommonFormat();
  EXPECT_EQ(GetCommonPickerDateFormat(), "yyyy.MM.dd");
  EXPECT_EQ(GetDateScreenFormat(), "yyyy\\.MM\\.dd");
}

TEST_F(FormLookTest, ControlsGetTheLookOfTheirKind) {
  SetConfig("SYSTEM", "LOCALE_SHORTDATE", "dd/MM/yyyy");
  SetResource("VB_COMMON", "FONT", "Noto Serif CJK JP");
  SetResource("VB_COMMON", "FORM_BKCOLOR_R", "10");
  SetResource("VB_COMMON", "FORM_BKCOLOR_G", "20");
  SetResource("VB_COMMON", "FORM_BKCOLOR_B", "30");
  LoadCommonFormat();

  QWidget form;
  // The timer and the layout are children of the form without being widgets. They are here to show
  // that the walk over the children passes them by without tracing an unknown control.
  auto* timer = new QTimer(&form);
  timer->setObjectName("timerPolling");
  auto* image = new QLabel(&form);
  image->setObjectName("imgUserIcon");
  // This property makes a plain QLabel count as a picture, which keeps its designed font.
  image->setProperty("controlKind", "Image");
  auto* picker = new QDateEdit(&form);
  picker->setObjectName("dtDateStart");
  auto* option = new QCheckBox(&form);
  option->setObjectName("chkMonochrome");
  auto* button = new QPushButton(&form);
  button->setObjectName("btnOK");
  auto* layout = new QVBoxLayout(&form);
  layout->setObjectName("verticalLayout");
  // Taken before the look is applied, so that it can prove later which controls were left alone.
  const QString designedFamily = image->font().family();

  SetFormFormat(&form);
  const QColor back(10, 20, 30);
  EXPECT_EQ(form.palette().color(QPalette::Window), back);
  EXPECT_EQ(picker->font().family(), "Noto Serif CJK JP");
  EXPECT_EQ(picker->displayFormat(), "dd/MM/yyyy");
  EXPECT_EQ(option->font().family(), "Noto Serif CJK JP");
  EXPECT_EQ(option->palette().color(QPalette::Window), back);
  // The colour it fills its background with, not only the window's.
  EXPECT_EQ(option->palette().color(option->backgroundRole()), back);
  EXPECT_EQ(button->font().family(), "Noto Serif CJK JP");
  EXPECT_NE(button->palette().color(button->backgroundRole()), back) << "a button keeps its own face";
  EXPECT_EQ(image->font().family(), designedFamily);
  EXPECT_EQ(Log().find("No Difine Control"), std::string::npos);

  // A control of a kind the look does not know is traced and left alone.
  auto* custom = new QWidget(&form);
  custom->setObjectName("ctlCustom");
  SetFormFormat(&form);
  EXPECT_TRUE(Traced("0", "SetControlFormat", "No Difine Control:QWidget"));
  EXPECT_EQ(custom->font().family(), designedFamily);
}

// The colour holds red in the lowest byte: 10, 20, 30 gives 10 + 5120 + 1966080 = 1971210. Black
// can mean missing keys or a spoiled part, and the trace line tells the two apart. In the table a
// null part means that its key is not written at all.
TEST_F(FormLookTest, BackColorFromThreeKeys) {
  struct Case {
    const char* r;
    const char* g;
    const char* b;
    std::int32_t colour;
    bool traced;
  } cases[] = {
      {"10", "20", "30", 10 + 256 * 20 + 65536 * 30, false},
      {"300", "0", "0", 255, false},            // a part above 255 counts as 255
      {nullptr, nullptr, nullptr, 0, false},    // all three missing: black, untraced
      {"-1", "0", "0", 0, true},                // a negative part spoils the colour
      {"0", "40000", "0", 0, true},             // so does one beyond 16 bits
  };
  int n = 0;
  for (const auto& c : cases) {
    // A fresh key for each case keeps an earlier case's values and trace lines from satisfying a
    // later check.
    const std::string key = "COLOR" + std::to_string(n++);
    SCOPED_TRACE(key);
    if (c.r) SetResource("FRMTEST", key + "_R", c.r);
    if (c.g) SetResource("FRMTEST", key + "_G", c.g);
    if (c.b) SetResource("FRMTEST", key + "_B", c.b);
    EXPECT_EQ(GetIniBackColor("FRMTEST", key), c.colour);
    EXPECT_EQ(Traced("1", "GetIniBackColor", "color not found: FRMTEST," + key), c.traced);
  }
}

TEST_F(FormLookTest, PicturesLoadOrKeepTheDesignedOne) {
  QLabel label;
  QPixmap designed(5, 5);
  designed.fill(Qt::blue);
  label.setPixmap(designed);
  QPushButton button;

  SetResource("FRMTEST", "IMG_OK", Picture("ok.png", 12, 7));
  SetIniPicture(&label, "FRMTEST", "IMG_OK");
  EXPECT_EQ(label.pixmap().size(), QSize(12, 7));
  // A button takes the picture as its icon, while a label takes it as its pixmap.
  SetIniPicture(&button, "FRMTEST", "IMG_OK");
  EXPECT_FALSE(button.icon().isNull());

  // Back to the 5x5 picture, so that a kept picture can be told from the 12x7 one loaded above. A
  // key naming an absent file and a key that does not exist are handled alike: the picture stays
  // and the same message is traced.
  label.setPixmap(designed);
  SetResource("FRMTEST", "IMG_GONE", "..\\conf\\gone.png");
  SetIniPicture(&label, "FRMTEST", "IMG_GONE");
  SetIniPicture(&label, "FRMTEST", "IMG_NOKEY");
  EXPECT_EQ(label.pixmap().size(), QSize(5, 5));
  EXPECT_TRUE(Traced("1", "SetIniPicture", "image file not found: FRMTEST,IMG_GONE"));
  EXPECT_TRUE(Traced("1", "SetIniPicture", "image file not found: FRMTEST,IMG_NOKEY"));

  // This file exists but cannot be decoded, so the failure comes later than the existence check.
  // The picture still stays, and the trace is found by its function column, where the name is
  // padded to 20 characters.
  tree.Write("conf/broken.png", "not a picture");
  SetResource("FRMTEST", "IMG_BROKEN", "..\\conf\\broken.png");
  SetIniPicture(&label, "FRMTEST", "IMG_BROKEN");
  EXPECT_EQ(label.pixmap().size(), QSize(5, 5));
  EXPECT_NE(Log().find("|SetIniPicture       |SetIniPicture "), std::string::npos);

  EXPECT_EQ(IsPictureFileExist(Picture("a.png", 2, 2)), kTrue);
  EXPECT_EQ(IsPictureFileExist(""), kFalse);
  // The empty name is traced too, with nothing after the colon.
  EXPECT_TRUE(Traced("1", "IsPictureFileExist", "image file not found: "));
}

TEST_F(FormLookTest, InputMethodOpensAndClosesForTheBox) {
  QLineEdit name;
  // A line edit accepts input methods by default, so closing comes first; opening first would pass
  // even if the call did nothing.
  SetImeOpen(&name, kFalse);
  EXPECT_FALSE(name.testAttribute(Qt::WA_InputMethodEnabled));
  SetImeOpen(&name, kTrue);
  EXPECT_TRUE(name.testAttribute(Qt::WA_InputMethodEnabled));
  SetImeOpen(nullptr, kTrue);  // no window: nothing happens
}

TEST_F(FormLookTest, CaptionsAndToolTipsFromTheWindowsSection) {
  SetResource("FRMTEST", "CAPTION_FORM", "利用者の登録");
  SetResource("FRMTEST", "CAPTION_OK", "OK");
  SetResource("FRMTEST", "CAPTION_TOOLTIP_OK", "Store the user");
  QWidget form;
  // Declared after the form, so both children are destroyed before it and the form does not try to
  // delete objects that live on the stack.
  QPushButton ok("designed", &form);
  QLabel label("designed", &form);
  // One call serves three kinds of widget: the caption becomes the title of a plain window and the
  // text of a button or a label.
  SetIniCaption(&form, "FRMTEST", "CAPTION_FORM");
  SetIniCaption(&ok, "FRMTEST", "CAPTION_OK");
  SetIniToolTip(&ok, "FRMTEST", "CAPTION_TOOLTIP_OK");
  // Unlike a missing picture, a missing caption does not keep the designed one: the text
  // "designed" is replaced by an empty string.
  SetIniCaption(&label, "FRMTEST", "CAPTION_MISSING");
  EXPECT_EQ(form.windowTitle().toStdString(), "利用者の登録");
  EXPECT_EQ(ok.text(), "OK");
  EXPECT_EQ(ok.toolTip(), "Store the user");
  EXPECT_EQ(label.text(), "");  // a missing key gives an empty caption
}
