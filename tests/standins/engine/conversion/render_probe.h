// Reads the colours of a rendered page along one line, for render tests that compare what is
// drawn with what the document's XML asks.
#pragma once

#include <string>
#include <vector>

namespace engine_test {

/// The colours met walking across the first page (rendered at 72 dpi, so pixels are points)
/// at height `y` from the top, one letter per run: w white, k black, r red, g green, b blue,
/// y yellow; shades between (anti-aliasing) are left out. "" when the page cannot be rendered.
std::string ColoursAcross(const std::string& pdfPath, int y);
/// The same walking down the page at `x` from the left.
std::string ColoursDown(const std::string& pdfPath, int x);

/// How many pixels walking across the first page at `y` are of a neutral grey between black and
/// white (a shadow's); anti-aliasing leaves such shades only at the edges of what is drawn.
int GreyPixelsAcross(const std::string& pdfPath, int y);

/// A run of one colour along a walk: its letter as above, where it starts and how long it is,
/// in points.
struct ColourSpan {
  char colour = 'w';
  int start = 0;
  int length = 0;
};
/// The runs met walking down the first page at `x`, shades between left out.
std::vector<ColourSpan> ColourSpansDown(const std::string& pdfPath, int x);
/// The same walking across the first page at `y`.
std::vector<ColourSpan> ColourSpansAcross(const std::string& pdfPath, int y);
/// The runs of neutral mid grey ('a') and of black ('k') met walking down the first page at `x`,
/// other colours and shades left out.
std::vector<ColourSpan> GreySpansDown(const std::string& pdfPath, int x);
/// A box on the first page in points from its top left corner, cut into a grid of cells.
struct GridBox {
  double left = 0, top = 0, width = 0, height = 0;
  int columns = 1, rows = 1;
};
/// The colour letter at the centre of each cell of the grid (as ColoursAcross names them, '?'
/// for a shade between), one line per row: a coarse picture of what is drawn in the box.
std::string ColourGrid(const std::string& pdfPath, const GridBox& box);

}  // namespace engine_test
