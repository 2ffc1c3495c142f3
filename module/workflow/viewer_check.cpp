#include "module/workflow/viewer_check.h"

#include <string>

#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/logging/registry.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/engine_settings.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kViewerKey =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\PendVw32.exe";
constexpr std::u16string_view kHostKey =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Pendrix.exe";
constexpr int32_t kHostAllowed = 1;

std::u16string RegisteredPath(std::u16string_view key) {
  std::u16string path;
  CRegistry().GetStringValue(win::HKEY_LOCAL_MACHINE, key, u"", path, u"");
  return path;
}

}  // namespace

bool IsPdfViewerRegistered() {
  const std::u16string viewer = RegisteredPath(kViewerKey);
  const std::u16string host = RegisteredPath(kHostKey);
  if (!viewer.empty()) return true;
  return CallMethod<int32_t>(AddinSettings(), engine_settings::ViewerAllowed) == kHostAllowed &&
         !host.empty();
}

}  // namespace vlmx
