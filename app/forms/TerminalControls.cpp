/*
 * Creates the main window's controls at their designed sizes and later fills them with the
 * pictures, captions and colours of one INI section. MakeTerminalControls has to run first: it
 * builds the widgets from the static tables and enters the hidden picture labels in the stores
 * map, where LoadTerminalPictures looks them up by name. Each button is handed its store labels
 * while they are still empty; the loader fills those same labels and then has the button show its
 * up look. Object names tie tables, stores and sizes together, so a name has to be changed
 * everywhere at once.
 */
#include "forms/TerminalControls.h"

#include <QDateEdit>
#include <QPainter>
#include <QTreeWidget>
#include <cmath>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/UtilCommon.h"
#include "forms/EditionCalendar.h"
#include "forms/FormLook.h"
#include "forms/HeaderNameLabel.h"
#include "forms/PictureButton.h"
#include "forms/UserIconList.h"
#include "fs/NativePath.h"
#include "gdi/SurfaceWidget.h"
#include "mainwin/MainWindowLayout.h"
#include "seams/ScreenInfo.h"

namespace {

constexpr const char* kSection = "USERSELECTION";

// A button's hidden stores and the keys of its pictures. Keys ending in "_"
// take the size class's suffix.
struct ButtonPictures {
  // Object name of the button; for chart view buttons it also decides the parent panel in
  // MakeTerminalControls.
  const char* button;
  // Object name of the hidden label that holds the picture, and its key in the stores map.
  const char* up;
  const char* upKey;
  const char* down;
  const char* downKey;
  const char* disabled;  // null: the up picture greyed
  // Null together with disabled; the loader passes over a pair with a null in it.
  const char* disabledKey;
};

// The order matters: MakeTerminalControls hands the five entries to btnBack, btnUserNew,
// btnUserEdit, btnReceive and btnPrint by position.
const ButtonPictures kToolbar[] = {
    {"btnBack", "imgBackUp", "IMAGE_BACK_UP", "imgBackDown", "IMAGE_BACK_DOWN", "imgBackDis", "IMAGE_BACK_DIS"},
    {"btnUserNew", "imgUserNewUp", "IMAGE_USERNEW_UP", "imgUserNewDown", "IMAGE_USERNEW_DOWN", "imgUserNewDis",
     "IMAGE_USERNEW_DIS"},
    {"btnUserEdit", "imgUserEditUp", "IMAGE_USEREDIT_UP", "imgUserEditDown", "IMAGE_USEREDIT_DOWN",
     "imgUserEditDis", "IMAGE_USEREDIT_DIS"},
    {"btnReceive", "imgReceiveUp", "IMAGE_RECEIVE_UP", "imgReceiveDown", "IMAGE_RECEIVE_DOWN", "imgReceiveDis",
     "IMAGE_RECEIVE_DIS"},
    {"btnPrint", "imgPrintUp", "IMAGE_PRINT_UP", "imgPrintDown", "IMAGE_PRINT_DOWN", "imgPrintDis",
     "IMAGE_PRINT_DIS"},
};

// The order here becomes the order of chartViewButtons: periods at 0 to 3, date navigation at 4 to
// 6, update at 7, btnGraph1 to btnGraph7 at 8 to 14 and btnSimulation at 15. Code that goes by
// index depends on it.
const ButtonPictures kChartViewButtons[] = {
    {"btnWeek", "imgWeekUp", "IMAGE_WEEK_UP", "imgWeekDown", "IMAGE_WEEK_DOWN", nullptr, nullptr},
    {"btnMonth", "imgMonthUp", "IMAGE_MONTH_UP", "imgMonthDown", "IMAGE_MONTH_DOWN", nullptr, nullptr},
    {"btnSixMonths", "imgSixMonthsUp", "IMAGE_SIXMONTHS_UP", "imgSixMonthsDown", "IMAGE_SIXMONTHS_DOWN", nullptr,
     nullptr},
    {"btnDay", "imgDayUp", "IMAGE_DAY_UP", "imgDayDown", "IMAGE_DAY_DOWN", nullptr, nullptr},
    {"btnDateBack", "imgDateBackUp", "IMAGE_DATEBACK_UP", "imgDateBackDown", "IMAGE_DATEBACK_DOWN", nullptr, nullptr},
    {"btnDateNext", "imgDateNextUp", "IMAGE_DATENEXT_UP", "imgDateNextDown", "IMAGE_DATENEXT_DOWN", nullptr, nullptr},
    {"btnDateLatest", "imgDateLatestUp", "IMAGE_DATELATEST_UP", "imgDateLatestDown", "IMAGE_DATELATEST_DOWN", nullptr,
     nullptr},
    {"btnDateUpdate", "imgDateUpdateUp", "IMAGE_DATEUPDATE_UP", "imgDateUpdateDown", "IMAGE_DATEUPDATE_DOWN", nullptr,
     nullptr},
    {"btnGraph1", "imgGrapthBtn1Up", "IMAGE_GRAPHBTN1_UP_", "imgGrapthBtn1Down", "IMAGE_GRAPHBTN1_DOWN_", nullptr,
     nullptr},
    {"btnGraph2", "imgGrapthBtn2Up", "IMAGE_GRAPHBTN2_UP_", "imgGrapthBtn2Down", "IMAGE_GRAPHBTN2_DOWN_", nullptr,
     nullptr},
    {"btnGraph3", "imgGrapthBtn3Up", "IMAGE_GRAPHBTN3_UP_", "imgGrapthBtn3Down", "IMAGE_GRAPHBTN3_DOWN_", nullptr,
     nullptr},
    {"btnGraph4", "imgGrapthBtn4Up", "IMAGE_GRAPHBTN4_UP_", "imgGrapthBtn4Down", "IMAGE_GRAPHBTN4_DOWN_", nullptr,
     nullptr},
    {"btnGraph5", "imgGrapthBtn5Up", "IMAGE_GRAPHBTN5_UP_", "imgGrapthBtn5Down", "IMAGE_GRAPHBTN5_DOWN_", nullptr,
     nullptr},
    {"btnGraph6", "imgGrapthBtn6Up", "IMAGE_GRAPHBTN6_UP_", "imgGrapthBtn6Down", "IMAGE_GRAPHBTN6_DOWN_", nullptr,
     nullptr},
    {"btnGraph7", "imgGrapthBtn7Up", "IMAGE_GRAPHBTN7_UP_", "imgGrapthBtn7Down", "IMAGE_GRAPHBTN7_DOWN_", nullptr,
     nullptr},
    {"btnSimulation", "imgSimBtnUp", "IMAGE_SIMBTN_UP_", "imgSimBtnDown", "IMAGE_SIMBTN_DOWN_", nullptr, nullptr},
};

// Pictures held for the chart view's own use (exercise periods, the title
// of each chart kind).
const std::pair<const char*, const char*> kOtherStores[] = {
    {"imgExMonthUp", "IMAGE_EXMONTH_UP"},
    {"imgExMonthDown", "IMAGE_EXMONTH_DOWN"},
    {"imgExSixMonthsUp", "IMAGE_EXSIXMONTHS_UP"},
    {"imgExSixMonthsDown", "IMAGE_EXSIXMONTHS_DOWN"},
    {"imgEvalution", "IMAGE_EVALUTION_"},
    {"imgSteps", "IMAGE_STEPS_"},
    {"imgActivityCal", "IMAGE_ACTIVITY_CAL_"},
    {"imgTotalCal", "IMAGE_TOTAL_CAL_"},
    {"imgActivityTime", "IMAGE_ACTIVITY_TIME_"},
    {"imgDistance", "IMAGE_DISTANCE_"},
    {"imgDailyPhisicalActivity", "IMAGE_DAILY_PHISICAL_"},
    {"imgWeightLossPlan", "IMAGE_WEIGHT_LOSS_"},
    {"imgExercise", "IMAGE_EXERCISE_"},
};

// Designed sizes (twips) of the picture-sized controls, shown until their
// pictures load.
struct DesignedPicture {
  const char* name;
  int width, height;
};
// Applied after the layout's own table, so an entry here wins if a name stands in both.
const DesignedPicture kDesignedPictures[] = {
    {"btnWeek", 1440, 420},       {"btnMonth", 1440, 420},      {"btnSixMonths", 1440, 420},
    {"btnDay", 1440, 420},        {"btnDateBack", 960, 360},    {"btnDateNext", 960, 360},
    {"btnDateLatest", 960, 360},  {"btnDateUpdate", 960, 330},  {"btnSimulation", 2550, 660},
    {"imgSelectGraph", 2700, 600}, {"imgGraphBtn", 2700, 4800},
};

// With the suffix "X", "IMAGE_STEPS_" becomes "IMAGE_STEPS_X" while "IMAGE_WAIT" stays as it is.
// The empty test comes first because back() on an empty string is undefined.
std::string KeyFor(const char* key, const std::string& suffix) {
  std::string k = key;
  if (!k.empty() && k.back() == '_') k += suffix;
  return k;
}

// Picture boxes and images are QLabels here too; only the kind property tells them apart from real
// labels.
QLabel* NewLabel(QWidget* parent, const char* name, const char* kind = "Label") {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setProperty("controlKind", kind);
  return label;
}

void SetDesignedSize(QWidget* w, int widthTwips, int heightTwips) {
  w->resize(platform::TwipsToPixels(widthTwips), platform::TwipsToPixels(heightTwips));
}

// A picture-sized control takes the size of the picture it shows.
void FitToPicture(QLabel* label) {
  // Without a picture the designed size stays. A label with scaled contents is left out because it
  // stretches the picture to its own size.
  if (!label->pixmap().isNull() && !label->hasScaledContents()) label->resize(label->pixmap().size());
}

}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setObjectName("clientArea");
  setProperty("controlKind", "PictureBox");
}

