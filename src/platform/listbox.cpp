// The list: rows of cells in one or more columns, each cell's text rounded
// or cut to its column's room in the column's one font.
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/control_kit.h"
#include "platform/controls.h"
#include "platform/fitting.h"
#include "platform/window.h"

namespace plat {

using namespace detail;

namespace {

// The width a list cell's text can take in a cell drawn this wide: item text
// keeps a margin each side.
int CellRoom(const QWidget* list, int width) {
  return width - 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
}

// Draws list rows as usual, but a row that is not selected never shows the
// keyboard focus frame: before the user chooses a row, none looks chosen.
// Each cell shows its text as FitText decides for its column's room, in its
// column's one font.
class ListDelegate : public QStyledItemDelegate {
 public:
  ListDelegate(QObject* parent, const Listbox& list) : QStyledItemDelegate(parent), list_(list) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected)) option->state &= ~QStyle::State_HasFocus;
    if (option->features & QStyleOptionViewItem::HasDisplay) {
      const int column = index.column();
      const FittedText shown = FitText(option->text, list_.Room(column), option->font, list_.CellRule(column));
      option->text = shown.text;
      option->font = FittingFont(option->font, shown.smaller);
    }
  }

 private:
  const Listbox& list_;
};

}  // namespace

Listbox::Listbox(Window& w, std::string name)
    : Control(w, Kind::Listbox, std::move(name), new QTableWidget(w.Content())) {
  QTableWidget* t = table();
  t->setColumnCount(1);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->verticalHeader()->setDefaultSectionSize(18);
  t->setShowGrid(false);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The arrow keys step through the rows; Tab and Shift+Tab move the focus
  // on to the next or previous control, as from any other control.
  t->setTabKeyNavigation(false);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  t->setWordWrap(false);
  t->setItemDelegate(new ListDelegate(t, *this));
  // A disabled list is a display the user reads but cannot choose from (the
  // right-triangle solver's formulas): it is drawn in the colours of an
  // enabled one, not greyed out.
  QPalette palette = t->palette();
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::Window, QPalette::WindowText,
                                   QPalette::AlternateBase})
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  t->setPalette(palette);
  QObject::connect(t, &QTableWidget::itemSelectionChanged, t, [this] { Raise("Change"); });
  // In a list with no row chosen the first arrow key chooses the first row
  // (Down) or the last (Up), as a click on it would. Home and End, with or
  // without Ctrl, choose the first and the last row alone, and Shift+Home
  // and Shift+End in a list that chooses several rows extend the choice
  // from the current row to that one.
  new Watcher(t, [this](QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) &&
        (modifiers & ~(Qt::ControlModifier | Qt::ShiftModifier)) == Qt::NoModifier) {
      ChooseEnd(key->key() == Qt::Key_End, modifiers & Qt::ShiftModifier);
      return true;
    }
    if ((key->key() != Qt::Key_Down && key->key() != Qt::Key_Up) || modifiers != Qt::NoModifier ||
        ListIndex() >= 0 || ListCount() == 0)
      return false;
    ChooseEnd(key->key() == Qt::Key_Up, false);
    return true;
  });
  new Watcher(t->viewport(), [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && HasHandler("CellClick")) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      QPoint pos = mouse->position().toPoint();
      QModelIndex index = table()->indexAt(pos);
      if (!index.isValid()) return false;
      EventArgs args;
      args.row = index.row();
      args.column = index.column();
      QRect cell = table()->visualRect(index);
      args.x = pos.x() - cell.left();
      args.y = pos.y() - cell.top();
      return Raise("CellClick", args);
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
      Raise("DoubleClick");
      return false;
    }
    if (event->type() == QEvent::Resize) RefitAll();
    return false;
  });
}

