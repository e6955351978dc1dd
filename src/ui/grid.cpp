/*
 * Keeps a table of cell texts and formats in two flat row-major arrays, where cell (r, c) sits at
 * r * cols_ + c, beside separate arrays for row and column sizes, alignments and merge marks.
 * Resize rebuilds them all and pulls the selection back into range, so the other methods change
 * the dimensions only through it. Setters check their indexes, store the value and end in Changed,
 * which repaints or notes that a repaint is due. User actions move the selection first and raise
 * the events after it, so handlers read the new state. Sort works on the rows that this selection
 * spans.
 */
#include "ui/grid.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>

#include "ui/dispatch.h"

namespace ui {

namespace {
// Sizes in twips, given out for columns and rows whose stored size is negative.
constexpr int kDefaultColWidth = 960;
constexpr int kDefaultRowHeight = 240;

// Windows-1252 upper case to lower. Accented capitals lie 32 below their small letters, as 0xC0
// and 0xE0 do; 0xD7 in that range is the multiplication sign and has no case. The four letters in
// the switch don't follow the 32 offset or lie outside the range.
unsigned char FoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
  }
}

// When one text begins the other, the shorter is smaller, so an empty text comes before all
// others. The bytes are compared unsigned: as signed chars, accented letters (0xC0 and up) would
// be negative and sort before "A". Folding goes to lower case, so "_" (0x5F) sorts before "a"
// (0x61) when case is ignored.
int CompareBytes(const std::string& a, const std::string& b, bool ignoreCase) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (ignoreCase) {
      x = FoldCase(x);
      y = FoldCase(y);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Parses a number at the start of [p, end): sign, digits, point, exponent.
const char* ParseNumber(const char* p, const char* end, double& value) {
  // Returning start means no number was read, and value is then untouched. The sign is taken here
  // because from_chars accepts no "+"; a second sign, as in "+-5", fails the digit test that
  // follows.
  const char* start = p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Digits or a point begin a number; "inf" and "nan" are words.
  if (p >= end || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.')) return start;
  auto [next, ec] = std::from_chars(p, end, value, std::chars_format::general);
  // A lone point has no digits and fails here, and so does a number too large for a double, such
  // as "1e999"; the callers then treat the text as having no number. "1e" does read, as 1, with
  // the "e" left over.
  if (ec != std::errc() || next == p) return start;
  if (negative) value = -value;
  return next;
}
}  // namespace

// Sort applies the same rules to keys it has parsed beforehand, so a change to the order here has
// to be made there too.
int CompareGenericCells(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  const bool na = ReadsAsNumber(a, &x), nb = ReadsAsNumber(b, &y);
  if (na && nb) return x < y ? -1 : x > y ? 1 : 0;
  if (na != nb) return na ? -1 : 1;
  return CompareBytes(a, b, true);
}

// The number must use up the whole text between the blanks: " 12 " reads as 12, while "12 kg" and
// "1,234" are text. Only spaces are trimmed, not tabs. An empty or blank text isn't a number, and
// value is written only on success.
bool ReadsAsNumber(const std::string& text, double* value) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && *p == ' ') ++p;
  while (end > p && end[-1] == ' ') --end;
  if (p == end) return false;
  double v = 0;
  const char* next = ParseNumber(p, end, v);
  if (next != end) return false;
  if (value) *value = v;
  return true;
}

// What follows the number is ignored, so "12 kg" gives 12 and "1,234" gives 1.
double LeadingNumber(const std::string& text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
  double v = 0;
  return ParseNumber(p, end, v) == p ? 0 : v;
}

Grid::Grid(Form& form, std::string name) : Control(ControlKind::Grid, form, std::move(name)) { Init(); }
Grid::Grid(Control& container, std::string name) : Control(ControlKind::Grid, container, std::move(name)) { Init(); }

void Grid::Init() {
  SetWidth(4800);
  SetHeight(3000);
  SetBackColor(vbWindowBackground);
  SetForeColor(vbWindowText);
  // The current cell starts at (1, 1) while the table is still 0 x 0; two rows and columns make
  // that cell exist, with one fixed row and column before it.
  Resize(2, 2);
}

