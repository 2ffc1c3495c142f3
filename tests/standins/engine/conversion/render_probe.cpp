#include "render_probe.h"

#include <algorithm>

#include "engine_fixture.h"

namespace engine_test {
namespace {

// Names a pixel's colour by one letter; '.' for shades between.
constexpr char kColourName[] =
    "import subprocess\n"
    "def name(r, g, b):\n"
    "  if min(r, g, b) > 215: return 'w'\n"
    "  if max(r, g, b) < 70: return 'k'\n"
    "  if r > 180 and g > 180 and b < 90: return 'y'\n"
    "  for letter, own, others in (('r', r, (g, b)), ('g', g, (r, b)), ('b', b, (r, g))):\n"
    "    if own > 150 and max(others) < 110: return letter\n"
    "  return '.'\n";

// Renders the page's one row or column of pixels and names the colour of each pixel along it.
constexpr char kWalk[] =
    "box = ['-x', str(at), '-y', '0', '-W', '1', '-H', '10000'] if down else "
    "['-x', '0', '-y', str(at), '-W', '10000', '-H', '1']\n"
    "ppm = subprocess.run(['pdftoppm', '-r', '72', '-f', '1', '-l', '1'] + box + [path],\n"
    "                     capture_output=True, check=True).stdout\n"
    "pixels = ppm.split(b'\\n255\\n', 1)[1]\n"
    "print(''.join(name(pixels[i], pixels[i + 1], pixels[i + 2]) for i in range(0, len(pixels) - 2, 3)))\n";

// Renders the page and names the colour at the centre of each cell of a grid laid over a box.
constexpr char kGrid[] =
    "ppm = subprocess.run(['pdftoppm', '-r', '72', '-f', '1', '-l', '1', path],\n"
    "                     capture_output=True, check=True).stdout\n"
    "header, pixels = ppm.split(b'\\n255\\n', 1)\n"
    "width = int(header.split()[1])\n"
    "for row in range(rows):\n"
    "  line = ''\n"
    "  for column in range(columns):\n"
    "    px = int(left + (column + 0.5) * across / columns)\n"
    "    py = int(top + (row + 0.5) * down / rows)\n"
    "    i = (py * width + px) * 3\n"
    "    letter = name(pixels[i], pixels[i + 1], pixels[i + 2])\n"
    "    line += '?' if letter == '.' else letter\n"
    "  print(line)\n";

// Names a neutral mid grey 'a', every other pixel a shade between.
constexpr char kGreyName[] =
    "import subprocess\n"
    "def name(r, g, b):\n"
    "  return 'a' if 110 < min(r, g, b) and max(r, g, b) < 200 and max(r, g, b) - min(r, g, b) < 16 else "
    "'.'\n";

// Names a neutral mid grey 'a' and black 'k', every other pixel a shade between.
constexpr char kGreyOrBlackName[] =
    "import subprocess\n"
    "def name(r, g, b):\n"
    "  if max(r, g, b) < 70: return 'k'\n"
    "  return 'a' if 110 < min(r, g, b) and max(r, g, b) < 200 and max(r, g, b) - min(r, g, b) < 16 else "
    "'.'\n";

// A pixel between named colours, as anti-aliasing leaves them.
constexpr char kShade = '.';

// One letter for each pixel along the walk, as `naming` names them.
std::string Walk(const std::string& pdfPath, int at, bool down, const char* naming = kColourName) {
  if (pdfPath.empty()) return {};
  const std::string script = "path = '" + pdfPath + "'\nat = " + std::to_string(at) +
                             "\ndown = " + (down ? "True" : "False") + "\n" + naming + kWalk;
  std::string output = Python(pdfPath, script).output;
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

std::vector<ColourSpan> Spans(const std::string& pixels) {
  std::vector<ColourSpan> spans;
  char last = kShade;
  for (size_t at = 0; at < pixels.size(); ++at) {
    const char pixel = pixels[at];
    if (pixel != kShade && pixel == last) ++spans.back().length;
    if (pixel != kShade && pixel != last) spans.push_back({pixel, static_cast<int>(at), 1});
    last = pixel;
  }
  return spans;
}

// Runs of one colour with shades between them taken as one run.
std::string Letters(const std::string& pixels) {
  std::string runs;
  for (const char pixel : pixels) {
    if (pixel != kShade && (runs.empty() || runs.back() != pixel)) runs += pixel;
  }
  return runs;
}

}  // namespace

std::string ColoursAcross(const std::string& pdfPath, int y) { return Letters(Walk(pdfPath, y, false)); }

std::string ColoursDown(const std::string& pdfPath, int x) { return Letters(Walk(pdfPath, x, true)); }

int GreyPixelsAcross(const std::string& pdfPath, int y) {
  const std::string pixels = Walk(pdfPath, y, false, kGreyName);
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), 'a'));
}

std::vector<ColourSpan> ColourSpansDown(const std::string& pdfPath, int x) {
  return Spans(Walk(pdfPath, x, true));
}

std::vector<ColourSpan> ColourSpansAcross(const std::string& pdfPath, int y) {
  return Spans(Walk(pdfPath, y, false));
}

std::vector<ColourSpan> GreySpansDown(const std::string& pdfPath, int x) {
  return Spans(Walk(pdfPath, x, true, kGreyOrBlackName));
}

std::string ColourGrid(const std::string& pdfPath, const GridBox& box) {
  if (pdfPath.empty()) return {};
  const auto number = [](double value) { return std::to_string(value); };
  const std::string script = "path = '" + pdfPath + "'\nleft = " + number(box.left) +
                             "\ntop = " + number(box.top) + "\nacross = " + number(box.width) +
                             "\ndown = " + number(box.height) + "\ncolumns = " + std::to_string(box.columns) +
                             "\nrows = " + std::to_string(box.rows) + "\n" + kColourName + kGrid;
  return Python(pdfPath, script).output;
}

}  // namespace engine_test
