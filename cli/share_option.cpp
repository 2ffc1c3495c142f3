#include "cli/share_option.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "cli/convert_command.h"
#include "cli/result_text.h"
#include "module/include/exports.h"
#include "platform/com/bstr.h"
#include "platform/com/value_conversion.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/addin/mail_client.h"
#include "standins/addin/usage_event_observer.h"
#include "standins/services/mail/mail_service.h"
#include "standins/services/share_bridge/share_service.h"

namespace cli {

namespace {

namespace o = addin::options;
namespace sv = standins::services;

constexpr int32_t kMailOpened = 0;
constexpr int32_t kAttachmentFailed = 11;
// How long the command line waits for the service to finish a share.
constexpr std::chrono::seconds kShareTimeout{30};

// The share's events, as the add-in's usage-event sink receives them.
class ShareEvents {
 public:
  void Add(std::u16string_view name) {
    const std::lock_guard guard(lock_);
    names_.push_back(win::Utf16ToUtf8(name));
  }
  std::vector<std::string> Names() {
    const std::lock_guard guard(lock_);
    return names_;
  }

 private:
  std::mutex lock_;
  std::vector<std::string> names_;
};

// The folders beside the output PDF that stand for the cloud service and the mail client.
struct ShareFolders {
  std::filesystem::path shared;
  std::filesystem::path outbox;
};

ShareFolders FoldersFor(const std::string& output) {
  const std::filesystem::path base = std::filesystem::absolute(output).parent_path();
  return {base / "vellumix-shared", base / "vellumix-outbox"};
}

// The classic mail client: the message with the PDF attached, into the outbox.
int32_t OpenInOutbox(std::u16string_view pdfPath, std::u16string_view subject, std::u16string_view body) {
  sv::MailMessage message;
  message.subject = subject;
  message.body = body;
  const std::optional<std::string> pdf = win::ToNativePath(pdfPath);
  if (!pdf) return kAttachmentFailed;
  message.attachments = {*pdf};
  return sv::SendToOutbox(message).empty() ? kAttachmentFailed : kMailOpened;
}

// The share's world for one conversion, taken away again at its end.
class ShareSession {
 public:
  explicit ShareSession(const ShareFolders& folders) {
    sv::InstallShareService({.folder = folders.shared});
    sv::InstallMailService(folders.outbox);
    standins::addin::SetMailClient(&OpenInOutbox);
    standins::addin::SetUsageEventObserver(
        [this](std::u16string_view name, std::u16string_view, std::u16string_view) { events_.Add(name); });
  }
  ~ShareSession() {
    standins::addin::SetUsageEventObserver({});
    standins::addin::SetMailClient({});
    sv::UninstallMailService();
    sv::UninstallShareService();
  }
  ShareSession(const ShareSession&) = delete;
  ShareSession& operator=(const ShareSession&) = delete;

  std::vector<std::string> EventNames() { return events_.Names(); }

 private:
  ShareEvents events_;
};

void PrintShare(const std::vector<std::string>& events) {
  for (const sv::SharedFile& file : sv::SharedFiles())
    std::printf("shared: %s\nlink: %s\n", file.copy.string().c_str(), file.link.c_str());
  for (const std::filesystem::path& message : sv::OutboxMessages())
    std::printf("mail: %s\n", message.string().c_str());
  for (const std::string& event : events) std::printf("event: %s\n", event.c_str());
}

// The description whose event name is the share's trigger; the record stays the caller's.
addin::UsageEventInfo& TriggerDescription() {
  static addin::UsageEventInfo description{com::Bstr(kShareTrigger).Detach(), com::Bstr(u"Word").Detach(),
                                           com::Bstr(u"Vellumix_Menu").Detach()};
  return description;
}

}  // namespace

void AddShareOption(CLI::App& convert, ConvertRequest& request) {
  convert.add_flag(
      "--share", request.share,
      "Share the PDF: a copy and its file: link in vellumix-shared/, the mail in vellumix-outbox/ "
      "beside the PDF (nothing is uploaded, no mail is sent)");
}

void PutShareOptions(addin::IConversionOptions& options) {
  com::ThrowIfFailed(options.PutOption(o::ShareFlow.position, com::ToVariant(true)), "the share option");
  // Share mode 0: the link arrives later and is mailed.
  com::ThrowIfFailed(options.PutOption(o::CallerFlag85.position, com::ToVariant(false)), "the share mode");
  com::Variant description;
  description.vt = com::VT_RECORD;
  description.record.pvRecord = &TriggerDescription();
  com::ThrowIfFailed(options.PutOption(o::UsageEventInfo.position, description), "the share trigger");
}

int RunConvertAndShare(const ConvertRequest& request) {
  if (request.pdfaLevel != 0) {
    std::fprintf(stderr, "vellumix: --share mails the link and cannot keep a PDF/A level; drop --pdfa\n");
    return kExitUsage;
  }
  ShareSession session(FoldersFor(request.output));
  const int status = RunConvert(request);
  if (!sv::WaitForOpenShares(kShareTimeout))
    std::fprintf(stderr, "vellumix: %s: the share did not end within %lld seconds\n", request.output.c_str(),
                 static_cast<long long>(kShareTimeout.count()));
  // As the add-in does when Word closes: the module waits for its shares and lets the bridge go,
  // which ends the bridge's threads before the process does.
  VellumixAppShutdown();
  const std::vector<std::string> events = session.EventNames();
  PrintShare(events);
  if (status == 0 && sv::SharedFiles().empty())
    std::fprintf(stderr, "vellumix: %s: the PDF was written but not shared\n", request.output.c_str());
  return status;
}

}  // namespace cli
