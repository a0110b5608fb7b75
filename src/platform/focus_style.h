#pragma once
// How the keyboard focus shows: every control that takes it draws a cue that
// stands out clearly against its look without the focus, whether the focus
// came from a key, a click or the window opening.
class QColor;
class QPalette;
class QStyle;

namespace plat {

// The contrast ratio of two colours' relative luminances: 1 (the same) to 21
// (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour the keyboard focus is drawn in with this palette: its selection
// colour, darkened (or lightened, on a dark palette) until it stands out at
// 3:1 or more against the window, button and field colours and the frame
// lines drawn in them.
QColor FocusColour(const QPalette& palette);

// The widget property that, set false (a design's AllowFocusRing), has a
// control draw no focus cue: its frame looks the same with the focus as
// without it.
inline constexpr char kFocusRingProperty[] = "focusRing";

// A style drawn by `platform` (which it takes over) with the focus cues
// above.
QStyle* NewFocusStyle(QStyle* platform);

}  // namespace plat
