#pragma once
// Design settings that calculator windows share: result fields, bevel
// buttons and the conversion panel's tabs, pop-ups and pages.
#include <array>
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

inline const char* const kConversionTabs = "Standard Conversions\rStandard to Metric\rMetric to Standard";
inline const char* const kStandardRows = "Inches->Feet\rFeet->Yards\rYards->Miles\rFeet->Miles";
inline const char* const kStandardMetricRows = "Inches->mm\rInches->cm\rFeet->meters\rYards->meters";
inline const char* const kMetricStandardRows = "mm->inches\rcm->inches\rMeters->feet\rMeters->yards";

// The pages of a solid window's conversion panel `TabPanel1`: Convert button,
// pop-up, and surface-area and volume results with their labels on each of
// the three pages, in the order the solid windows create them. (left, top) is
// where the Convert buttons stand; the rest keeps its place relative to them.
std::vector<plat::ControlDesign> SolidPanelControls(int left, int top, int resultWidth);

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
