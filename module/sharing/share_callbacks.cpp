#include "module/sharing/share_callbacks.h"

#include <exception>
#include <thread>

#include "module/sharing/server_bridge.h"
#include "module/sharing/share_addin.h"
#include "module/sharing/share_context.h"
#include "module/sharing/share_events.h"
#include "module/sharing/share_mail_composer.h"
#include "module/sharing/share_policies.h"
#include "module/sharing/share_request.h"
#include "platform/cloud/server_bridge.h"

namespace vlmx {

namespace {

constexpr uint16_t kWithCallback = 1;
constexpr uint8_t kReserved = 0;
// Upload statuses after which the share goes on to the parcel call.
constexpr int32_t kUploadDone = 0;
constexpr int32_t kUploadDoneWithWarnings = 12;
constexpr int32_t kUploadDoneAlreadyThere = 14;

// What the upload worker is given; it holds the share while it runs.
struct UploadJob {
  std::shared_ptr<CShareRequest> request;
  std::u16string first;
  std::u16string link;
  std::u16string third;
};

cloud::UploadDescription DescribeUpload(const CShareRequest& request, const std::u16string& target) {
  cloud::UploadDescription description;
  const std::u16string path(request.PdfPath().View());
  description.files.push_back(path);
  description.targets.max_load_factor(1.0f);
  description.targets.rehash(8);
  description.targets.emplace(path, target);
  description.shareKind = request.ShareKind();
  return description;
}

VLMX_CALLS_THE_BRIDGE_LIBRARY void RunUploadWorker(const UploadJob& job) {
  cloud::IServerBridge* bridge = GetServerBridge();
  if (bridge == nullptr) return job.request->Log(share_event::BridgeInitFailed);
  const cloud::UploadDescription description = DescribeUpload(*job.request, job.first);
  // Stored before the call, since the completion may run before the call returns.
  job.request->ParcelText() = job.third;
  void* context = NewShareContext(job.request);
  const int32_t status = bridge->UploadFiles(description, &OnUploadComplete, nullptr, context);
  if (status != 0) AdoptShareContext(context);
  job.request->Log(share_event::UploadResult, status);
  if (status != 0) ShowShareErrorBox(ConnectShareAddin(), job.request->Owner());
}

// The worker's thread: nothing may leave it, and the share ends with it on a failure.
void UploadThread(std::unique_ptr<UploadJob> job) noexcept {
  try {
    RunUploadWorker(*job);
  } catch (...) {
    // The add-in or the bridge failed; the share ends when the job lets go of the request.
  }
}

void StartUpload(const std::shared_ptr<CShareRequest>& request, std::u16string first, std::u16string link,
                 std::u16string third) {
  auto job =
      std::make_unique<UploadJob>(UploadJob{request, std::move(first), std::move(link), std::move(third)});
  std::thread(&UploadThread, std::move(job)).detach();
}

VLMX_CALLS_THE_BRIDGE_LIBRARY void HandleLink(ShareContext& hold, int32_t status, std::u16string first,
                                              const std::u16string& link, std::u16string third) {
  const ShareAddin addin = ConnectShareAddin();
  CShareRequest& request = *hold.request;
  request.Log(share_event::InstantLinkStatus, status);
  cloud::IServerBridge* bridge = GetServerBridge();
  if (status != 0 || link.empty() || bridge == nullptr) {
    if (bridge == nullptr) request.Log(share_event::BridgeInitFailed);
    return ShowShareErrorBox(addin, request.Owner());
  }
  request.Log(share_event::LinkGenerated);
  StartUpload(hold.request, std::move(first), link, std::move(third));
  ShareMailComposer composer(addin.word, addin.strings, request.Owner(), request.FileName(),
                             request.PdfPath(), link.c_str());
  ComposeShareMail(composer, bridge->GetMailVariant() != 0);
}

VLMX_CALLS_THE_BRIDGE_LIBRARY void HandleUploadEnd(ShareContext& hold, int32_t status,
                                                   const std::u16string& first, std::u16string& third) {
  cloud::IServerBridge* bridge = GetServerBridge();
  CShareRequest& request = *hold.request;
  request.Log(share_event::UploadStatus, status);
  if (bridge == nullptr) return request.Log(share_event::BridgeInitFailed);
  const ShareAddin addin = ConnectShareAddin();
  if (status != kUploadDone && status != kUploadDoneWithWarnings && status != kUploadDoneAlreadyThere)
    return ShowShareErrorBox(addin, request.Owner());
  std::u16string out;
  std::string narrow;
  const uint8_t review = ReadReviewToggle() ? 0 : 1;
  void* context = NewShareContext(hold.request);
  const int32_t result =
      bridge->RequestParcel(third, first, out, kWithCallback, &OnParcelComplete, context, kReserved, review,
                            narrow, request.ParcelText(), request.ShareKind());
  if (result != 0) AdoptShareContext(context);
  request.Log(share_event::ParcelResult, result);
  if (result != 0) ShowShareErrorBox(addin, request.Owner());
}

void HandleParcelEnd(ShareContext& hold, int32_t status, const std::u16string& result) {
  CShareRequest& request = *hold.request;
  request.Log(share_event::ParcelStatus, status);
  if (status == 0 && !result.empty()) return request.Log(share_event::ShareSuccessful);
  ShowShareErrorBox(ConnectShareAddin(), request.Owner());
}

}  // namespace

// Each completion adopts its hold on the share and lets go of it when it returns; nothing leaves
// a completion, since it runs on a thread of the bridge.
void OnInstantLinkCreated(int32_t status, std::u16string first, std::u16string link, std::u16string third,
                          void* context) {
  const std::unique_ptr<ShareContext> hold = AdoptShareContext(context);
  if (!hold || !hold->request) return;
  try {
    HandleLink(*hold, status, std::move(first), link, std::move(third));
  } catch (...) {
    // The add-in failed; the share ends here.
  }
}

void OnUploadComplete(int32_t status, std::u16string first, std::u16string second, void* context,
                      std::u16string third) {
  (void)second;
  const std::unique_ptr<ShareContext> hold = AdoptShareContext(context);
  if (!hold || !hold->request) return;
  try {
    HandleUploadEnd(*hold, status, first, third);
  } catch (...) {
    // As above.
  }
}

void OnParcelComplete(int32_t status, std::u16string first, std::u16string result, std::u16string third,
                      void* context) {
  (void)first;
  (void)third;
  const std::unique_ptr<ShareContext> hold = AdoptShareContext(context);
  if (!hold || !hold->request) return;
  try {
    HandleParcelEnd(*hold, status, result);
  } catch (...) {
    // As above.
  }
}

}  // namespace vlmx
