#include "standins/pdflib/content/inline_image.h"

#include <vector>

#include "standins/pdflib/content/content_syntax.h"

namespace standins::pdflib {
namespace {

constexpr std::string_view kPdfWhiteSpace("\0\t\n\f\r ", 6);
/// The bytes after which qpdf takes "EI" for the end of an image's data: white space (with
/// vertical tab) and the delimiters.
constexpr std::string_view kEndDelimiters("\0\t\n\v\f\r ()<>[]{}/%", 17);
constexpr std::string_view kEndOfImage("EI");
/// The filter that hexadecimal data is written under, as inline images abbreviate it.
constexpr char kHexFilter[] = "AHx";

/// A key of an image dictionary, by its full name and the abbreviation that inline images use.
struct ImageKey {
  std::string_view full;
  std::string_view abbreviated;
  bool Names(const std::string& name) const { return name == full || name == abbreviated; }
};
constexpr ImageKey kWidth{"Width", "W"};
constexpr ImageKey kHeight{"Height", "H"};
constexpr ImageKey kBitsPerComponent{"BitsPerComponent", "BPC"};
constexpr ImageKey kImageMask{"ImageMask", "IM"};
constexpr ImageKey kFilter{"Filter", "F"};
constexpr ImageKey kDecodeParms{"DecodeParms", "DP"};

struct ImageEntry {
  const ContentOperand& key;
  const ContentOperand& value;
};

/// The dictionary's entries; none when the operands are not pairs of a name and a value.
std::optional<std::vector<ImageEntry>> EntriesOf(std::span<const ContentOperand> operands) {
  if (operands.size() % 2 != 0) return std::nullopt;
  std::vector<ImageEntry> entries;
  for (size_t at = 0; at < operands.size(); at += 2) {
    if (!operands[at].IsName()) return std::nullopt;
    entries.push_back({operands[at], operands[at + 1]});
  }
  return entries;
}

const ContentOperand* ValueOf(const std::vector<ImageEntry>& entries, const ImageKey& key) {
  for (const ImageEntry& entry : entries) {
    if (key.Names(entry.key.NameBytes())) return &entry.value;
  }
  return nullptr;
}

bool IsDrawable(const std::vector<ImageEntry>& entries) {
  return ValueOf(entries, kWidth) && ValueOf(entries, kHeight) &&
         (ValueOf(entries, kBitsPerComponent) || ValueOf(entries, kImageMask));
}

/// qpdf's data ends with the white-space byte that stands before "EI"; the text puts its own
/// separator there, so keeping the byte would grow the data by one byte each time it is read.
std::string_view WithoutSeparator(std::string_view data) {
  if (!data.empty() && kPdfWhiteSpace.find(data.back()) != std::string_view::npos) data.remove_suffix(1);
  return data;
}

/// Whether the data holds an "EI" that a delimiter, or the end of the data, follows: written
/// between ID and EI, the data could end there when read again.
bool HoldsEndOfImage(std::string_view data) {
  for (size_t at = data.find(kEndOfImage); at != std::string_view::npos;
       at = data.find(kEndOfImage, at + 1)) {
    const size_t after = at + kEndOfImage.size();
    if (after == data.size() || kEndDelimiters.find(data[after]) != std::string_view::npos) return true;
  }
  return false;
}

/// An array of `first` and then the items of `rest`: `rest` itself when it is no array.
std::string ArrayStartingWith(const std::string& first, const ContentOperand& rest) {
  std::string text = "[ " + first + " ";
  if (!rest.IsArray()) return text + rest.Unparse() + " ]";
  for (const ContentOperand& item : rest.Items()) text += item.Unparse() + " ";
  return text + "]";
}

/// The entries of the dictionary with the ASCIIHex filter first among its filters.
std::string EntriesWithHexFilter(const std::vector<ImageEntry>& entries) {
  std::string text;
  for (const ImageEntry& entry : entries) {
    if (kFilter.Names(entry.key.NameBytes()) || kDecodeParms.Names(entry.key.NameBytes())) continue;
    text += entry.key.Unparse() + " " + entry.value.Unparse() + " ";
  }
  const std::string hexFilter = NameText(kHexFilter);
  const ContentOperand* filter = ValueOf(entries, kFilter);
  text += NameText(kFilter.abbreviated) + " " + (filter ? ArrayStartingWith(hexFilter, *filter) : hexFilter) +
          " ";
  if (const ContentOperand* parms = ValueOf(entries, kDecodeParms))
    text += NameText(kDecodeParms.abbreviated) + " " + ArrayStartingWith("null", *parms) + " ";
  return text;
}

/// The data as ASCIIHex writes it: two digits a byte and ">" at its end.
std::string HexData(std::string_view data) { return HexStringText(data).substr(1); }

}  // namespace

std::optional<std::string> InlineImageText(std::span<const ContentOperand> operands, std::string_view data) {
  const std::optional<std::vector<ImageEntry>> entries = EntriesOf(operands);
  if (!entries || !IsDrawable(*entries)) return std::nullopt;
  data = WithoutSeparator(data);
  std::string text = "BI ";
  if (HoldsEndOfImage(data)) {
    text += EntriesWithHexFilter(*entries) + "ID " + HexData(data);
  } else {
    for (const ContentOperand& operand : operands) text += operand.Unparse() + " ";
    text += "ID ";
    text += data;
  }
  return text + "\nEI";
}

}  // namespace standins::pdflib
