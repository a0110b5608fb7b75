#pragma once
// Design settings that calculator windows share: result fields, bevel
// buttons and the conversion panel's tabs, pop-ups and pages.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/design.h"

namespace calc {

inline const plat::Props kResult = {{"ReadOnly", true}};
inline const plat::Props kBevel = {{"AllowFocus", false}};
inline const plat::Props kCentred = {{"TextAlignment", 2}};
inline const plat::Props kDefaultSize = {{"FontSize", 0}};
inline const plat::Props kWhiteFrame = {
    {"FillColor", plat::Color{0xFFFFFF00}}, {"BorderColor", plat::Color{0x00000000}}, {"BorderWidth", 1}};
inline const plat::Props kExportButton = {{"Enabled", false}, {"FontSize", 0}};

// A read-only result field with a background tint of its own, the colour as a
// design stores it (0xF5FFC800: red F5, green FF, blue C8).
inline plat::Props TintedResult(uint32_t color) { return {{"ReadOnly", true}, {"BackgroundColor", plat::Color{color}}}; }
// An editable field with a background tint of its own.
inline plat::Props Tinted(uint32_t color) { return {{"BackgroundColor", plat::Color{color}}}; }
// A step field of a procedure area: borderless, its text centred, editable.
inline const plat::Props kStepField = {{"HasBorder", false}, {"TextAlignment", 2}};

inline const char* const kConversionTabs = "Standard Conversions\rStandard to Metric\rMetric to Standard";
inline const char* const kStandardRows = "Inches->Feet\rFeet->Yards\rYards->Miles\rFeet->Miles";
inline const char* const kStandardMetricRows = "Inches->mm\rInches->cm\rFeet->meters\rYards->meters";
inline const char* const kMetricStandardRows = "mm->inches\rcm->inches\rMeters->feet\rMeters->yards";

// The names of a solid window's conversion panel controls, page by page
// (1 "Standard Conversions", 2 "Standard to Metric", 3 "Metric to Standard").
// The defaults are the cone's; a window overrides the names it differs in.
struct SolidPanelNames {
  const char* button1 = "BevelButton1";
  const char* popup1 = "convertmenu";
  const char* area1 = "EditField4";
  const char* areaLabel1 = "StaticText22";
  const char* volume1 = "EditField8";
  const char* volumeLabel1 = "StaticText11";
  const char* button2 = "BevelButton2";
  const char* popup2 = "standardmetric";
  const char* area2 = "EditField12";
  const char* areaLabel2 = "StaticText5";
  const char* volume2 = "EditField16";
  const char* volumeLabel2 = "StaticText17";
  const char* button3 = "BevelButton9";
  const char* popup3 = "metricstandard";
  const char* area3 = "EditField20";
  const char* areaLabel3 = "StaticText30";
  const char* volume3 = "EditField24";
  const char* volumeLabel3 = "StaticText26";
};

// A control of a run moved by a few pixels from where the run puts it.
struct Nudge {
  const char* name;
  int dx;
  int dy;
};

// The pages of a solid window's conversion panel `TabPanel1`: Convert button,
// pop-up, and surface-area and volume results with their labels on each of
// the three pages, in the order the solid windows create them. (left, top) is
// where the Convert buttons stand; the rest keeps its place relative to them,
// except the controls a window nudges off that place.
std::vector<plat::ControlDesign> SolidPanelControls(int left, int top, int resultWidth,
                                                    const SolidPanelNames& names = {},
                                                    const std::vector<Nudge>& nudges = {});

// The pages of an area-only conversion panel `TabPanel1`, in the order the
// plane-figure windows with one area result create them: on each page a
// Convert button, a pop-up and the converted area "EditField8",
// "EditField16" or "EditField24" with its "Area :" label. `buttons` and
// `labels` name the Convert buttons and labels of pages 1, 2 and 3; the page-1
// field is `firstWidth` wide, the others 166. (left, top) is where the Convert
// buttons stand; the rest keeps its place relative to them.
std::vector<plat::ControlDesign> AreaPanelControls(int left, int top, const std::array<const char*, 3>& buttons,
                                                   const std::array<const char*, 3>& labels, int firstWidth);

// Joins runs of control rows into one creation order.
std::vector<plat::ControlDesign> Controls(std::initializer_list<std::vector<plat::ControlDesign>> runs);

}  // namespace calc
