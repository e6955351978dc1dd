// The flex grid: sort orders, selection, rows, merging.
#include <gtest/gtest.h>

#include "support/test_host.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

using testing_support::TestHost;

// Each test drives one RosterGrid on a fresh window through its setters and reads the result back
// as text, formats, spans or counters. Most of the behaviour hangs on the current cell (Row, Col)
// and the far end of the selection (RowSel, ColSel), which sorting, cell formatting and clicks
// share. Tests therefore place Row and Col first and extend the selection afterwards. The host is
// declared before the window, so it is still alive when the window is destroyed.
struct Window : ui::Form {
  Window() : Form("GridWindow") {}
  ui::Grid RosterGrid{*this, "RosterGrid"};
};

// Starts below the fixed rows, so headings never show up in the expected lists.
std::vector<std::string> Column(const ui::Grid& g, int col) {
  std::vector<std::string> out;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) out.push_back(g.TextMatrix(r, col));
  return out;
}

TEST(Grid, SortOrdersOnMixedValues) {
  // "apple"/"Apple" and "Banana"/"banana" tie when case is ignored and so show whether ties keep
  // their order. "3b" is text for the generic orders but counts as 3 for the numeric ones.
  const std::vector<std::string> values = {"10", "apple", "", "9", "Banana", "-2.5", "banana", "3b", "Apple"};
  struct Case {
    int order;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Numbers as numbers first, then texts ignoring case (empty smallest); ties keep their order.
      {ui::flexSortGenericAscending, {"-2.5", "9", "10", "", "3b", "apple", "Apple", "Banana", "banana"}},
      {ui::flexSortGenericDescending, {"Banana", "banana", "apple", "Apple", "3b", "", "10", "9", "-2.5"}},
      // By leading number; texts without one count 0.
      {ui::flexSortNumericAscending, {"-2.5", "apple", "", "Banana", "banana", "Apple", "3b", "9", "10"}},
      {ui::flexSortNumericDescending, {"10", "9", "3b", "apple", "", "Banana", "banana", "Apple", "-2.5"}},
      {ui::flexSortStringNoCaseAscending, {"", "-2.5", "10", "3b", "9", "apple", "Apple", "Banana", "banana"}},
      {ui::flexSortStringNoCaseDescending, {"Banana", "banana", "apple", "Apple", "9", "3b", "10", "-2.5", ""}},
      {ui::flexSortStringAscending, {"", "-2.5", "10", "3b", "9", "Apple", "Banana", "apple", "banana"}},
      {ui::flexSortStringDescending, {"banana", "apple", "Banana", "Apple", "9", "3b", "10", "-2.5", ""}},
      {ui::flexSortNone, values},
  };
  TestHost host;
  for (const Case& c : cases) {
    // A new window per case restores the input order; sorting an already sorted grid would change
    // how ties fall and what flexSortNone leaves.
    Window w;
    ui::Grid& g = w.RosterGrid;
    g.SetCols(3);
    g.SetRows(static_cast<int>(values.size()) + 1);
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
      g.SetTextMatrix(i + 1, 1, values[i]);
      // Tags each row with its input index, so a sorted row can be traced back to the value it
      // started with.
      g.SetTextMatrix(i + 1, 2, "row" + std::to_string(i));
    }
    g.SetTextMatrix(0, 1, "Key");
    g.SetCol(1);  // one row selected: all data rows sort
    g.Sort(c.order);
    EXPECT_EQ(Column(g, 1), c.expected) << "sort order " << c.order;
    EXPECT_EQ(g.TextMatrix(0, 1), "Key");
    // Whole rows move.
    for (int r = 1; r < g.Rows(); ++r) {
      // Dropping the three letters of "row4" leaves 4, and values[4] is "Banana"; a sort that
      // moved only the key column would break this match.
      int original = std::stoi(g.TextMatrix(r, 2).substr(3));
      EXPECT_EQ(g.TextMatrix(r, 1), values[original]);
    }
  }
}