void ClientArea::SetBackground(const QPixmap& picture) {
  background_ = picture;
  // Only schedules a repaint; Qt merges several requests into one paintEvent.
  update();
}

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The fill comes first, so a picture smaller than the area leaves the back colour to its right
  // and below it.
  p.fillRect(rect(), palette().window());
  if (!background_.isNull()) p.drawPixmap(0, 0, background_);
}

float PixelsToTwipsF(int pixels) { return static_cast<float>(platform::PixelsToTwips(pixels)); }
// lround takes halves away from zero: a quotient of 1.5 gives 2 and -1.5 gives -2, where a plain
// cast would give 1 and -1.
int TwipsToPixelsRounded(float twips) { return static_cast<int>(std::lround(twips / platform::kTwipsPerPixel)); }

// The returned struct holds plain pointers; Qt's parents own the widgets, so the pointers are good
// only while the window lives. The order of creation is also the stacking order, since Qt puts a
// new sibling above the earlier ones: moving a line can bring one control in front of another.
TerminalControls MakeTerminalControls(QWidget* window) {
  TerminalControls c;
  c.client = new ClientArea(window);
  QWidget* area = c.client;

  // The bands are made first and so lie beneath the other controls. Mouse events pass through them
  // to the client area, and since the struct keeps no pointer to them, they can be reached by
  // object name only.
  for (const char* band : {"imgCommonArea", "imgFooterArea", "imgButtonArea"})
    NewLabel(area, band, "Image")->setAttribute(Qt::WA_TransparentForMouseEvents);
  c.picFooter = NewLabel(area, "picFooter", "PictureBox");
  c.lvGroupList = new QTreeWidget(area);
  c.lvGroupList->setObjectName("lvGroupList");
  c.lvGroupList->hide();
  c.lvUserList = new UserIconList(area);
  c.lvUserList->setObjectName("lvUserList");
  // The group's name: one group in this version, so never shown.
  c.lblGroupName.push_back(NewLabel(area, "lblGroupName0"));
  c.lblGroupName.front()->hide();
  c.lblUserNickName = NewLabel(area, "lblUserNickName");
  SetHeaderNameLook(c.lblUserNickName);
  c.lblNameLength = NewLabel(area, "lblNameLength");
  c.lblSama = NewLabel(area, "lblSama");
  c.lblChartFrom = NewLabel(area, "lblChartFrom");
  c.lblChartTo = NewLabel(area, "lblChartTo");
  // A child hidden explicitly stays hidden when its parent is shown; without this the labels would
  // appear with the window.
  for (QLabel* hidden : {c.lblNameLength, c.lblSama, c.lblChartFrom, c.lblChartTo}) hidden->hide();

  c.picDateBtnArea = NewLabel(area, "picDateBtnArea", "PictureBox");
  // A QLabel centres its picture vertically by default. Top left keeps the picture's corner on the
  // panel's corner, from which the positions of the child buttons are counted.
  c.picDateBtnArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  c.picPeriodArea = NewLabel(area, "picPeriodArea", "PictureBox");
  c.picPeriodArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Children of picPeriodArea: their positions count from that panel, and they move, show and hide
  // with it.
  c.lblDispChartRange = NewLabel(c.picPeriodArea, "lblDispChartRange");
  c.lblDispChartOneday = NewLabel(c.picPeriodArea, "lblDispChartOneday");
  c.dtDateStart = NewDatePicker(c.picPeriodArea, "dtDateStart");
  c.lblKara = NewLabel(c.picPeriodArea, "lblKara");
  c.lblKara->setAlignment(Qt::AlignCenter);
  c.dtDateEnd = NewDatePicker(c.picPeriodArea, "dtDateEnd");
  c.dateChartFrom = NewDatePicker(area, "dateChartFrom");
  c.dateChartTo = NewDatePicker(area, "dateChartTo");
  c.dateChartFrom->hide();
  c.dateChartTo->hide();

  c.picGraph = NewLabel(area, "picGraph", "PictureBox");
  // Qt clips a child to its parent, so a drawing surface larger than this container shows only in
  // part.
  c.pictureContena = new QWidget(c.picGraph);
  c.pictureContena->setObjectName("pictureContena");
  c.pictureContena->setProperty("controlKind", "PictureBox");
  // The drawing window: its handle goes to the chart library.
  c.pictureContents = new gdi::SurfaceWidget(c.pictureContena);
  c.pictureContents->setObjectName("pictureContents");
  c.pictureContents->setProperty("controlKind", "PictureBox");
  c.imgGraphBtn = NewLabel(area, "imgGraphBtn", "Image");
  // The picture stretches to the label, so FitToPicture passes over this one and the loader sets
  // its size itself.
  c.imgGraphBtn->setScaledContents(true);
  c.picGraphBtn = NewLabel(area, "picGraphBtn", "PictureBox");
  // Needed for the back colour that LoadTerminalPictures puts in the palette; a plain child label
  // does not paint it.
  c.picGraphBtn->setAutoFillBackground(true);
  c.imgSelectGraph = NewLabel(area, "imgSelectGraph", "Image");
  c.WaitPicture = NewLabel(area, "WaitPicture", "PictureBox");
  c.WaitPicture->setAlignment(Qt::AlignCenter);
  c.lblWait = NewLabel(c.WaitPicture, "lblWait");
  c.lblWait->setAlignment(Qt::AlignCenter);
  c.WaitPicture->hide();

  // Makes a button and its hidden picture labels. The button goes into the given parent, but its
  // stores are children of the client area and are entered in c.stores under their object names,
  // so those names must be unique. Without a disabled entry the third store is null.
  auto makeButton = [&](QWidget* parent, const ButtonPictures& b) {
    auto* button = new PictureButton(parent);
    button->setObjectName(b.button);
    QLabel* up = NewLabel(area, b.up, "Image");
    QLabel* down = NewLabel(area, b.down, "Image");
    QLabel* dis = b.disabled ? NewLabel(area, b.disabled, "Image") : nullptr;
    for (QLabel* s : {up, down, dis})
      if (s) {
        s->hide();
        c.stores[s->objectName().toStdString()] = s;
      }
    // The labels have no pictures yet. The button keeps working with them later because the loader
    // fills these same labels and does not replace them.
    button->SetStores(up, down, dis);
    return button;
  };
  PictureButton* toolbar[5];
  for (int i = 0; i < 5; ++i) {
    toolbar[i] = makeButton(area, kToolbar[i]);
    SetDesignedSize(toolbar[i], 735, 735);
  }
  c.btnBack = toolbar[0];
  c.btnUserNew = toolbar[1];
  c.btnUserEdit = toolbar[2];
  c.btnReceive = toolbar[3];
  c.btnPrint = toolbar[4];
  for (const ButtonPictures& b : kChartViewButtons) {
    const std::string name = b.button;
    // rfind with position 0 is a prefix test, so btnGraph1 to btnGraph7 go to picGraphBtn. The
    // four period buttons go to picDateBtnArea, and any name not listed here falls through to
    // picPeriodArea, as btnDateBack does.
    QWidget* parent = name.rfind("btnGraph", 0) == 0 ? c.picGraphBtn
                      : name == "btnSimulation"      ? area
                      : (name == "btnWeek" || name == "btnMonth" || name == "btnSixMonths" || name == "btnDay")
                          ? static_cast<QWidget*>(c.picDateBtnArea)
                          : static_cast<QWidget*>(c.picPeriodArea);
    PictureButton* button = makeButton(parent, b);
    // Kept here and in the list below, so a loop over chartViewButtons reaches it as well.
    if (name == "btnSimulation") c.btnSimulation = button;
    c.chartViewButtons.push_back(button);
  }
  for (const auto& [store, key] : kOtherStores) {
    QLabel* s = NewLabel(area, store, "Image");
    s->hide();
    c.stores[store] = s;
  }

  // Designed sizes of the layout's table, then of the picture-sized controls.
  for (const auto& [name, size] : DesignedControlSizes())
    if (auto* w = area->findChild<QWidget*>(QString::fromStdString(name)))
      SetDesignedSize(w, static_cast<int>(size.width), static_cast<int>(size.height));
  // findChild also searches nested panels, so btnWeek is found inside picDateBtnArea. A name
  // without a control is passed over.
  for (const DesignedPicture& d : kDesignedPictures)
    if (auto* w = area->findChild<QWidget*>(d.name)) SetDesignedSize(w, d.width, d.height);
  // Showing or hiding a panel takes its children along, so the buttons inside are not listed.
  // btnSimulation is, because its parent is the client area itself.
  c.chartPanels = {c.picDateBtnArea, c.picPeriodArea, c.picGraphBtn, c.imgGraphBtn, c.imgSelectGraph,
                   c.btnSimulation, c.picGraph};
  return c;
}

