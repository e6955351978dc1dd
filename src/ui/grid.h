// The flex grid: a table of text cells with fixed (heading) rows and
// columns, per-cell colours, fonts and alignment, merged cells and sorting.
// Also used hidden, as a sort table.
//
// The current cell is Row/Col; Row..RowSel by Col..ColSel is the selection.
// Setting Row or Col moves the selection to that one cell. Cell formatting
// setters (CellBackColor ...) act on the current cell, or on the whole
// selection while FillStyle is flexFillRepeat.
//
// Sort orders the rows Row..RowSel (all non-fixed rows when the selection is
// one row) by the columns Col..ColSel, left to right, keeping the order of
// equal rows; rows move with their cell formatting. The orders:
//   generic (1, 2): a cell that reads as a number compares as a number;
//     numbers sort before texts, texts compare ignoring case and an empty
//     cell is the smallest text; descending is the exact reverse;
//   numeric (3, 4): every cell by its leading number (a text without one, or
//     an empty cell, counts 0);
//   string ignoring case (5, 6) and string with case (7, 8): by character
//     codes of Windows-1252, ignoring case or not.
// Programmatic changes of Row/Col raise no event; EnterCell comes only from
// the user moving to a cell.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

enum GridSort : int {
  flexSortNone = 0,
  flexSortGenericAscending = 1,
  flexSortGenericDescending = 2,
  flexSortNumericAscending = 3,
  flexSortNumericDescending = 4,
  flexSortStringNoCaseAscending = 5,
  flexSortStringNoCaseDescending = 6,
  flexSortStringAscending = 7,
  flexSortStringDescending = 8,
};
enum GridAlignment : int {
  flexAlignLeftTop = 0,
  flexAlignLeftCenter = 1,
  flexAlignLeftBottom = 2,
  flexAlignCenterTop = 3,
  flexAlignCenterCenter = 4,
  flexAlignCenterBottom = 5,
  flexAlignRightTop = 6,
  flexAlignRightCenter = 7,
  flexAlignRightBottom = 8,
  flexAlignGeneral = 9,  // text left, numbers right, centred vertically
};
enum GridMerge : int { flexMergeNever = 0, flexMergeFree = 1, flexMergeRestrictRows = 2, flexMergeRestrictColumns = 3,
                       flexMergeRestrictAll = 4 };
enum GridFill : int { flexFillSingle = 0, flexFillRepeat = 1 };
enum GridSelection : int { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };
// Scroll bars shown when the cells need more room than the grid has.
enum GridScrollBars : int { flexScrollBarNone = 0, flexScrollBarHorizontal = 1, flexScrollBarVertical = 2,
                            flexScrollBarBoth = 3 };

// Formatting of one cell; "unset" values take the grid's own.
struct CellFormat {
  long BackColor = -1;
  long ForeColor = -1;
  int Alignment = -1;
  signed char Bold = -1;
  signed char Italic = -1;
  float FontSize = 0;
  std::string FontName;
  bool operator==(const CellFormat&) const = default;
};

// A block of merged cells, for the host.
struct CellSpan {
  int Row, Col, Rows, Cols;
};

