#pragma once
// The controls a window is built from. Each wraps one Qt widget that lies
// directly on the window's content area; design positions are window
// coordinates, and a control on a canvas, group box or tab page follows the
// visibility of what it lies on.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/design.h"
#include "platform/fitting.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QGroupBox;
class QComboBox;
class QTabBar;
class QToolButton;
class QTableWidget;

namespace plat {

class Window;

struct EventArgs {
  int row = 0;
  int column = 0;
  int x = 0;
  int y = 0;
};

// A bound event handler; the result matters only for events that return a
// Boolean (CellClick), where True claims the event.
using Handler = std::function<bool(const EventArgs&)>;

class Control {
 public:
  Control(Window& window, Kind kind, std::string name, QWidget* widget);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  Window& window() const { return window_; }
  QWidget* widget() const { return widget_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);

  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Whether the control shows now: its own Visible, and the page or control
  // it lies on showing.
  bool Showing() const;

  Control* parentControl() const { return parent_; }
  int page() const { return page_; }
  void SetParentControl(Control* parent, int page) {
    parent_ = parent;
    page_ = page;
  }

  // Applies one design-time property; returns false for a name this kind
  // does not know.
  virtual bool SetProperty(const std::string& name, const Value& value);
  virtual void SetPicture(const Picture&) {}
  // Called once the control's properties are applied at creation.
  virtual void Settle() {}

  void Bind(const std::string& event, Handler handler);
  bool HasHandler(const std::string& event) const { return handlers_.count(event) > 0; }
  // Raises an event: runs the bound handler, if any, at the event boundary.
  bool Raise(const std::string& event, const EventArgs& args = {});

  // Called after all controls exist, to lay the control under or over others
  // and let clicks pass where it shows only decoration.
  virtual bool PassesClicks() const { return false; }
  void UpdateShowing();

 protected:
  void ApplyFont(const std::string& name, const Value& value);

 private:
  Window& window_;
  Kind kind_;
  std::string name_;
  QPointer<QWidget> widget_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  Control* parent_ = nullptr;
  int page_ = 0;
  std::map<std::string, Handler> handlers_;
};

class Label : public Control {
 public:
  static constexpr Kind kKind = Kind::Label;
  Label(Window& w, std::string name);
  std::string Text() const;
  void SetText(const std::string& text);
  bool SetProperty(const std::string& name, const Value& value) override;
  // A label takes the mouse only to handle a click or to show its tooltip.
  bool PassesClicks() const override;
  void Settle() override;
  QLabel* label() const;
};

// The edges of a field's line of text beyond which its text runs on.
struct RunOn {
  bool left = false;
  bool right = false;
};

class TextField : public Control {
 public:
  static constexpr Kind kKind = Kind::TextField;
  TextField(Window& w, std::string name);
  std::string Text() const;
  void SetText(const std::string& text);
  // The text as the field draws it while it does not have the focus, and
  // when the focus has just come to it by Tab (then selected): the whole
  // text, a number rounded to the digits that fit, or a text cut with "…"
  // (the tooltip then gives the whole text).
  std::string ShownText() const;
  // Where ShownText starts, in the field's own coordinates: the line's
  // start, or as the field aligns a text shorter than the line.
  int ShownTextLeft() const;
  // Whether ShownText is the whole text.
  bool ShowsWholeText() const;
  // Whether ShownText is drawn in the font a little smaller than the
  // field's own (where not even a number's first digit and exponent fit).
  bool ShowsSmallerFont() const;
  // While the user edits the field, the edges beyond which its text runs on
  // out of view, each marked with a "…" over the characters it hides; also
  // while its window is in the background or a menu is open over it, the
  // field having had the focus there. None at rest, and none while the
  // focused field shows its text as at rest (entered by Tab, or written by
  // the program, until its text, cursor or selection changes or the mouse is
  // pressed in it).
  RunOn RunsOn() const;
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  bool SetProperty(const std::string& name, const Value& value) override;
  QLineEdit* edit() const;
  // Whether the Tab key goes to the field instead of moving the focus (an
  // editable field's only: Tab always moves on from a read-only one).
  bool AllowTabs() const { return allowTabs_; }

 private:
  bool allowTabs_ = false;
};

class PushButton : public Control {
 public:
  static constexpr Kind kKind = Kind::PushButton;
  PushButton(Window& w, std::string name, Kind kind = Kind::PushButton);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool IsDefault() const { return default_; }
  // Presses the button as the user would: raises Action when enabled.
  void Push();
  bool SetProperty(const std::string& name, const Value& value) override;
  QPushButton* button() const;

 private:
  bool default_ = false;
};

class BevelButton : public PushButton {
 public:
  static constexpr Kind kKind = Kind::BevelButton;
  BevelButton(Window& w, std::string name);
  bool SetProperty(const std::string& name, const Value& value) override;
};

class CheckBox : public Control {
 public:
  static constexpr Kind kKind = Kind::CheckBox;
  CheckBox(Window& w, std::string name);
  bool Value() const;
  // Setting the value from code raises no Action.
  void SetValue(bool value);
  std::string Caption() const;
  bool SetProperty(const std::string& name, const plat::Value& value) override;
  QCheckBox* box() const;
};

class GroupBox : public Control {
 public:
  static constexpr Kind kKind = Kind::GroupBox;
  GroupBox(Window& w, std::string name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool SetProperty(const std::string& name, const Value& value) override;
  bool PassesClicks() const override { return true; }
};

class PopupMenu : public Control {
 public:
  static constexpr Kind kKind = Kind::PopupMenu;
  PopupMenu(Window& w, std::string name);
  int ListCount() const;
  std::string List(int row) const;
  int SelectedRowIndex() const;
  void SetSelectedRowIndex(int row);
  std::string Text() const;  // the selected row's text, "" when none
  void AddRow(const std::string& text);
  void DeleteAllRows();
  bool SetProperty(const std::string& name, const Value& value) override;
  QComboBox* combo() const;
};

class TabPanel : public Control {
 public:
  static constexpr Kind kKind = Kind::TabPanel;
  TabPanel(Window& w, std::string name);
  int Value() const;  // the selected tab, from 0
  void SetValue(int tab);
  int TabCount() const;
  std::string TabCaption(int tab) const;
  bool SetProperty(const std::string& name, const plat::Value& value) override;
  QTabBar* tabBar() const { return bar_; }