// Needs a struct filled by MakeTerminalControls, as the pointers are used without a null check.
// Each run puts all the buttons back to their up look, so a button that should look pressed has to
// be set again afterwards.
void LoadTerminalPictures(TerminalControls& c, const std::string& sizeClass) {
  const std::string suffix = PictureSuffixOf(sizeClass);
  QWidget* area = c.client;

  SetIniToolTip(c.btnBack, kSection, "CAPTION_TOOLTIP_BACK");
  SetIniToolTip(c.btnUserNew, kSection, "CAPTION_TOOLTIP_USERNEW");
  SetIniToolTip(c.btnUserEdit, kSection, "CAPTION_TOOLTIP_USEREDIT");
  SetIniToolTip(c.btnReceive, kSection, "CAPTION_TOOLTIP_RECEIVE");
  SetIniToolTip(c.btnPrint, kSection, "CAPTION_TOOLTIP_PRINT");
  SetIniCaption(c.lblChartFrom, kSection, "CAPTION_LBLCHARTFROM");
  SetIniCaption(c.lblChartTo, kSection, "CAPTION_LBLCHARTTO");
  SetIniCaption(c.lblKara, kSection, "CAPTION_LBLKARA");
  SetIniCaption(c.lblWait, kSection, "CAPTION_LBLWAIT");
  SetIniCaption(c.lblSama, kSection, "CAPTION_LBLSAMA");
  // The palette is copied, changed in one role and set back, which leaves its other colours as
  // they were.
  QPalette pal = c.picGraphBtn->palette();
  pal.setColor(QPalette::Window, ColorFromValue(GetIniBackColor(kSection, "PICGRAPHBTN_BKCOLOR")));
  c.picGraphBtn->setPalette(pal);

  auto load = [&](const char* store, const char* key) {
    if (!store || !key) return;
    // at() throws for a name that was never registered, where operator[] would quietly add a null
    // label.
    SetIniPicture(c.stores.at(store), kSection, KeyFor(key, suffix));
  };
  for (const ButtonPictures& b : kToolbar) load(b.down, b.downKey);
  for (const ButtonPictures& b : kToolbar) load(b.up, b.upKey);
  for (const ButtonPictures& b : kToolbar) load(b.disabled, b.disabledKey);
  for (const ButtonPictures& b : kChartViewButtons) load(b.down, b.downKey);
  for (const ButtonPictures& b : kChartViewButtons) load(b.up, b.upKey);
  for (const auto& [store, key] : kOtherStores) load(store, key);

  // IMAGE_WAIT has no trailing underscore, so the same picture serves every size class.
  for (const auto& [control, key] : {std::pair<QLabel*, const char*>{c.picDateBtnArea, "IMAGE_DATEBTNAREA_"},
                                     {c.picPeriodArea, "IMAGE_PERIODAREA_"},
                                     {c.picFooter, "IMAGE_FOOTER_"},
                                     {c.imgGraphBtn, "IMAGE_GRAPHBTN_"},
                                     {c.imgSelectGraph, "IMAGE_DAILY_PHISICAL_"},
                                     {c.WaitPicture, "IMAGE_WAIT"}})
    SetIniPicture(control, kSection, KeyFor(key, suffix));

  // Stores take their pictures' sizes (the layout reads some of them);
  // every button shows its up picture; the title shows the first chart kind.
  for (const auto& [name, store] : c.stores) FitToPicture(store);
  // The search goes through the nested panels, so it takes in the toolbar and the chart view
  // buttons alike. ShowLook has to come before FitToPicture, which reads the size of the picture
  // now on the button.
  for (PictureButton* b : area->findChildren<PictureButton*>()) {
    b->ShowLook(ButtonLook::Up);
    FitToPicture(b);
  }
  // Takes the place of the IMAGE_DAILY_PHISICAL_ picture loaded above, which stays only if
  // imgEvalution has none.
  if (!c.stores.at("imgEvalution")->pixmap().isNull()) c.imgSelectGraph->setPixmap(c.stores.at("imgEvalution")->pixmap());
  FitToPicture(c.imgSelectGraph);
  // Done by hand because FitToPicture skips labels with scaled contents.
  if (!c.imgGraphBtn->pixmap().isNull()) c.imgGraphBtn->resize(c.imgGraphBtn->pixmap().size());

  c.lvUserList->LoadPersonImages();
}
