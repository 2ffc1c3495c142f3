/*
 * Recognises a metafile by its leading bytes and has the drawing library turn it into SVG. The
 * public conversion picks the enhanced or the Windows path, and each path measures the sound
 * records before the library gets them. An unrecognised format, unsound records or an absent
 * library all give nullopt.
 */
#include "standins/engine/images/metafile_decoding.h"

#include "standins/drawing_loader/drawing_library.h"
#include "standins/engine/images/little_endian.h"
#include "standins/engine/images/metafile_records.h"

namespace standins::engine {
namespace {

constexpr uint32_t kEmfHeaderRecord = 1;
constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr size_t kEmfSignatureAt = 40;
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr uint16_t kWmfMemoryType = 1, kWmfDiskType = 2;
constexpr uint16_t kWmfHeaderWords = 9;

std::optional<std::string> EnhancedMetafileSvg(std::string_view bytes) {
  // The converter trusts the record sizes it reads: a damaged file must not reach it.
  const std::optional<size_t> sound = SoundEmfLength(bytes);
  const drawing::DrawingFunctions* drawing = drawing::TheDrawingLibrary();
  if (!sound || drawing == nullptr) return std::nullopt;
  // The length ends with the end-of-file record, so bytes trailing it are not passed on.
  return drawing->enhancedMetafileSvg(bytes.substr(0, *sound));
}

std::optional<std::string> WindowsMetafileSvg(std::string_view bytes) {
  // The player sizes its record buffer by the header's largest record: a damaged file must not
  // reach it either.
  const std::optional<size_t> sound = SoundWmfLength(bytes);
  const drawing::DrawingFunctions* drawing = drawing::TheDrawingLibrary();
  if (!sound || drawing == nullptr) return std::nullopt;
  return drawing->windowsMetafileSvg(bytes.substr(0, *sound));
}

}  // namespace

bool IsEnhancedMetafile(std::string_view bytes) {
  // The signature takes bytes 40 to 43, so the size test must come before both reads.
  return bytes.size() > kEmfSignatureAt + 4 && LittleEndian32(bytes, 0) == kEmfHeaderRecord &&
         LittleEndian32(bytes, kEmfSignatureAt) == kEmfSignature;
}

bool IsWindowsMetafile(std::string_view bytes) {
  if (bytes.size() < 18) return false;
  if (LittleEndian32(bytes, 0) == kPlaceableKey) return true;
  const uint16_t type = LittleEndian16(bytes, 0);
  // An enhanced metafile begins 01 00 00 00: its first word passes as a memory type, but the word
  // at 2 is 0, not 9, so it fails here.
  return (type == kWmfMemoryType || type == kWmfDiskType) && LittleEndian16(bytes, 2) == kWmfHeaderWords;
}

std::optional<std::string> MetafileSvg(std::string_view bytes) {
  if (IsEnhancedMetafile(bytes)) return EnhancedMetafileSvg(bytes);
  if (IsWindowsMetafile(bytes)) return WindowsMetafileSvg(bytes);
  return std::nullopt;
}

}  // namespace standins::engine
