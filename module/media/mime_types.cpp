/*
 * Turns a path into a MIME type by cutting out the extension of its file name, lowering it and
 * searching a constant sorted table. An empty text is the one answer for a missing extension, an
 * overlong or non-ASCII one, and one without a row.
 */
#include "module/media/mime_types.h"

#include <algorithm>
#include <array>
#include <string>

namespace vlmx {

namespace {

struct MimeRow {
  std::string_view extension;
  std::string_view type;
};

/// Extensions with their dot, in lower case, sorted.
constexpr std::array<MimeRow, 51> kMimeTable = {{
    {".aif", "audio/aiff"},
    {".aifc", "audio/aiff"},
    {".aiff", "audio/aiff"},
    {".asf", "video/x-ms-asf"},
    {".asx", "application/asx"},
    {".au", "audio/basic"},
    {".avi", "video/x-msvideo"},
    {".cdda", "audio/aiff"},
    {".dv", "video/x-dv"},
    {".fli", "video/x-fli"},
    {".flv", "flv-application/octet-stream"},
    {".ivf", "video/x-ivf"},
    {".kar", "audio/midi"},
    {".m15", "video/mpeg"},
    {".m1a", "video/mpeg"},
    {".m1s", "video/mpeg"},
    {".m1v", "video/mpeg"},
    {".m3u", "audio/mpeg"},
    {".m4v", "video/x-m4v"},
    {".m75", "video/mpeg"},
    {".mid", "audio/midi"},
    {".midi", "audio/midi"},
    {".moov", "video/quicktime"},
    {".mov", "video/quicktime"},
    {".movie", "video/x-sgi-movie"},
    {".mp2", "audio/mpeg"},
    {".mp3", "audio/mp3"},
    {".mp4", "video/mp4"},
    {".mpa", "video/x-mpeg"},
    {".mpe", "video/mpeg"},
    {".mpeg", "video/mpeg"},
    {".mpg", "video/mpeg"},
    {".mpga", "video/mpeg"},
    {".mpv", "video/x-mpeg"},
    {".qt", "video/quicktime"},
    {".ra", "audio/x-realaudio"},
    {".ram", "audio/x-pn-realaudio"},
    {".rm", "audio/x-pn-realaudio"},
    {".rmi", "audio/mid"},
    {".rpm", "audio/x-pn-realaudio-plugin"},
    {".smf", "audio/mid"},
    {".snd", "audio/basic"},
    {".spl", "application/x-tremolux-glint"},
    {".swf", "application/x-tremolux-glint"},
    {".tsi", "audio/TSP-audio"},
    {".ulw", "audio/basic"},
    {".vfw", "video/avi"},
    {".viv", "video/vnd.vivo"},
    {".vivo", "video/vnd.vivo"},
    {".wav", "audio/x-wav"},
    {".wmv", "video/x-ms-wmv"},
}};

/// The longest extension that is looked up at all.
constexpr size_t kLongestExtension = 255;

/// The extension in lower ASCII; nothing for a character outside ASCII, which no row holds.
std::string LowerAsciiExtension(std::u16string_view path) {
  // The folder part goes first, with either slash, so that a dot in a folder name is not taken for
  // an extension: "a.b/clip" has none.
  const size_t nameStart = path.find_last_of(u"\\/");
  const std::u16string_view name = nameStart == std::u16string_view::npos ? path : path.substr(nameStart + 1);
  const size_t dot = name.rfind(u'.');
  // The length counts the dot, so at most 254 characters may follow it.
  if (dot == std::u16string_view::npos || name.size() - dot > kLongestExtension) return {};
  std::string extension;
  for (const char16_t c : name.substr(dot)) {
    // Checked before the narrowing cast, which would otherwise fold a wide character onto an ASCII
    // one: U+0161 would turn into 'a'.
    if (c > 0x7F) return {};
    extension += static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
  }
  return extension;
}

}  // namespace

std::u16string GetMimeTypeForFile(std::u16string_view path) {
  const std::string extension = LowerAsciiExtension(path);
  if (extension.empty()) return {};
  // The binary search relies on the table being sorted by plain character order, so a new row must
  // go in at its sorted place.
  const auto row = std::lower_bound(kMimeTable.begin(), kMimeTable.end(), extension,
                                    [](const MimeRow& r, const std::string& e) { return r.extension < e; });
  // The search gives the first row that is not smaller, which need not be a match: ".mp" lands on
  // ".mp2" and is turned down here.
  if (row == kMimeTable.end() || row->extension != extension) return {};
  // Widening character by character is enough because the types in the table are plain ASCII.
  return std::u16string(row->type.begin(), row->type.end());
}

}  // namespace vlmx