// Rows 1 to 4 hold B2, A9, B1, A3 and become A3, A9, B1, B2, the second column deciding between
// equal letters. The "0" in row 5 would come first if it took part, since numbers precede texts,
// so its place at the end proves the limit.
TEST(Grid, SortsTheSelectedRowsByTheSelectedColumnsWithTheirFormatting) {
  TestHost host;
  Window w;
  ui::Grid& g = w.RosterGrid;
  g.SetRows(6);
  g.SetCols(3);
  const char* data[5][2] = {{"B", "2"}, {"A", "9"}, {"B", "1"}, {"A", "3"}, {"0", "0"}};
  for (int r = 0; r < 5; ++r) {
    g.SetTextMatrix(r + 1, 1, data[r][0]);
    g.SetTextMatrix(r + 1, 2, data[r][1]);
  }
  g.SetRow(1);
  g.SetCol(1);
  g.SetCellBackColor(ui::vbYellow);  // on "B 2"
  g.SetRowSel(4);                    // rows 1..4 only
  g.SetColSel(2);                    // by column 1, then column 2
  g.Sort(ui::flexSortGenericAscending);
  EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"A", "A", "B", "B", "0"}));
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"3", "9", "1", "2", "0"}));
  // "B 2" went from row 1 to row 4 and took its colour along; -1 in the next check means no colour
  // of its own.
  EXPECT_EQ(g.Format(4, 1).BackColor, ui::vbYellow);
  EXPECT_EQ(g.Format(1, 1).BackColor, -1);
}

TEST(Grid, HeadingClickSelectsTheColumnForSorting) {
  TestHost host;
  Window w;
  ui::Grid& g = w.RosterGrid;
  g.SetRows(4);
  g.SetCols(3);
  g.SetTextMatrix(1, 2, "5");
  g.SetTextMatrix(2, 2, "50");
  g.SetTextMatrix(3, 2, "7");
  int clicks = 0, enters = 0;
  g.Click = [&] {
    ++clicks;
    // A heading click arrives here with Row already at 1 and the data rows selected, so Sort needs
    // no further setup. The later click on row 2 fails the test and leaves the order alone.
    if (g.Row() <= 1) g.Sort(ui::flexSortGenericDescending);
  };
  g.EnterCell = [&] { ++enters; };
  w.Show();
  g.UserClickCell(0, 2);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.RowSel(), 3);
  EXPECT_EQ(g.Col(), 2);
  // MouseRow keeps the row really clicked, while Row has moved to the first data row.
  EXPECT_EQ(g.MouseRow(), 0);
  // Numeric order: as plain text, descending would give "7", "50", "5".
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"50", "7", "5"}));
  g.UserClickCell(2, 1);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(enters, 2);
  g.SetRow(1);  // by code: no event
  EXPECT_EQ(enters, 2);
}

TEST(Grid, RowsColsItemsAndClear) {
  TestHost host;
  Window w;
  ui::Grid& g = w.RosterGrid;
  g.SetCols(3);
  g.SetRows(2);
  g.SetTextMatrix(1, 0, "keep");
  g.AddItem("a\tb\tc");
  // Inserting at row 1 pushes "keep" to row 2 and "a" to row 3. Only two fields are given, so the
  // third column stays empty.
  g.AddItem("x\ty", 1);
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"x", "keep", "a"}));
  EXPECT_EQ(g.TextMatrix(1, 2), "");
  g.RemoveItem(2);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"x", "a"}));
  g.SetCols(5);  // growing keeps the cells
  EXPECT_EQ(g.TextMatrix(2, 2), "c");
  // With five columns the valid indexes are 0 to 4.
  EXPECT_THROW(g.TextMatrix(2, 5), ui::ControlError);
  EXPECT_THROW(g.SetRows(0), ui::ControlError);  // fewer than the fixed rows
  g.SetRow(1);
  g.SetCol(0);
  g.SetCellFontBold(true);
  // Column -1 stands for all columns, which is why column 4 reads 500 below.
  g.SetColWidth(-1, 500);
  g.Clear();
  EXPECT_EQ(g.TextMatrix(1, 0), "");
  EXPECT_FALSE(g.Format(1, 0).Bold > 0);
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.ColWidth(4), 500);  // sizes stay
  // Leaves the heading and one data row, the state in which RemoveItem must refuse.
  g.SetRows(2);
  EXPECT_THROW(g.RemoveItem(1), ui::ControlError);  // the last data row
}

