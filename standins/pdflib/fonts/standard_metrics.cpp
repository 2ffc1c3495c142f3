/*
 * Supplies metrics for standard font names by measuring a matching Liberation font file.
 * FillStandardMetrics asks Compatible, which turns the name into a family and a style, joins them
 * into a file name and opens the first match in the folder list. Results, including the failure to
 * find a file, stay in a mutex-guarded map for the life of the process.
 */
#include "standins/pdflib/fonts/standard_metrics.h"

#include <array>
#include <filesystem>
#include <map>
#include <mutex>

#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/font_file.h"
#include "standins/pdflib/fonts/font_metrics.h"
#include "standins/pdflib/fonts/windows_1252.h"

namespace standins::pdflib {
namespace {

/// Where Debian puts the Liberation fonts (fonts-liberation2, fonts-liberation).
constexpr std::array<const char*, 2> kFontFolders = {"/usr/share/fonts/truetype/liberation2/",
                                                     "/usr/share/fonts/truetype/liberation/"};

/// The Liberation family that matches a standard family, or empty.
std::string FamilyOf(const std::string& name) {
  // These are prefix matches, so ArialMT and Helvetica-Bold both land on LiberationSans.
  if (name.rfind("Helvetica", 0) == 0 || name.rfind("Arial", 0) == 0) return "LiberationSans";
  if (name.rfind("Times", 0) == 0) return "LiberationSerif";
  if (name.rfind("Courier", 0) == 0) return "LiberationMono";
  return {};
}

std::string StyleOf(const std::string& name) {
  const bool bold = name.find("Bold") != std::string::npos;
  // Helvetica calls its slanted faces Oblique and Times calls them Italic; both lead to an Italic
  // file, so Helvetica-BoldOblique gives BoldItalic.
  const bool italic = name.find("Italic") != std::string::npos || name.find("Oblique") != std::string::npos;
  if (bold && italic) return "BoldItalic";
  if (bold) return "Bold";
  return italic ? "Italic" : "Regular";
}

/// The metrics of one standard font, read once for the process.
const FontMetrics* Compatible(const std::string& name) {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<FontMetrics>> known;
  const std::string family = FamilyOf(name);
  if (family.empty()) return nullptr;
  const std::string file = family + "-" + StyleOf(name) + ".ttf";
  std::lock_guard guard(lock);
  // A null entry is a hit too: a font file missing at the first request is not searched for again
  // until the process restarts.
  if (auto found = known.find(file); found != known.end()) return found->second.get();
  std::unique_ptr<FontMetrics> metrics;
  for (const char* folder : kFontFolders) {
    const std::string path = folder + file;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) continue;
    const auto font = FontFile::Open(path);
    metrics = std::make_unique<FontMetrics>();
    for (uint32_t code = 0; code < 256; ++code) {
      const char16_t character = Windows1252ToUnicode(static_cast<uint8_t>(code));
      // Bytes that Windows-1252 leaves unassigned get no width set.
      if (character != 0) metrics->widths.Set(code, font->AdvanceOf(font->GlyphOf(character)));
    }
    metrics->ascent = font->Ascent();
    metrics->descent = font->Descent();
    break;
  }
  // Entries are never erased, so the returned pointer stays valid after the lock is released.
  return known.emplace(file, std::move(metrics)).first->second.get();
}

}  // namespace

bool FillStandardMetrics(const std::string& baseName, FontMetrics& metrics) {
  const FontMetrics* compatible = Compatible(baseName);
  if (compatible == nullptr) return false;
  metrics.widths = compatible->widths;
  metrics.ascent = compatible->ascent;
  metrics.descent = compatible->descent;
  return true;
}

}  // namespace standins::pdflib
