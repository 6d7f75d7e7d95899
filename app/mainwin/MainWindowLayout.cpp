/*
 * Computes where the main window's controls go, as plain rectangles in a result that the caller
 * applies. LayOutMainWindow places the header, footer, button column and toolbar for each screen,
 * then adds either the user list or the chart view's strips and column. The steps share one Placer
 * and build on each other's places, so their order matters. The size class picks the band sizes
 * and several small offsets.
 */
#include "mainwin/MainWindowLayout.h"

#include <cmath>

namespace {

// Reads sizes and collects places; a place set earlier is what later steps
// read (a button's new left is the next button's anchor).
class Placer {
 public:
  explicit Placer(const LayoutInput& input) : input_(input) {}

  // A place already made counts before the input's size, so a control resized earlier is measured
  // as resized. An unknown name measures 0 by 0.
  TwipSize Size(const std::string& name) const {
    if (const auto it = result.places.find(name); it != result.places.end())
      return {it->second.width, it->second.height};
    if (const auto it = input_.sizes.find(name); it != input_.sizes.end()) return it->second;
    return {};
  }
  // The first call enters the control at 0, 0 with its known size, so a caller need only set what
  // differs. Callers copy the values they still need before placing another control, and hold no
  // reference across an insertion.
  TwipRect& Place(const std::string& name) {
    if (const auto it = result.places.find(name); it != result.places.end()) return it->second;
    const TwipSize s = Size(name);
    return result.places[name] = TwipRect{0, 0, s.width, s.height};
  }
  // Throws when the control has no place yet, so an anchor has to be placed before its neighbour.
  float Left(const std::string& name) const { return result.places.at(name).left; }
  float Width(const std::string& name) { return Size(name).width; }
  float Height(const std::string& name) { return Size(name).height; }

  LayoutResult result;

