#include "standins/engine/images/metafile_decoding.h"

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdlib>
#include <memory>
#include <vector>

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
constexpr char kSvgNamespace[] = "http://www.w3.org/2000/svg";
constexpr char kXlinkNamespace[] = "http://www.w3.org/1999/xlink";
/// libwmf's display size in CSS pixels.
constexpr double kCssDpi = 96;

std::optional<std::string> EnhancedMetafileSvg(std::string_view bytes) {
  // The converter trusts the record sizes it reads: a damaged file must not reach it.
  const std::optional<size_t> sound = SoundEmfLength(bytes);
  if (!sound) return std::nullopt;
  std::vector<char> contents(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(*sound));
  // No prefix: a prefix makes the converter keep a copy of it that it never frees.
  generatorOptions options{nullptr, false, true, true, 0, 0};
  char* out = nullptr;
  size_t length = 0;
  const int done = emf2svg(contents.data(), contents.size(), &out, &length, &options);
  const std::unique_ptr<char, decltype(&std::free)> owned(out, &std::free);
  if (done == 0 || out == nullptr || length == 0) return std::nullopt;
  return std::string(out, length);
}

/// Destroys libwmf's player, and with it every buffer it handed out.
struct WmfPlayer {
  wmfAPI* api = nullptr;
  WmfPlayer() {
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) api = nullptr;
  }
  ~WmfPlayer() {
    if (api != nullptr) wmf_api_destroy(api);
  }
  WmfPlayer(const WmfPlayer&) = delete;
  WmfPlayer& operator=(const WmfPlayer&) = delete;
};

/// libwmf writes its root element without the SVG and XLink namespaces, which an SVG reader needs.
std::string WithSvgNamespaces(std::string svg) {
  const size_t root = svg.find("<svg ");
  if (root == std::string::npos || svg.find(kSvgNamespace) != std::string::npos) return svg;
  svg.insert(root + 5,
             std::string("xmlns=\"") + kSvgNamespace + "\" xmlns:xlink=\"" + kXlinkNamespace + "\" ");
  return svg;
}

std::optional<std::string> WindowsMetafileSvg(std::string_view bytes) {
  // The player sizes its record buffer by the header's largest record: a damaged file must not
  // reach it either.
  const std::optional<size_t> sound = SoundWmfLength(bytes);
  if (!sound) return std::nullopt;
  WmfPlayer player;
  if (player.api == nullptr) return std::nullopt;
  std::vector<unsigned char> contents(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(*sound));
  if (wmf_mem_open(player.api, contents.data(), static_cast<long>(contents.size())) != wmf_E_None)
    return std::nullopt;
  wmfD_Rect box{};
  if (wmf_scan(player.api, 0, &box) != wmf_E_None) return std::nullopt;
  unsigned int width = 0, height = 0;
  if (wmf_display_size(player.api, &width, &height, kCssDpi, kCssDpi) != wmf_E_None) return std::nullopt;
  wmf_svg_t* device = WMF_SVG_GetData(player.api);
  device->out = wmf_stream_create(player.api, nullptr);
  device->bbox = box;
  device->width = width;
  device->height = height;
  device->flags |= WMF_SVG_INLINE_IMAGES;
  const bool played = wmf_play(player.api, 0, &box) == wmf_E_None;
  char* out = nullptr;
  unsigned long length = 0;
  wmf_stream_destroy(player.api, device->out, &out, &length);
  if (!played || out == nullptr || length == 0) return std::nullopt;
  return WithSvgNamespaces(std::string(out, length));
}

}  // namespace

bool IsEnhancedMetafile(std::string_view bytes) {
  return bytes.size() > kEmfSignatureAt + 4 && LittleEndian32(bytes, 0) == kEmfHeaderRecord &&
         LittleEndian32(bytes, kEmfSignatureAt) == kEmfSignature;
}

bool IsWindowsMetafile(std::string_view bytes) {
  if (bytes.size() < 18) return false;
  if (LittleEndian32(bytes, 0) == kPlaceableKey) return true;
  const uint16_t type = LittleEndian16(bytes, 0);
  return (type == kWmfMemoryType || type == kWmfDiskType) && LittleEndian16(bytes, 2) == kWmfHeaderWords;
}

std::optional<std::string> MetafileSvg(std::string_view bytes) {
  if (IsEnhancedMetafile(bytes)) return EnhancedMetafileSvg(bytes);
  if (IsWindowsMetafile(bytes)) return WindowsMetafileSvg(bytes);
  return std::nullopt;
}

}  // namespace standins::engine
