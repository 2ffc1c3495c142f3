#include "standins/services/media_player/player_files.h"

#include <cstdio>
#include <memory>

#include "platform/win/files.h"
#include "platform/win/paths.h"
#include "platform/win/process.h"
#include "platform/win/text.h"

namespace standins::services {

namespace {

constexpr uint8_t kSwfVersion = 10;
/// Tag codes of the SWF format.
constexpr uint16_t kShowFrameTag = 1;
constexpr uint16_t kSetBackgroundColorTag = 9;

void PutU16(std::string& bytes, uint16_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

void PutTagHeader(std::string& bytes, uint16_t code, uint16_t length) {
  PutU16(bytes, uint16_t(code << 6 | length));
}

bool HoldsBytes(const std::u16string& path, const std::string& bytes) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(win::_wfopen(path, u"rb"), &std::fclose);
  if (!file) return false;
  std::string held(bytes.size() + 1, '\0');
  return std::fread(held.data(), 1, held.size(), file.get()) == bytes.size() &&
         held.compare(0, bytes.size(), bytes) == 0;
}

// Several processes may install at once: a file is written beside its place and moved there whole,
// so that no reader meets half of one.
bool WriteFile(const std::u16string& path, const std::string& bytes) {
  if (HoldsBytes(path, bytes)) return true;
  const std::u16string partial = path + u"." + win::Utf8ToUtf16(std::to_string(win::GetCurrentProcessId()));
  {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(win::_wfopen(partial, u"wb"), &std::fclose);
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
  }
  return win::MoveFileExW(partial, path, win::MOVEFILE_REPLACE_EXISTING);
}

/// Makes a folder and the folders it lies in.
void CreateFolders(const std::u16string& folder) {
  if (folder.empty() || win::PathFileExistsW(folder)) return;
  const size_t slash = folder.find_last_of(u'\\');
  if (slash != std::u16string::npos && slash > 2) CreateFolders(folder.substr(0, slash));
  win::CreateDirectoryW(folder);
}

}  // namespace

std::string PlaceholderMovie(uint32_t background) {
  std::string body;
  body += '\0';          // the frame size: a rectangle of zero-bit fields
  PutU16(body, 0x1800);  // 24 frames a second, 8.8 fixed
  PutU16(body, 1);       // one frame
  PutTagHeader(body, kSetBackgroundColorTag, 3);
  body += static_cast<char>(background >> 16);
  body += static_cast<char>(background >> 8);
  body += static_cast<char>(background);
  PutTagHeader(body, kShowFrameTag, 0);
  PutU16(body, 0);  // the end tag
  std::string movie = "FWS";
  movie += static_cast<char>(kSwfVersion);
  const uint32_t length = static_cast<uint32_t>(8 + body.size());
  for (int shift = 0; shift < 32; shift += 8) movie += static_cast<char>(length >> shift);
  return movie + body;
}

bool InstallPlayerFiles(std::u16string_view converterFolder) {
  const std::u16string skins = win::JoinPath(converterFolder, kSkinsFolder);
  const std::u16string players = win::JoinPath(skins, u"Players");
  CreateFolders(players);
  return WriteFile(win::JoinPath(players, kVideoPlayerFile), PlaceholderMovie(0x202020)) &&
         WriteFile(win::JoinPath(players, kSoundPlayerFile), PlaceholderMovie(0x203040)) &&
         WriteFile(win::JoinPath(skins, kSkinFile), PlaceholderMovie(0xF0F0F0));
}

}  // namespace standins::services
