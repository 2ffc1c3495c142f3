#include "standins/services/media_player/player_files.h"

#include <cstdio>
#include <memory>

#include "platform/win/files.h"
#include "platform/win/paths.h"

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

bool WriteFile(const std::u16string& path, const std::string& bytes) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(win::_wfopen(path, u"wb"), &std::fclose);
  return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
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
  win::CreateDirectoryW(skins);
  win::CreateDirectoryW(players);
  return WriteFile(win::JoinPath(players, kVideoPlayerFile), PlaceholderMovie(0x202020)) &&
         WriteFile(win::JoinPath(players, kSoundPlayerFile), PlaceholderMovie(0x203040)) &&
         WriteFile(win::JoinPath(skins, kSkinFile), PlaceholderMovie(0xF0F0F0));
}

}  // namespace standins::services