 private:
  const LayoutInput& input_;
};

// Centres a control vertically in a strip of the given height.
void CentreIn(Placer& p, const std::string& name, float stripHeight) {
  // A label 285 high in a strip of 450 gets top 82.5.
  p.Place(name).top = (stripHeight - p.Height(name)) / 2 + 0;
}

void LayOutChartStrips(Placer& p, const BandSizes& band, const LayoutInput& in, bool classZero, float freeHeight) {
  const float stripLeft = band.column;
  const float stripWidth = in.scale.width - band.column;

  TwipRect& dates = p.Place("picDateBtnArea");
  dates.top = band.header;
  dates.left = stripLeft;
  dates.width = stripWidth;
  const float datesHeight = dates.height;
  for (const char* b : {"btnWeek", "btnMonth", "btnSixMonths", "btnDay"}) CentreIn(p, b, datesHeight);
  // Lefts inside a strip count from the strip's own edge, not the window's. Week, month and six
  // months chain from the left, while the day button hangs from the right edge.
  p.Place("btnWeek").left = 0 + 500;
  p.Place("btnMonth").left = p.Width("btnWeek") + p.Left("btnWeek") + 100;
  p.Place("btnSixMonths").left = p.Width("btnMonth") + p.Left("btnMonth") + 100;
  p.Place("btnDay").left = stripWidth + 0 - p.Width("btnDay") - 200;

  TwipRect& period = p.Place("picPeriodArea");
  period.top = datesHeight + band.header;
  period.left = stripLeft;
  period.width = stripWidth;
  const float periodHeight = period.height;
  for (const char* c : {"lblDispChartRange", "lblDispChartOneday", "btnDateBack", "btnDateNext", "btnDateLatest"})
    CentreIn(p, c, periodHeight);
  p.Place("lblDispChartRange").left = 0 + 1000;
  p.Place("lblDispChartOneday").left = 0 + 1500;
  // Placed from right to left, since each button is measured from the one on its right.
  p.Place("btnDateLatest").left = stripWidth + 0 - p.Width("btnDateLatest") - 200;
  p.Place("btnDateNext").left = p.Left("btnDateLatest") - p.Width("btnDateNext") - 100;
  p.Place("btnDateBack").left = p.Left("btnDateNext") - p.Width("btnDateBack") - 100;

  // The pickers, the word between them and the update button line up with the range label's top
  // instead of being centred by their own heights.
  const float c = (periodHeight - p.Height("lblDispChartRange")) / 2 + 0;
  p.Place("dtDateStart").top = c;
  p.Place("lblKara").top = c + 70;
  p.Place("dtDateEnd").top = c;
  p.Place("btnDateUpdate").top = c;
  p.Place("dtDateStart").left = 0 + (classZero ? 500 : 1200);
  // With the designed widths and class "0", the chain runs 500, then 500 + 1695 + 75 = 2270, then
  // 2270 + 375 + 75 = 2720, then 2720 + 1695 + 100 = 4515.
  p.Place("lblKara").left = p.Width("dtDateStart") + p.Left("dtDateStart") + 75;
  p.Place("dtDateEnd").left = p.Width("lblKara") + p.Left("lblKara") + 75;
  p.Place("btnDateUpdate").left = p.Width("dtDateEnd") + p.Left("dtDateEnd") + 100;

  TwipRect& graph = p.Place("picGraph");
  graph.top = datesHeight + band.header + periodHeight;
  graph.left = stripLeft;
  graph.width = stripWidth;
  if (freeHeight > 0) graph.height = in.scale.height - band.footer - band.header - datesHeight - periodHeight;
}

void LayOutChartColumn(Placer& p, const BandSizes& band, const LayoutInput& in, bool classZero) {
  const TwipRect column = p.Place("imgButtonArea");
  TwipRect& title = p.Place("imgSelectGraph");
  title.top = column.top;
  title.left = (band.column - title.width) / 2;
  const TwipRect titleRect = title;

  TwipRect& sim = p.Place("btnSimulation");
  // The button sits directly on the footer. It is centred by the width of its pressed picture, not
  // by its own.
  sim.top = (in.scale.height - band.footer) - sim.height;
  sim.left = (band.column - p.Width("imgSimBtnDown")) / 2;
  const float simHeight = sim.height;

  TwipRect& back = p.Place("imgGraphBtn");
  back.top = titleRect.height + titleRect.top + (classZero ? 0 : 50);
  back.left = (band.column - back.width) / 2;
  // What title and simulation button leave of the column. In class "0" the background touches
  // both; otherwise the 100 taken off leaves 50 above and 50 below.
  back.height = column.height - titleRect.height - simHeight - (classZero ? 0 : 100);
  const TwipRect backRect = back;

  TwipRect& buttons = p.Place("picGraphBtn");
  buttons.top = backRect.top + 100;
  buttons.left = backRect.left + 100;
  buttons.height = backRect.height - 200;
  buttons.width = backRect.width - 200;

  const float step = RoundHalfEven(classZero ? buttons.height / 7 : (buttons.height - 40) / 7);
  // Row offsets after the step: the designed stack's small corrections.
  static const float kZero[7] = {0, -20, 20, 20, 20, 0, -40};
  static const float kOther[7] = {20, 0, 0, 0, 0, 0, -40};
  const float* offsets = classZero ? kZero : kOther;
  float top = 0;
  for (int n = 1; n <= 7; ++n) {
    // Each top builds on the previous one, so a correction also shifts the buttons below it.
    // Outside class "0", a height of 7040 gives step 1000 and tops 20, 1020, 2020, 3020, 4020,
    // 5020 and 5980.
    top = n == 1 ? 0 + offsets[0] : step + top + offsets[n - 1];
    TwipRect& b = p.Place("btnGraph" + std::to_string(n));
    b.top = top;
    b.left = 0 + 50;
  }
}

}  // namespace

// Under the default rounding mode ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
float RoundHalfEven(float value) { return std::nearbyint(value); }