// The selection covers rows 1 to 2 and columns 1 to 3, so (2, 3) is its far corner and (3, 3) lies
// just outside. The same setter reaches the corner only once the fill style is repeat.
TEST(Grid, FillRepeatFormatsTheSelection) {
  TestHost host;
  Window w;
  ui::Grid& g = w.RosterGrid;
  g.SetRows(4);
  g.SetCols(4);
  g.SetRow(1);
  g.SetCol(1);
  g.SetRowSel(2);
  g.SetColSel(3);
  g.SetCellForeColor(ui::vbRed);  // single: the current cell only
  EXPECT_EQ(g.Format(2, 3).ForeColor, -1);
  g.SetFillStyle(ui::flexFillRepeat);
  g.SetCellForeColor(ui::vbBlue);
  g.SetCellAlignment(ui::flexAlignCenterCenter);
  EXPECT_EQ(g.Format(2, 3).ForeColor, ui::vbBlue);
  EXPECT_EQ(g.Format(1, 1).Alignment, ui::flexAlignCenterCenter);
  EXPECT_EQ(g.Format(3, 3).ForeColor, -1);
  g.SetRow(0);
  g.SetCol(0);
  EXPECT_EQ(g.CellBackColor(), g.BackColorFixed());  // an unset fixed cell
}

// Merging needs both the flag on a row or column and a MergeCells mode. Row 0 yields the two
// "Totals" cells, column 3 the two "C" cells. Lone cells give no span, nor do the equal empty
// cells in lines without a flag.
TEST(Grid, MergedSpansOfEqualNeighbours) {
  TestHost host;
  Window w;
  ui::Grid& g = w.RosterGrid;
  g.SetRows(4);
  g.SetCols(4);
  for (int c = 0; c < 4; ++c) g.SetTextMatrix(0, c, c == 0 ? "Player" : c < 3 ? "Totals" : "Pos");
  g.SetTextMatrix(1, 3, "C");
  g.SetTextMatrix(2, 3, "C");
  g.SetTextMatrix(3, 3, "D");
  g.SetMergeRow(0, true);
  g.SetMergeCol(3, true);
  EXPECT_TRUE(g.MergedSpans().empty());  // MergeCells never
  g.SetMergeCells(ui::flexMergeFree);
  auto spans = g.MergedSpans();
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].Row, 0);
  EXPECT_EQ(spans[0].Col, 1);
  EXPECT_EQ(spans[0].Cols, 2);
  EXPECT_EQ(spans[1].Row, 1);
  EXPECT_EQ(spans[1].Col, 3);
  EXPECT_EQ(spans[1].Rows, 2);
}

TEST(Grid, RedrawOffDefersTheChangeNotice) {
  TestHost host;
  Window w;
  w.Show();
  // Takes the dirty state left by showing the window, so the checks below see only the text
  // change.
  w.TakeDirty();
  w.RosterGrid.SetRedraw(false);
  w.RosterGrid.SetTextMatrix(1, 1, "x");
  EXPECT_FALSE(w.RosterGrid.Dirty());
  w.RosterGrid.SetRedraw(true);
  EXPECT_TRUE(w.RosterGrid.Dirty());
}

// ReadsAsNumber wants the whole text to be a number, apart from blanks around it, while
// LeadingNumber takes what it finds at the front and falls back to 0.
TEST(Grid, NumbersAsTheGridReadsThem) {
  double v = 0;
  EXPECT_TRUE(ui::ReadsAsNumber(" 12 ", &v));
  EXPECT_EQ(v, 12);
  EXPECT_TRUE(ui::ReadsAsNumber("-.5", &v));
  EXPECT_EQ(v, -0.5);
  EXPECT_TRUE(ui::ReadsAsNumber("+3", &v));
  EXPECT_FALSE(ui::ReadsAsNumber("3b"));
  EXPECT_FALSE(ui::ReadsAsNumber(""));
  EXPECT_FALSE(ui::ReadsAsNumber("12:30"));
  EXPECT_FALSE(ui::ReadsAsNumber("+-3"));
  EXPECT_EQ(ui::LeadingNumber("  7 goals"), 7);
  EXPECT_EQ(ui::LeadingNumber("goals"), 0);
  // Words a number reader might take for numbers are text.
  for (const char* word : {"nan", "inf", "Infinity", "-inf", "Nancy"}) {
    EXPECT_FALSE(ui::ReadsAsNumber(word)) << word;
    EXPECT_EQ(ui::LeadingNumber(word), 0) << word;
  }
}

}  // namespace