class Grid : public Control {
 public:
  Grid(Form& form, std::string name);
  Grid(Control& container, std::string name);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  // Changing the size keeps the cells that remain.
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int v);
  void SetFixedCols(int v);

  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);
  // The current cell's text.
  const std::string& Text() const { return TextMatrix(row_, col_); }
  void SetText(const std::string& text);

  int Row() const { return row_; }
  int Col() const { return col_; }
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  void SetRow(int row);
  void SetCol(int col);
  void SetRowSel(int row);
  void SetColSel(int col);
  // The first data row shown at the top.
  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  // The cell under the mouse, set before the mouse events.
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  void SetMouseCell(int row, int col) {
    mouseRow_ = row;
    mouseCol_ = col;
  }

  // Twips; -1 is the default size.
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alignment);

  // Formatting of the current cell (or the selection with flexFillRepeat).
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int v) { fillStyle_ = v; }
  long CellBackColor() const;
  void SetCellBackColor(long v);
  void SetCellForeColor(long v);
  void SetCellFontBold(bool v);
  void SetCellAlignment(int v);
  // Direct access to any cell's formatting.
  const CellFormat& Format(int row, int col) const;

  long BackColorFixed() const { return backColorFixed_; }
  void SetBackColorFixed(long v) { Set(backColorFixed_, v); }
  long ForeColorFixed() const { return foreColorFixed_; }
  void SetForeColorFixed(long v) { Set(foreColorFixed_, v); }
  long BackColorBkg() const { return backColorBkg_; }
  void SetBackColorBkg(long v) { Set(backColorBkg_, v); }
  long BackColorSel() const { return backColorSel_; }
  void SetBackColorSel(long v) { Set(backColorSel_, v); }
  long ForeColorSel() const { return foreColorSel_; }
  void SetForeColorSel(long v) { Set(foreColorSel_, v); }
  long GridColor() const { return gridColor_; }
  void SetGridColor(long v) { Set(gridColor_, v); }
  int SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(int v) { Set(selectionMode_, v); }
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int v) { Set(scrollBars_, v); }

  // Merging: adjacent cells of equal text merge across the rows marked by
  // MergeRow and down the columns marked by MergeCol, while MergeCells is
  // not flexMergeNever.
  int MergeCells() const { return mergeCells_; }
  void SetMergeCells(int v) { Set(mergeCells_, v); }
  void SetMergeRow(int row, bool v);
  void SetMergeCol(int col, bool v);
  std::vector<CellSpan> MergedSpans() const;

  // While false the screen is not updated (many changes, one paint).
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool v);

  // Sorts as described at the top; flexSortNone does nothing.
  void Sort(int order);
  // Empties every cell (texts and formatting); sizes stay.
  void Clear();
  // Adds a row whose cells are the tab-separated parts of item, at the end
  // or before row index.
  void AddItem(const std::string& item, int index = -1);
  void RemoveItem(int index);

  // The user moved to a cell (EnterCell when it changed) and clicked it.
  void UserClickCell(int row, int col);
  void UserDblClickCell(int row, int col);
  // The user dragged over the cells from one to another: the first is the
  // current cell (EnterCell when it changed), the selection reaches the
  // other; no Click. Fixed cells take no part.
  void UserDragCells(int fromRow, int fromCol, int toRow, int toCol);

  Event<> EnterCell;

 private:
  void Init();
  void Resize(int rows, int cols);
  void CheckCell(int row, int col) const;
  void CheckRow(int row) const;
  void CheckCol(int col) const;
  CellFormat& FormatAt(int row, int col) { return formats_[static_cast<std::size_t>(row) * cols_ + col]; }
  template <class F>
  void ForSelectedCells(F f);
  void Changed();

  int rows_ = 0, cols_ = 0;
  int fixedRows_ = 1, fixedCols_ = 1;
  std::vector<std::string> texts_;
  std::vector<CellFormat> formats_;
  std::vector<int> colWidths_, rowHeights_, colAlignments_;
  std::vector<char> mergeRows_, mergeCols_;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  int mouseRow_ = 0, mouseCol_ = 0;
  int fillStyle_ = flexFillSingle;
  long backColorFixed_ = vbButtonFace;
  long foreColorFixed_ = vbButtonText;
  long backColorBkg_ = vbApplicationWorkspace;
  long backColorSel_ = vbHighlight;
  long foreColorSel_ = vbHighlightText;
  long gridColor_ = RGB(192, 192, 192);
  int selectionMode_ = flexSelectionFree;
  int scrollBars_ = flexScrollBarBoth;
  int mergeCells_ = flexMergeNever;
  bool redraw_ = true;
  bool pendingChange_ = false;
};

// Whether a cell text reads as a number (blanks around it allowed), and its value.
bool ReadsAsNumber(const std::string& text, double* value = nullptr);
// Two cell texts in the order of the generic sort: numbers by value and
// before text, text by its bytes ignoring case (-1, 0 or 1).
int CompareGenericCells(const std::string& a, const std::string& b);
// The leading number of a text, 0 without one.
double LeadingNumber(const std::string& text);

}  // namespace ui
