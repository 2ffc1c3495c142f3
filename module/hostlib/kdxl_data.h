// The start-up record handed to KDXLInit, with the paths it points to.
#pragma once

#include <array>
#include <string>

#include "platform/pdf/host_library.h"

namespace vlmx {

/// A zeroed KDXLData of size 136 and the copies of the paths it points to, freed together.
class KDXLDataRecord {
 public:
  KDXLDataRecord();
  KDXLDataRecord(const KDXLDataRecord&) = delete;
  KDXLDataRecord& operator=(const KDXLDataRecord&) = delete;

  pdf::KDXLData* Get() { return &record_; }

  /// Fills the paths of the font library's lists, the CMap and Unicode folders, from the
  /// converter's App Paths entry and the user's local application-data folder. The number of
  /// entries (1), or 0 when either cannot be read; the record then keeps null paths.
  int32_t Fill();

 private:
  bool FillResourceFolders();
  bool FillFontLists();

  pdf::KDXLData record_{};
  std::array<char16_t*, 1> cmapFolders_{};
  std::array<char16_t*, 1> fontListFiles_{};
  std::u16string cmapFolder_;
  std::u16string unicodeFolder_;
  std::u16string fontList_;
  std::u16string commonFontList_;
  std::u16string systemFontList_;
};

}  // namespace vlmx
