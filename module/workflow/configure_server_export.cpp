// The export that fills the add-in's style or comment list, under Word's wait cursor.
#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/include/request_globals.h"
#include "module/workflow/configure_server.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

namespace {

constexpr int32_t kWaitCursor = 0;
constexpr int32_t kNormalCursor = 2;

void SetWordCursor(int32_t cursor) {
  com::Dispatch(com::Dispatch(g_spWordApp).Get<com::Ptr<com::IDispatch>>(u"System")).Put(u"Cursor", cursor);
}

// A failure while listing leaves the wait cursor, as Word's own failed commands do.
void ConfigureServer(int32_t mode) {
  SetWordCursor(kWaitCursor);
  g_spActiveDocument = com::Dispatch(g_spWordApp).Get<com::Ptr<com::IDispatch>>(u"ActiveDocument");
  ConfigureServerEx(mode);
  SetWordCursor(kNormalCursor);
}

}  // namespace

}  // namespace vlmx

VLMX_EXPORT void VellumixConfigureServer(int32_t mode) {
  // The add-in's lists stay as far as they got; the export has no result to report it with.
  vlmx::Swallow(vlmx::ErrorKinds::Any, "VellumixConfigureServer", [mode] { vlmx::ConfigureServer(mode); });
}