void Listbox::ChooseEnd(bool last, bool extend) {
  if (ListCount() == 0) return;
  QTableWidget* t = table();
  const int row = last ? ListCount() - 1 : 0;
  const QModelIndex current = t->currentIndex();
  if (extend && current.isValid() && t->selectionMode() != QAbstractItemView::SingleSelection) {
    const QItemSelection rows(t->model()->index(std::min(row, current.row()), 0),
                              t->model()->index(std::max(row, current.row()), t->columnCount() - 1));
    t->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    t->selectionModel()->setCurrentIndex(t->model()->index(row, 0), QItemSelectionModel::NoUpdate);
  } else {
    t->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  t->scrollToItem(t->item(row, 0));
}

// A text's width in the list's font, to the next whole pixel.
int Listbox::TextWidth(const QString& text) const {
  return static_cast<int>(std::ceil(QFontMetricsF(table()->font()).horizontalAdvance(text)));
}

int Listbox::Room(int column) const {
  const QTableWidget* t = table();
  // A cell is drawn a pixel narrower than its column where a grid line shows.
  const int width = t->columnCount() == 1 ? t->viewport()->width() : t->columnWidth(column);
  return CellRoom(t, width - (t->showGrid() ? 1 : 0));
}

bool Listbox::DrawsSmaller(int column) const {
  return !keepsFont_ && column >= 0 && column < static_cast<int>(widest_.size()) && widest_[column] > Room(column);
}

void Listbox::UpdateTip(int row, int column) {
  QTableWidgetItem* item = table()->item(row, column);
  if (!item) return;
  const bool whole = FitText(item->text(), Room(column), table()->font(), CellRule(column)).exact;
  const QString tip = whole ? QString() : item->text();
  if (item->toolTip() != tip) item->setToolTip(tip);
}

void Listbox::Measure(int row, int column) {
  QTableWidgetItem* item = table()->item(row, column);
  if (!item) return;
  if (static_cast<int>(widest_.size()) < table()->columnCount()) widest_.resize(table()->columnCount(), 0);
  // A text too long to show whole counts as wider than any column, unmeasured.
  const QString& text = item->text();
  const int width =
      text.size() > 2 * table()->viewport()->width() ? std::numeric_limits<int>::max() : TextWidth(text);
  const bool smaller = DrawsSmaller(column);
  widest_[column] = std::max(widest_[column], width);
  UpdateTip(row, column);
  // A row that needs the smaller font turns its whole column to it.
  if (DrawsSmaller(column) != smaller) table()->viewport()->update();
}

// Columns share the list's width, less room kept for the vertical scroll bar
// whether it shows or not, and the list never scrolls sideways: a column
// sized once keeps its width, and the others share the rest. Cells show
// their texts as FitText decides, with the whole text in the cell's tooltip
// where it does not show whole.
void Listbox::FitColumns() {
  QTableWidget* t = table();
  const int columns = t->columnCount();
  if (columns == 1) return;
  const int available =
      std::max(t->maximumViewportSize().width() - t->verticalScrollBar()->sizeHint().width(), columns);
  std::vector<int> widths(columns, 0);
  std::vector<int> sharing;  // the columns not sized once
  int sizedTotal = 0;
  for (int c = 0; c < columns; ++c) {
    widths[c] = c < static_cast<int>(sized_.size()) ? sized_[c] : 0;
    sizedTotal += widths[c];
    if (widths[c] == 0) sharing.push_back(c);
  }
  // The columns sized once leave the others at least a quarter of the list.
  const int most = sharing.empty() ? available : available - available / 4;
  if (sizedTotal > most) {
    const int before = sizedTotal;
    sizedTotal = 0;
    for (int& w : widths) sizedTotal += (w = static_cast<int>(static_cast<long long>(w) * most / before));
  }
  const int share = sharing.empty() ? 0 : (available - sizedTotal) / static_cast<int>(sharing.size());
  for (int c : sharing) widths[c] = share;
  if (!sharing.empty()) widths[sharing.back()] += available - sizedTotal - share * static_cast<int>(sharing.size());
  bool changed = false;
  for (int c = 0; c < columns; ++c)
    if (t->columnWidth(c) != widths[c]) {
      t->setColumnWidth(c, widths[c]);
      changed = true;
    }
  if (!changed) return;
  for (int row = 0; row < t->rowCount(); ++row)
    for (int c = 0; c < columns; ++c) UpdateTip(row, c);
  t->viewport()->update();
}

void Listbox::SizeColumnFor(int column, const std::vector<std::string>& texts) {
  if (column < 0 || column >= ColumnCount()) return;
  if (static_cast<int>(sized_.size()) < ColumnCount()) sized_.resize(ColumnCount(), 0);
  int widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, TextWidth(Q(text)));
  // The text, the cell's margins and a grid line.
  sized_[column] = widest - CellRoom(table(), 0) + (table()->showGrid() ? 1 : 0);
  FitColumns();
}