// While Redraw is off, any number of changes leave one mark, which SetRedraw turns into a single
// Touch when it is switched on again.
void Grid::Changed() {
  if (redraw_)
    Touch();
  else
    pendingChange_ = true;
}

void Grid::SetRedraw(bool v) {
  redraw_ = v;
  if (v && pendingChange_) {
    pendingChange_ = false;
    Touch();
  }
}

// Cells are copied one by one because the row stride changes with the column count: going from 2
// to 5 columns, cell (1, 1) moves from index 3 to index 6. rows_ and cols_ must keep their old
// values until that copying is done. New rows and columns start with default size and alignment,
// unmerged.
void Grid::Resize(int rows, int cols) {
  std::vector<std::string> texts(static_cast<std::size_t>(rows) * cols);
  std::vector<CellFormat> formats(texts.size());
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c) {
      texts[static_cast<std::size_t>(r) * cols + c] = std::move(texts_[static_cast<std::size_t>(r) * cols_ + c]);
      formats[static_cast<std::size_t>(r) * cols + c] = std::move(formats_[static_cast<std::size_t>(r) * cols_ + c]);
    }
  texts_ = std::move(texts);
  formats_ = std::move(formats);
  rows_ = rows;
  cols_ = cols;
  colWidths_.resize(cols, -1);
  colAlignments_.resize(cols, -1);
  mergeCols_.resize(cols, 0);
  rowHeights_.resize(rows, -1);
  mergeRows_.resize(rows, 0);
  // An index past the new end falls back to the last row or column, or to 0 when there is none.
  auto clampTo = [](int v, int n) { return std::clamp(v, 0, std::max(0, n - 1)); };
  row_ = clampTo(row_, rows);
  rowSel_ = clampTo(rowSel_, rows);
  col_ = clampTo(col_, cols);
  colSel_ = clampTo(colSel_, cols);
  // The first scrolled row stays below the fixed rows where there is such a row. The lower bound
  // is itself held to the last row, since clamp needs its bounds in order: with 1 row and 1 fixed
  // row both are 0.
  topRow_ = std::clamp(topRow_, std::min(fixedRows_, std::max(0, rows - 1)), std::max(0, rows - 1));
  leftCol_ = std::clamp(leftCol_, std::min(fixedCols_, std::max(0, cols - 1)), std::max(0, cols - 1));
  Changed();
}

void Grid::SetRows(int rows) {
  // The fixed rows must fit in the table, so they have to be lowered before the row count can go
  // below them.
  if (rows < 0 || rows < fixedRows_) throw ControlError(Name() + ": invalid Rows value");
  if (rows != rows_) Resize(rows, cols_);
}

void Grid::SetCols(int cols) {
  if (cols < 0 || cols < fixedCols_) throw ControlError(Name() + ": invalid Cols value");
  if (cols != cols_) Resize(rows_, cols);
}

void Grid::SetFixedRows(int v) {
  if (v < 0 || v > rows_) throw ControlError(Name() + ": invalid FixedRows value");
  fixedRows_ = v;
  Changed();
}

void Grid::SetFixedCols(int v) {
  if (v < 0 || v > cols_) throw ControlError(Name() + ": invalid FixedCols value");
  fixedCols_ = v;
  Changed();
}

void Grid::CheckRow(int row) const {
  if (row < 0 || row >= rows_) throw ControlError(Name() + ": subscript out of range (row " + std::to_string(row) + ")");
}

void Grid::CheckCol(int col) const {
  if (col < 0 || col >= cols_) throw ControlError(Name() + ": subscript out of range (col " + std::to_string(col) + ")");
}

void Grid::CheckCell(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
}

const std::string& Grid::TextMatrix(int row, int col) const {
  CheckCell(row, col);
  return texts_[static_cast<std::size_t>(row) * cols_ + col];
}

void Grid::SetTextMatrix(int row, int col, const std::string& text) {
  CheckCell(row, col);
  std::string& cell = texts_[static_cast<std::size_t>(row) * cols_ + col];
  if (cell != text) {
    cell = text;
    Changed();
  }
}

