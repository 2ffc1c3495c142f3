#include "module/hostlib/kdxl_data.h"

#include "module/hostlib/registry_values.h"
#include "platform/win/known_folders.h"
#include "platform/win/paths.h"
#include "platform/win/printf_format.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kConverterAppPathKey =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\PendKalv.exe";
constexpr std::u16string_view kPathValue = u"Path";
constexpr uint32_t kPathBufferBytes = 522;
constexpr std::size_t kMaxPath = 260;
constexpr std::u16string_view kCMapFolder = u"\\Resource\\CMap";
constexpr std::u16string_view kUnicodeFolder = u"\\Resource\\TypeSupport\\Unicode";
constexpr std::u16string_view kCacheFolder = u"\\Orvel\\Pendrix\\Vellumix QX\\Cache\\";
constexpr std::u16string_view kCommonFontList = u"OrvelFntComm.lst";
constexpr std::u16string_view kSystemFontList = u"OrvelFntSys.lst";
constexpr uint64_t kFlagBit0 = 1;

void RemoveOneTrailingBackslash(std::u16string& path) {
  if (!path.empty() && path.back() == u'\\') path.pop_back();
}

/// The folder above the converter's folder, from its App Paths entry.
std::optional<std::u16string> ConverterParentFolder() {
  std::optional<std::u16string> path = ReadMachineString(kConverterAppPathKey, kPathValue, kPathBufferBytes);
  if (!path) return std::nullopt;
  if (path->size() > kMaxPath) path->resize(kMaxPath);
  RemoveOneTrailingBackslash(*path);
  const std::size_t cut = path->rfind(u'\\');
  if (cut != std::u16string::npos) path->resize(cut);
  return path;
}

std::optional<std::u16string> FontCacheFolder() {
  std::u16string folder;
  if (!win::SHGetSpecialFolderPathW(win::CSIDL_LOCAL_APPDATA, &folder, true)) return std::nullopt;
  if (folder.size() >= 1 && folder.size() <= kMaxPath - 1) RemoveOneTrailingBackslash(folder);
  return win::Swprintf(u"%s%s", folder, kCacheFolder);
}

}  // namespace

KDXLDataRecord::KDXLDataRecord() { record_.size = pdf::kKDXLDataSize; }

int32_t KDXLDataRecord::Fill() {
  record_.entryCount = static_cast<int32_t>(cmapFolders_.size());
  record_.cmapFolders = cmapFolders_.data();
  if (!FillResourceFolders() || !FillFontLists()) return 0;
  record_.flags &= ~kFlagBit0;
  return record_.entryCount;
}

bool KDXLDataRecord::FillResourceFolders() {
  const std::optional<std::u16string> parent = ConverterParentFolder();
  if (!parent) return false;
  cmapFolder_ = win::JoinPath(*parent, kCMapFolder);
  unicodeFolder_ = win::JoinPath(*parent, kUnicodeFolder);
  cmapFolders_[0] = cmapFolder_.data();
  record_.cmapFolder = cmapFolder_.data();
  record_.unicodeFolder = unicodeFolder_.data();
  return true;
}

bool KDXLDataRecord::FillFontLists() {
  const std::optional<std::u16string> cache = FontCacheFolder();
  if (!cache) return false;
  fontList_ = win::Swprintf(u"%sOrvelFnt%02d.lst", *cache, 0);
  fontListFiles_[0] = fontList_.data();
  record_.fontListFiles = fontListFiles_.data();
  commonFontList_ = win::Swprintf(u"%s%s", *cache, kCommonFontList);
  systemFontList_ = win::Swprintf(u"%s%s", *cache, kSystemFontList);
  record_.commonFontList = commonFontList_.data();
  record_.systemFontList = systemFontList_.data();
  return true;
}

}  // namespace vlmx