 private:
  QTabBar* bar_;
};

class Canvas : public Control {
 public:
  static constexpr Kind kKind = Kind::Canvas;
  Canvas(Window& w, std::string name);
  Picture Backdrop() const;
  void SetBackdrop(const Picture& picture);
  void SetPicture(const Picture& picture) override { SetBackdrop(picture); }
  bool SetProperty(const std::string& name, const Value& value) override;
  bool PassesClicks() const override { return !HasHandler("MouseDown") && !HasHandler("MouseUp"); }
};

class ImageWell : public Control {
 public:
  static constexpr Kind kKind = Kind::ImageWell;
  ImageWell(Window& w, std::string name);
  Picture Image() const;
  void SetImage(const Picture& picture);
  void SetPicture(const Picture& picture) override { SetImage(picture); }
  bool PassesClicks() const override { return true; }
};

class DisclosureTriangle : public Control {
 public:
  static constexpr Kind kKind = Kind::DisclosureTriangle;
  DisclosureTriangle(Window& w, std::string name);
  bool Value() const;
  void SetValue(bool open);
  // Toggles as a click does: the value changes, then Action is raised.
  void Click();
  bool SetProperty(const std::string& name, const plat::Value& value) override;
  QToolButton* button() const;
};

class Separator : public Control {
 public:
  static constexpr Kind kKind = Kind::Separator;
  Separator(Window& w, std::string name);
  bool PassesClicks() const override { return true; }
};

class Listbox : public Control {
 public:
  static constexpr Kind kKind = Kind::Listbox;
  Listbox(Window& w, std::string name);
  int ColumnCount() const;
  void SetColumnCount(int columns);
  int ListCount() const;
  void AddRow(const std::string& firstCell);
  void DeleteAllRows();
  int ListIndex() const;  // the selected row, -1 when none
  void SetListIndex(int row);
  bool Selected(int row) const;
  std::string Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  void SetCellAlignment(int row, int column, int alignment);  // 2 centres
  int CellAlignment(int row, int column) const;
  // The cell's text as the list draws it: whole, a number rounded to the
  // digits that fit, or a text cut with "…" (its tooltip then gives it whole).
  std::string ShownCell(int row, int column) const;
  // Scrolls the list so that the row shows.
  void ShowRow(int row);
  // Sizes a column once for the widest of `texts`, every text it may come to
  // hold: it keeps that width whatever rows are added or removed.
  void SizeColumnFor(int column, const std::vector<std::string>& texts);
  // Whether every cell of the column is drawn in the smaller font: some cell
  // of it shows whole only in that font, or not whole at all. A column is
  // drawn in one font. Never, in a list that keeps its font.
  bool DrawsSmaller(int column) const;
  // A list that keeps its font draws every cell in the list's own font, a
  // text too wide for its column rounded or cut in that font.
  void SetKeepsFont(bool keeps);
  // How the column's cells choose their font (see FitText).
  FontRule CellRule(int column) const;
  // The width a cell's text can take in the column. A list of several
  // columns keeps room for its vertical scroll bar whether it shows or not,
  // so that the bar coming in changes nothing a row shows.
  int Room(int column) const;
  bool SetProperty(const std::string& name, const Value& value) override;
  QTableWidget* table() const;

 private:
  int TextWidth(const QString& text) const;
  // Chooses the first or the last row alone, or (`extend`, in a list that
  // chooses several rows) the rows from the current one to it, and scrolls
  // it into view.
  void ChooseEnd(bool last, bool extend);
  void UpdateTip(int row, int column);
  void Measure(int row, int column);
  void FitColumns();
  void RefitAll();
  std::vector<int> widest_;  // each column's widest text in the list's font
  std::vector<int> sized_;   // each column's width set once, or 0
  bool keepsFont_ = false;
};

class Line : public Control {
 public:
  static constexpr Kind kKind = Kind::Line;
  Line(Window& w, std::string name);
  // Besides its box, a line takes its two end points in window coordinates
  // (X1, Y1, X2, Y2) and then runs from the first to the second.
  bool SetProperty(const std::string& name, const Value& value) override;
  bool PassesClicks() const override { return true; }
  QLine Ends() const { return QLine(x1_, y1_, x2_, y2_); }

 private:
  void SetEnd(const std::string& name, int value);
  void PlaceEnds();
  bool hasEnds_ = false;
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

class Rectangle : public Control {
 public:
  static constexpr Kind kKind = Kind::Rectangle;
  Rectangle(Window& w, std::string name);
  bool SetProperty(const std::string& name, const Value& value) override;
  bool PassesClicks() const override { return true; }
};

}  // namespace plat