// Writes every selected cell under flexFillRepeat, otherwise the current one. Cells that already
// hold the text cause no repaint.
void Grid::SetText(const std::string& text) {
  ForSelectedCells([&](int r, int c) { SetTextMatrix(r, c, text); });
}

// Collapses the selection in the row direction only; the column range stays until SetCol. A block
// is therefore selected by SetRow and SetCol first, then SetRowSel and SetColSel, because a later
// SetRow would undo SetRowSel.
void Grid::SetRow(int row) {
  CheckRow(row);
  row_ = rowSel_ = row;
  Changed();
}

void Grid::SetCol(int col) {
  CheckCol(col);
  col_ = colSel_ = col;
  Changed();
}

void Grid::SetRowSel(int row) {
  CheckRow(row);
  rowSel_ = row;
  Changed();
}

void Grid::SetColSel(int col) {
  CheckCol(col);
  colSel_ = col;
  Changed();
}

int Grid::ColWidth(int col) const {
  CheckCol(col);
  return colWidths_[col] < 0 ? kDefaultColWidth : colWidths_[col];
}

// Column -1 sets all the present columns; ones added later start at the default width. A negative
// width brings the default back, while 0 is kept as a real width.
void Grid::SetColWidth(int col, int twips) {
  if (col == -1) {
    std::fill(colWidths_.begin(), colWidths_.end(), twips);
  } else {
    CheckCol(col);
    colWidths_[col] = twips;
  }
  Changed();
}

int Grid::RowHeight(int row) const {
  CheckRow(row);
  return rowHeights_[row] < 0 ? kDefaultRowHeight : rowHeights_[row];
}

void Grid::SetRowHeight(int row, int twips) {
  if (row == -1) {
    std::fill(rowHeights_.begin(), rowHeights_.end(), twips);
  } else {
    CheckRow(row);
    rowHeights_[row] = twips;
  }
  Changed();
}

int Grid::ColAlignment(int col) const {
  CheckCol(col);
  return colAlignments_[col] < 0 ? flexAlignGeneral : colAlignments_[col];
}

// Column -1 sets all columns. An alignment of -1 is refused, so flexAlignGeneral is the way back
// to what an unset column reports.
void Grid::SetColAlignment(int col, int alignment) {
  if (alignment < 0 || alignment > flexAlignGeneral) throw ControlError(Name() + ": invalid alignment");
  if (col == -1) {
    std::fill(colAlignments_.begin(), colAlignments_.end(), alignment);
  } else {
    CheckCol(col);
    colAlignments_[col] = alignment;
  }
  Changed();
}

// Either end of the selection may be the larger one, as after an upward drag, hence the min and
// max. The bounds are read again on each pass, so f must not move the selection.
template <class F>
void Grid::ForSelectedCells(F f) {
  if (fillStyle_ != flexFillRepeat) {
    f(row_, col_);
    return;
  }
  for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r)
    for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) f(r, c);
}

const CellFormat& Grid::Format(int row, int col) const {
  CheckCell(row, col);
  return formats_[static_cast<std::size_t>(row) * cols_ + col];
}

// The cell's own colour wins when it isn't negative; without one, a heading cell takes the fixed
// colour and a data cell the grid's.
long Grid::CellBackColor() const {
  long v = Format(row_, col_).BackColor;
  return v >= 0 ? v : (row_ < fixedRows_ || col_ < fixedCols_) ? backColorFixed_ : BackColor();
}

void Grid::SetCellBackColor(long v) {
  ForSelectedCells([&](int r, int c) { FormatAt(r, c).BackColor = v; });
  Changed();
}

void Grid::SetCellForeColor(long v) {
  ForSelectedCells([&](int r, int c) { FormatAt(r, c).ForeColor = v; });
  Changed();
}

void Grid::SetCellFontBold(bool v) {
  // False is stored as 0, not as the unset -1, so the cell is then explicitly not bold.
  ForSelectedCells([&](int r, int c) { FormatAt(r, c).Bold = v ? 1 : 0; });
  Changed();
}

