/*
 * Plays metafile bytes into SVG text through two C libraries. The exported functions wrap the
 * players in a catch-all, so that a failed allocation gives an empty result and does not end the
 * process at the noexcept boundary. Both players copy the input, since the libraries take pointers
 * to mutable bytes, and copy the output into a std::string before the library's buffer is
 * released.
 */
#include "standins/drawing/metafile_players.h"

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace standins::drawing {
namespace {

constexpr char kSvgNamespace[] = "http://www.w3.org/2000/svg";
constexpr char kXlinkNamespace[] = "http://www.w3.org/1999/xlink";
/// libwmf's display size in CSS pixels.
constexpr double kCssDpi = 96;

std::optional<std::string> PlayEnhancedMetafile(std::string_view bytes) {
  std::vector<char> contents(bytes.begin(), bytes.end());
  // No prefix: a prefix makes the converter keep a copy of it that it never frees.
  generatorOptions options{nullptr, false, true, true, 0, 0};
  char* out = nullptr;
  size_t length = 0;
  const int done = emf2svg(contents.data(), contents.size(), &out, &length, &options);
  // Takes the malloc'd output before the checks, so that it is freed on the failure return too,
  // and when making the string throws.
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
    // A null api marks a player that could not be made; the destructor and PlayWindowsMetafile
    // both test for it.
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) api = nullptr;
  }
  ~WmfPlayer() {
    if (api != nullptr) wmf_api_destroy(api);
  }
  // A copy would destroy the same api twice.
  WmfPlayer(const WmfPlayer&) = delete;
  WmfPlayer& operator=(const WmfPlayer&) = delete;
};

/// libwmf writes its root element without the SVG and XLink namespaces, which an SVG reader needs.
std::string WithSvgNamespaces(std::string svg) {
  const size_t root = svg.find("<svg ");
  if (root == std::string::npos || svg.find(kSvgNamespace) != std::string::npos) return svg;
  // 5 is the length of "<svg " with its space, so the namespaces go in front of the first
  // attribute.
  svg.insert(root + 5,
             std::string("xmlns=\"") + kSvgNamespace + "\" xmlns:xlink=\"" + kXlinkNamespace + "\" ");
  return svg;
}

std::optional<std::string> PlayWindowsMetafile(std::string_view bytes) {
  WmfPlayer player;
  if (player.api == nullptr) return std::nullopt;
  std::vector<unsigned char> contents(bytes.begin(), bytes.end());
  if (wmf_mem_open(player.api, contents.data(), static_cast<long>(contents.size())) != wmf_E_None)
    return std::nullopt;
  wmfD_Rect box{};
  // The scan comes before the size and the playing, for it fills the box that the device and
  // wmf_play are given.
  if (wmf_scan(player.api, 0, &box) != wmf_E_None) return std::nullopt;
  unsigned int width = 0, height = 0;
  if (wmf_display_size(player.api, &width, &height, kCssDpi, kCssDpi) != wmf_E_None) return std::nullopt;
  wmf_svg_t* device = WMF_SVG_GetData(player.api);
  device->out = wmf_stream_create(player.api, nullptr);
  device->bbox = box;
  device->width = width;
  device->height = height;
  // Pictures are embedded in the SVG, which is returned as one string with no files beside it.
  device->flags |= WMF_SVG_INLINE_IMAGES;
  // A failure is only noted here, so that the stream is closed on either outcome.
  const bool played = wmf_play(player.api, 0, &box) == wmf_E_None;
  char* out = nullptr;
  unsigned long length = 0;
  // Closing the memory stream hands out its buffer, which still belongs to the api: the string
  // must be made while `player` lives.
  wmf_stream_destroy(player.api, device->out, &out, &length);
  if (!played || out == nullptr || length == 0) return std::nullopt;
  return WithSvgNamespaces(std::string(out, length));
}

}  // namespace

std::optional<std::string> EnhancedMetafileSvg(std::string_view bytes) noexcept {
  try {
    return PlayEnhancedMetafile(bytes);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::string> WindowsMetafileSvg(std::string_view bytes) noexcept {
  try {
    return PlayWindowsMetafile(bytes);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace standins::drawing
