// Reading the exported HTML back: libtidy cleans it, and its tree becomes a tinyxml2 document.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/styling/html_piece_cut.h"
#include "module/styling/table_style_provider.h"
#include "module/styling/tidy_file_source.h"
#include "module/styling/tidy_piece_loader.h"
#include "module/styling/tidy_run.h"
#include "platform/win/files.h"

namespace vlmx {

namespace {

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

/// Files below this size are read whole on one thread; above it, in pieces side by side.
constexpr long kPieceReadBytes = 256 * 1024;
/// The smallest piece, and how many pieces a file is cut into at least.
constexpr size_t kLeastPieceBytes = 96 * 1024;
constexpr size_t kPiecesAtLeast = 24;

FilePtr OpenFile(const std::u16string& path) { return FilePtr(win::_wfopen(path, u"rb"), &std::fclose); }

/// Reads the file straight into libtidy; false when it cannot be opened or read, or libtidy gives up.
bool ParseFile(const std::u16string& path, TidyRun& tidy) {
  const FilePtr file = OpenFile(path);
  if (!file) return false;
  TidyFileSource source(file.get());
  return tidy.Parse(source.Source()) && std::ferror(file.get()) == 0;
}

bool LoadWhole(const std::u16string& path, tinyxml2::XMLDocument& xml) {
  TidyRun tidy;
  return tidy.SetOptions() && ParseFile(path, tidy) && tidy.Clean() && tidy.ReadInto(xml);
}

/// The bytes of a file long enough to be read in pieces; empty for a shorter one or on a read error.
std::string ReadLongFile(const std::u16string& path) {
  const FilePtr file = OpenFile(path);
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
  const long size = std::ftell(file.get());
  if (size < kPieceReadBytes || std::fseek(file.get(), 0, SEEK_SET) != 0) return {};
  std::string bytes(static_cast<size_t>(size), '\0');
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return {};
  return bytes;
}

/// Reads a long file in pieces side by side; false, with `xml` emptied, when it must be read whole.
bool LoadInPieces(const std::u16string& path, tinyxml2::XMLDocument& xml) {
  const std::string html = ReadLongFile(path);
  const size_t pieceBytes = std::max(kLeastPieceBytes, html.size() / kPiecesAtLeast);
  const std::vector<HtmlPiece> pieces =
      html.empty() ? std::vector<HtmlPiece>() : CutHtmlIntoPieces(html, pieceBytes);
  if (!pieces.empty() && LoadTidyPieces(pieces, xml)) return true;
  xml.Clear();
  return false;
}

}  // namespace

int32_t CTableStyleProvider::LoadCleanTablesHtml(const std::u16string& path, tinyxml2::XMLDocument& xml) {
  if (path.empty()) return com::E_FAIL;
  return SwallowOr(ErrorKinds::Any, "LoadCleanTablesHtml", com::E_FAIL, [&]() -> int32_t {
    if (LoadInPieces(path, xml)) return 0;
    return LoadWhole(path, xml) ? 0 : com::E_FAIL;
  });
}

}  // namespace vlmx