void Grid::SetCellAlignment(int v) {
  if (v < 0 || v > flexAlignGeneral) throw ControlError(Name() + ": invalid alignment");
  ForSelectedCells([&](int r, int c) { FormatAt(r, c).Alignment = v; });
  Changed();
}

void Grid::SetMergeRow(int row, bool v) {
  CheckRow(row);
  mergeRows_[row] = v;
  Changed();
}

void Grid::SetMergeCol(int col, bool v) {
  CheckCol(col);
  mergeCols_[col] = v;
  Changed();
}

// Finds runs of equal, non-empty texts, first along the marked rows, then down the marked columns.
// A row run claims its cells in covered, and a column run stops at a claimed cell, so no two spans
// overlap. Each span is one row high or one column wide. In a marked row reading "A", "A", "", "",
// only the first two cells merge.
std::vector<CellSpan> Grid::MergedSpans() const {
  std::vector<CellSpan> spans;
  if (mergeCells_ == flexMergeNever) return spans;
  std::vector<char> covered(texts_.size(), 0);
  auto text = [&](int r, int c) -> const std::string& { return texts_[static_cast<std::size_t>(r) * cols_ + c]; };
  for (int r = 0; r < rows_; ++r) {
    if (!mergeRows_[r]) continue;
    for (int c = 0; c < cols_;) {
      int end = c + 1;
      while (end < cols_ && !text(r, c).empty() && text(r, end) == text(r, c)) ++end;
      if (end - c > 1) {
        spans.push_back({r, c, 1, end - c});
        for (int k = c; k < end; ++k) covered[static_cast<std::size_t>(r) * cols_ + k] = 1;
      }
      c = end;
    }
  }
  for (int c = 0; c < cols_; ++c) {
    if (!mergeCols_[c]) continue;
    for (int r = 0; r < rows_;) {
      int end = r + 1;
      if (!covered[static_cast<std::size_t>(r) * cols_ + c])
        while (end < rows_ && !text(r, c).empty() && !covered[static_cast<std::size_t>(end) * cols_ + c] &&
               text(end, c) == text(r, c))
          ++end;
      if (end - r > 1) spans.push_back({r, c, end - r, 1});
      r = end;
    }
  }
  return spans;
}