// Measures every cell again (the list's width or font changed).
void Listbox::RefitAll() {
  widest_.assign(table()->columnCount(), 0);
  FitColumns();
  for (int row = 0; row < table()->rowCount(); ++row)
    for (int column = 0; column < table()->columnCount(); ++column) Measure(row, column);
  table()->viewport()->update();
}

FontRule Listbox::CellRule(int column) const {
  if (keepsFont_) return FontRule::OwnOnly;
  return DrawsSmaller(column) ? FontRule::SmallerOnly : FontRule::SmallerWhereNeeded;
}

void Listbox::SetKeepsFont(bool keeps) {
  if (keepsFont_ == keeps) return;
  keepsFont_ = keeps;
  RefitAll();
}

std::string Listbox::ShownCell(int row, int column) const {
  QTableWidgetItem* item = table()->item(row, column);
  if (!item) return {};
  return S(FitText(item->text(), Room(column), table()->font(), CellRule(column)).text);
}
void Listbox::ShowRow(int row) {
  QTableWidgetItem* item = table()->item(row, 0);
  if (!item) return;
  // The scroll range follows the rows only once the list is laid out again.
  table()->doItemsLayout();
  table()->scrollToItem(item);
}
QTableWidget* Listbox::table() const { return static_cast<QTableWidget*>(widget()); }
int Listbox::ColumnCount() const { return table()->columnCount(); }
void Listbox::SetColumnCount(int columns) {
  QTableWidget* t = table();
  t->setColumnCount(std::max(columns, 1));
  t->horizontalHeader()->setSectionResizeMode(t->columnCount() > 1 ? QHeaderView::Fixed : QHeaderView::Stretch);
  RefitAll();
}
int Listbox::ListCount() const { return table()->rowCount(); }
void Listbox::AddRow(const std::string& firstCell) {
  int row = table()->rowCount();
  table()->insertRow(row);
  for (int c = 0; c < table()->columnCount(); ++c) table()->setItem(row, c, new QTableWidgetItem());
  table()->item(row, 0)->setText(Q(firstCell));
  Measure(row, 0);
}
void Listbox::DeleteAllRows() {
  table()->setRowCount(0);
  // A list filled again starts at its first row, not where the rows it
  // held were scrolled to: the scroll range follows the rows only once the
  // list is laid out again, and would keep the old position meanwhile.
  table()->verticalScrollBar()->setValue(0);
  RefitAll();
}
int Listbox::ListIndex() const {
  const auto rows = table()->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}
void Listbox::SetListIndex(int row) {
  if (row < 0 || row >= ListCount())
    table()->clearSelection();
  else  // the row alone, whatever keys the user holds down
    table()->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
bool Listbox::Selected(int row) const {
  if (row < 0 || row >= ListCount()) return false;
  return table()->selectionModel()->isRowSelected(row, QModelIndex());
}
std::string Listbox::Cell(int row, int column) const {
  QTableWidgetItem* item = table()->item(row, column);
  return item ? S(item->text()) : std::string();
}
void Listbox::SetCell(int row, int column, const std::string& text) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
    throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(column) +
                            " is outside list " + Name());
  table()->item(row, column)->setText(Q(text));
  Measure(row, column);
}
void Listbox::SetCellAlignment(int row, int column, int alignment) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
    throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(column) +
                            " is outside list " + Name());
  table()->item(row, column)->setTextAlignment(Horizontal(alignment) | Qt::AlignVCenter);
}
int Listbox::CellAlignment(int row, int column) const {
  QTableWidgetItem* item = table()->item(row, column);
  if (!item) return 0;
  int align = item->textAlignment() & Qt::AlignHorizontal_Mask;
  if (align == Qt::AlignHCenter) return 2;
  if (align == Qt::AlignRight) return 3;
  return 0;
}
bool Listbox::SetProperty(const std::string& name, const Value& value) {
  if (name == "ColumnCount") SetColumnCount(AsInt(value));
  else if (name == "GridLinesHorizontal" || name == "GridLinesVertical") table()->setShowGrid(AsInt(value) != 0);
  else if (name == "SelectionType")  // 0: one row at a time, 1: several rows
    table()->setSelectionMode(AsInt(value) == 1 ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
  else
    return Control::SetProperty(name, value);
  return true;
}

}  // namespace plat
