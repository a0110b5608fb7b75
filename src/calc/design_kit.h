#pragma once
// Design settings that calculator windows share: result fields, bevel
// buttons and the conversion panel's tabs, pop-ups and pages.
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

// The pages of a solid window's conversion panel `TabPanel1`: Convert button,
// pop-up, and surface-area and volume results with their labels on each of
// the three pages, in the order the solid windows create them. (left, top) is
// where the Convert buttons stand; the rest keeps its place relative to them.
std::vector<plat::ControlDesign> SolidPanelControls(int left, int top, int resultWidth);

// Joins runs of control rows into one creation order.
std::vector<plat::ControlDesign> Controls(std::initializer_list<std::vector<plat::ControlDesign>> runs);

}  // namespace calc