// Generic ascending puts "10", "9", "abc", "" in the order "9", "10", "", "abc". Numeric ascending
// gives "abc", "", "9", "10", the first two both counting 0 and keeping their order. Only texts
// and formats move: row heights, merge marks and the selection stay at their positions.
void Grid::Sort(int order) {
  if (order < flexSortGenericAscending || order > flexSortStringDescending) {
    if (order == flexSortNone) return;
    throw ControlError(Name() + ": invalid sort setting " + std::to_string(order));
  }
  int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  if (r1 == r2) {
    r1 = fixedRows_;
    r2 = rows_ - 1;
  }
  int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  // Fewer than two rows need no sorting; this also catches a table without data rows, where r2 is
  // below r1.
  if (r2 - r1 < 1 || cols_ == 0) return;
  int keyCols = c2 - c1 + 1;
  int count = r2 - r1 + 1;

  struct Key {
    bool number;
    double value;
  };
  // Each key cell is parsed once here, not at every comparison. Keys and the indexes in perm count
  // from r1, not from the top of the table.
  std::vector<Key> keys(static_cast<std::size_t>(count) * keyCols);
  bool generic = order <= flexSortGenericDescending;
  bool numeric = order == flexSortNumericAscending || order == flexSortNumericDescending;
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < keyCols; ++k) {
      Key& key = keys[static_cast<std::size_t>(i) * keyCols + k];
      const std::string& t = TextMatrix(r1 + i, c1 + k);
      key.value = 0;
      key.number = generic ? ReadsAsNumber(t, &key.value) : false;
      if (numeric) key.value = LeadingNumber(t);
    }
  bool ignoreCase = generic || order == flexSortStringNoCaseAscending || order == flexSortStringNoCaseDescending;
  // Numbers go before texts without exception, which keeps the order consistent. Comparing mixed
  // pairs as text would make a circle: 9 < 10 by value, "10" < "5x" and "5x" < "9" as text;
  // stable_sort needs an order without one.
  auto compare = [&](int a, int b) {
    for (int k = 0; k < keyCols; ++k) {
      const Key& ka = keys[static_cast<std::size_t>(a) * keyCols + k];
      const Key& kb = keys[static_cast<std::size_t>(b) * keyCols + k];
      int result;
      if (numeric || (ka.number && kb.number))
        result = ka.value < kb.value ? -1 : ka.value > kb.value ? 1 : 0;
      else if (ka.number != kb.number)
        result = ka.number ? -1 : 1;
      else
        result = CompareBytes(TextMatrix(r1 + a, c1 + k), TextMatrix(r1 + b, c1 + k), ignoreCase);
      if (result != 0) return result;
    }
    return 0;
  };
  // The even orders are the descending ones. Swapping the two arguments reverses the order yet
  // still reports equal rows as equal, so they keep their sequence in both directions.
  bool descending = order % 2 == 0;
  std::vector<int> perm(count);
  std::iota(perm.begin(), perm.end(), 0);
  std::stable_sort(perm.begin(), perm.end(),
                   [&](int a, int b) { return descending ? compare(b, a) < 0 : compare(a, b) < 0; });

  // perm[i] is the old place of the row that ends up i-th. The rows go through a second buffer,
  // since writing them straight back would overwrite rows not yet moved. This has to wait until
  // sorting is over, because compare reads the texts in place.
  std::vector<std::string> texts(static_cast<std::size_t>(count) * cols_);
  std::vector<CellFormat> formats(texts.size());
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < cols_; ++c) {
      std::size_t from = static_cast<std::size_t>(r1 + perm[i]) * cols_ + c;
      texts[static_cast<std::size_t>(i) * cols_ + c] = std::move(texts_[from]);
      formats[static_cast<std::size_t>(i) * cols_ + c] = std::move(formats_[from]);
    }
  std::move(texts.begin(), texts.end(), texts_.begin() + static_cast<std::ptrdiff_t>(r1) * cols_);
  std::move(formats.begin(), formats.end(), formats_.begin() + static_cast<std::ptrdiff_t>(r1) * cols_);
  Changed();
}

// Heading cells are emptied too; merge marks and the selection stay.
void Grid::Clear() {
  for (auto& t : texts_) t.clear();
  std::fill(formats_.begin(), formats_.end(), CellFormat{});
  Changed();
}

void Grid::AddItem(const std::string& item, int index) {
  if (index < -1 || index > rows_) throw ControlError(Name() + ": invalid row index " + std::to_string(index));
  // Taken before Resize, which raises rows_. An index of -1 or equal to the row count appends, and
  // the shifting loop then does nothing.
  int at = index < 0 ? rows_ : index;
  Resize(rows_ + 1, cols_);
  // Shift the rows below down by one.
  for (int r = rows_ - 1; r > at; --r) {
    // Going from the bottom up keeps each row intact until it has been copied: inserting at 1 into
    // three rows moves row 2 to 3, then row 1 to 2. Height and merge mark travel with their row.
    for (int c = 0; c < cols_; ++c) {
      texts_[static_cast<std::size_t>(r) * cols_ + c] = std::move(texts_[static_cast<std::size_t>(r - 1) * cols_ + c]);
      formats_[static_cast<std::size_t>(r) * cols_ + c] = formats_[static_cast<std::size_t>(r - 1) * cols_ + c];
    }
    rowHeights_[r] = rowHeights_[r - 1];
    mergeRows_[r] = mergeRows_[r - 1];
  }
  rowHeights_[at] = -1;
  mergeRows_[at] = 0;
  // A start of npos means the item is used up. With three columns, "a", tab, "b" fills two cells
  // and leaves the third empty; parts beyond the last column are dropped.
  std::size_t start = 0;
  for (int c = 0; c < cols_; ++c) {
    std::size_t tab = start == std::string::npos ? std::string::npos : item.find('\t', start);
    texts_[static_cast<std::size_t>(at) * cols_ + c] =
        start == std::string::npos ? std::string() : item.substr(start, tab == std::string::npos ? tab : tab - start);
    formats_[static_cast<std::size_t>(at) * cols_ + c] = CellFormat{};
    start = tab == std::string::npos ? std::string::npos : tab + 1;
  }
  Changed();
}