// A class other than "0" and "1" takes the largest bands; PictureSuffixOf divides the classes the
// same way, so pictures and bands match.
BandSizes BandSizesOf(const std::string& sizeClass) {
  if (sizeClass == "0") return {1530, 300, 2800};
  if (sizeClass == "1") return {1950, 525, 3675};
  return {2250, 600, 4575};
}

std::string PictureSuffixOf(const std::string& sizeClass) {
  if (sizeClass == "0") return "SVGA";
  if (sizeClass == "1") return "XGA";
  return "SXGA";
}

// The footer and the two strips have width 0 here because the layout gives them the width of the
// window or of the chart side.
std::map<std::string, TwipSize> DesignedControlSizes() {
  return {
      {"btnBack", {735, 735}},           {"btnUserNew", {735, 735}},         {"btnUserEdit", {735, 735}},
      {"btnReceive", {735, 735}},        {"btnPrint", {735, 735}},           {"lblUserNickName", {7215, 375}},
      {"picFooter", {0, 300}},           {"picDateBtnArea", {0, 540}},       {"picPeriodArea", {0, 450}},
      {"lblDispChartRange", {4740, 285}}, {"lblDispChartOneday", {1740, 285}}, {"dtDateStart", {1695, 330}},
      {"dtDateEnd", {1695, 330}},        {"lblKara", {375, 339}},
  };
}

LayoutResult LayOutMainWindow(const LayoutInput& in) {
  Placer p(in);
  // A minimised window gets an empty result, with no places at all.
  if (in.minimised) return p.result;
  const BandSizes band = BandSizesOf(in.sizeClass);
  const bool classZero = in.sizeClass == "0";
  const TwipRect& s = in.scale;

  TwipRect& header = p.Place("imgCommonArea");
  header = {s.left, s.top, s.width, band.header};
  const TwipRect headerRect = header;
  p.Place("imgFooterArea") = {s.left, s.height - band.footer, s.width, band.footer};
  TwipRect& footer = p.Place("picFooter");
  footer.top = s.height - footer.height;
  footer.left = s.left;
  footer.width = s.width;

  TwipRect& column = p.Place("imgButtonArea");
  column.left = s.left;
  column.width = band.column;
  // In class "0" the column reaches 400 up into the header band; the height grows by the same 400,
  // so its bottom stays at the footer.
  column.top = classZero ? band.header - 400 : band.header;
  column.height = s.height - band.footer - band.header + (classZero ? 400 : 0);

  const char* const toolbar[] = {"btnPrint", "btnReceive", "btnUserEdit", "btnUserNew", "btnBack"};
  // With a header 15000 wide this starts at 14900, so a print button 735 wide gets left 14065 and
  // ends 200 inside the edge; the next one gets 13230.
  float right = headerRect.width - 200 + 100;  // btnPrint's right edge, plus the gap the others keep
  for (const char* name : toolbar) {
    TwipRect& b = p.Place(name);
    b.top = band.header + headerRect.top - b.height - 100;
    b.left = right - 100 - b.width;
    right = b.left;
  }
  TwipRect& label = p.Place("lblUserNickName");
  label.top = band.header + headerRect.top - label.height - (classZero ? 350 : 200);
  // Needs btnBack placed, which the toolbar loop does last.
  label.left = p.Left("btnBack") - label.width - 300;

  if (in.screen == LayoutScreen::Other) return p.result;
  // Rounded just for the tests against zero: half a unit counts as no room, and the heights
  // themselves are set unrounded.
  const float freeHeight = RoundHalfEven(s.height - band.footer - band.header);
  if (in.screen == LayoutScreen::UserSelect) {
    TwipRect& list = p.Place("lvUserList");
    list.top = band.header;
    list.left = s.left;
    list.width = s.width;
    if (freeHeight > 0) list.height = s.height - band.footer - band.header;
    p.result.refillUserList = true;
    return p.result;
  }
  LayOutChartStrips(p, band, in, classZero, freeHeight);
  LayOutChartColumn(p, band, in, classZero);
  p.result.placeWaitPicture = true;
  return p.result;
}
