#include "module/sharing/instant_link_share.h"

#include <exception>

#include "module/include/request_globals.h"
#include "module/sharing/server_bridge.h"
#include "module/sharing/share_addin.h"
#include "module/sharing/share_callbacks.h"
#include "module/sharing/share_context.h"
#include "module/sharing/share_events.h"
#include "module/sharing/share_log_global.h"
#include "module/sharing/share_policies.h"
#include "module/sharing/share_request.h"
#include "module/sharing/test_automation_log.h"
#include "platform/cloud/server_bridge.h"

namespace vlmx {

namespace {

constexpr uint16_t kNoCallback = 0;
constexpr uint16_t kWithCallback = 1;
constexpr uint8_t kReserved = 0;

// The other mode: the service answers at once and nothing is mailed.
VLMX_CALLS_THE_BRIDGE_LIBRARY void RequestLinkWithoutMail(cloud::IServerBridge& bridge,
                                                          const CShareRequest& request, uint8_t review) {
  try {
    std::u16string target;
    std::u16string result;
    std::string narrow;
    bridge.RequestShareLink(target, std::u16string(request.PdfPath().View()), result, kNoCallback, nullptr,
                            nullptr, kReserved, review, narrow);
    WriteTestAutomationLog(result);
  } catch (const std::exception&) {
    // The share has been handed to the service; its failure here changes nothing for the caller.
  }
}

// Link mode: the link arrives through OnInstantLinkCreated, which then holds the request.
VLMX_CALLS_THE_BRIDGE_LIBRARY bool RequestLinkForMail(cloud::IServerBridge& bridge,
                                                      const std::shared_ptr<CShareRequest>& request,
                                                      uint8_t review) {
  if (bridge.IsShareBlocked() != 0) return false;
  std::u16string target;
  std::u16string result;
  std::string narrow;
  void* context = NewShareContext(request);
  const int32_t status =
      bridge.RequestShareLink(target, std::u16string(request->PdfPath().View()), result, kWithCallback,
                              &OnInstantLinkCreated, context, kReserved, review, narrow);
  if (status != 0) AdoptShareContext(context);
  request->Log(share_event::InstantLinkResult, status);
  if (status != 0) ShowShareErrorBox(ConnectShareAddin(), request->Owner());
  return true;
}

}  // namespace

bool StartInstantLinkShare(const std::shared_ptr<CShareRequest>& request, const char16_t* pdfPath,
                           int32_t mode) {
  if (!ReadInstantLinkAllowed()) return false;
  return RunInstantLinkShare(request, pdfPath, mode);
}

VLMX_CALLS_THE_BRIDGE_LIBRARY bool RunInstantLinkShare(const std::shared_ptr<CShareRequest>& request,
                                                       const char16_t* pdfPath, int32_t mode) {
  if (pdfPath == nullptr || !request) return false;
  try {
    request->SetPdfPath(pdfPath);
    request->Log(share_event::Started1);
    cloud::IServerBridge* bridge = GetServerBridge();
    request->Log(share_event::Started2);
    if (bridge == nullptr) {
      request->Log(share_event::BridgeInitFailed);
      return false;
    }
    const uint8_t review = ReadReviewToggle() ? 0 : 1;
    if (mode != kShareModeLinkByMail) {
      RequestLinkWithoutMail(*bridge, *request, review);
      return true;
    }
    return RequestLinkForMail(*bridge, request, review);
  } catch (const std::exception&) {
    request->Log(share_event::StartException);
    return false;
  }
}

bool ShareConvertedPdf(int32_t owner, const std::u16string& fileName, const std::u16string& pdfPath,
                       int32_t mode) {
  auto request =
      std::make_shared<CShareRequest>(owner, g_spAddinWord.Get(), com::Bstr(u"Word"), com::Bstr(fileName),
                                      kConversionShareKind, u"", g_spShareLog);
  const std::u16string path = pdfPath;
  return StartInstantLinkShare(request, path.c_str(), mode);
}

}  // namespace vlmx