void Grid::RemoveItem(int index) {
  CheckRow(index);
  if (index < fixedRows_) throw ControlError(Name() + ": cannot remove a fixed row");
  // One data row must remain: with 1 fixed row, a table of 3 rows may lose one, a table of 2 may
  // not.
  if (rows_ - 1 < fixedRows_ + 1) throw ControlError(Name() + ": cannot remove the last non-fixed row");
  // Rows move up from the top down, the reverse of AddItem, and Resize then cuts off the spare
  // last row, brings the selection into range and reports the change.
  for (int r = index; r < rows_ - 1; ++r) {
    for (int c = 0; c < cols_; ++c) {
      texts_[static_cast<std::size_t>(r) * cols_ + c] = std::move(texts_[static_cast<std::size_t>(r + 1) * cols_ + c]);
      formats_[static_cast<std::size_t>(r) * cols_ + c] = formats_[static_cast<std::size_t>(r + 1) * cols_ + c];
    }
    rowHeights_[r] = rowHeights_[r + 1];
    mergeRows_[r] = mergeRows_[r + 1];
  }
  Resize(rows_ - 1, cols_);
}

// Clicks outside the table, or while the grid takes no input, are ignored. A click in the corner
// where fixed rows and columns meet leaves the selection alone but still raises Click.
void Grid::UserClickCell(int row, int col) {
  if (!AcceptsInput() || row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  Dispatch([&] {
    int oldRow = row_, oldCol = col_;
    mouseRow_ = row;
    mouseCol_ = col;
    if (row < fixedRows_ && col >= fixedCols_) {
      // A heading selects its column.
      row_ = std::min(fixedRows_, rows_ - 1);
      // With 5 rows, 1 of them fixed, a click on the heading of column 2 selects rows 1 to 4 of
      // that column, so a Sort called from the Click handler orders all data rows by it.
      rowSel_ = rows_ - 1;
      col_ = colSel_ = col;
    } else if (col < fixedCols_ && row >= fixedRows_) {
      // A row heading selects its row.
      col_ = std::min(fixedCols_, cols_ - 1);
      colSel_ = cols_ - 1;
      row_ = rowSel_ = row;
    } else if (row >= fixedRows_ && col >= fixedCols_) {
      row_ = rowSel_ = row;
      col_ = colSel_ = col;
    }
    Changed();
    // A heading click can also move the current cell and so raise EnterCell, which comes before
    // Click.
    if (row_ != oldRow || col_ != oldCol) EnterCell();
    Click();
  });
}

// The drag may run in any direction, leaving row_ above or below rowSel_; the selection's readers
// sort the ends themselves. If either end is a fixed cell or outside the table, nothing changes.
void Grid::UserDragCells(int fromRow, int fromCol, int toRow, int toCol) {
  auto inside = [this](int r, int c) { return r >= fixedRows_ && r < rows_ && c >= fixedCols_ && c < cols_; };
  if (!AcceptsInput() || !inside(fromRow, fromCol) || !inside(toRow, toCol)) return;
  Dispatch([&] {
    const int oldRow = row_, oldCol = col_;
    mouseRow_ = toRow;
    mouseCol_ = toCol;
    row_ = fromRow;
    col_ = fromCol;
    rowSel_ = toRow;
    colSel_ = toCol;
    Changed();
    if (row_ != oldRow || col_ != oldCol) EnterCell();
  });
}

// Only the mouse cell is set; the current cell and the selection stay where they were.
void Grid::UserDblClickCell(int row, int col) {
  if (!AcceptsInput() || row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  mouseRow_ = row;
  mouseCol_ = col;
  Dispatch([this] { DblClick(); });
}

}  // namespace ui
