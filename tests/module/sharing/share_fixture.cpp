#include "share_fixture.h"

#include <fstream>

#include "module/sharing/server_bridge.h"
#include "module/sharing/share_log_global.h"
#include "module/sharing/share_request.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/addin/install.h"
#include "standins/addin/mail_client.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/usage_event_observer.h"
#include "standins/services/mail/mail_service.h"
#include "standins/services/share_bridge/share_service.h"

namespace share_test {

namespace sv = standins::services;
namespace ad = standins::addin;

void ShareWorld::SetUp() {
  folder_ = std::filesystem::path(profile_.Home()) / "share";
  std::filesystem::create_directories(folder_);
  ad::Install();
  ad::SetUsageEventObserver([this](std::u16string_view name, std::u16string_view, std::u16string_view) {
    const std::lock_guard guard(lock_);
    events_.emplace_back(std::u16string(name), std::this_thread::get_id());
  });
  ad::SetMessageHandler([this](std::u16string_view text, std::u16string_view, uint32_t) {
    const std::lock_guard guard(lock_);
    messages_.emplace_back(text);
    return int32_t{1};
  });
  ad::SetMailClient([this](std::u16string_view pdf, std::u16string_view subject, std::u16string_view body) {
    {
      const std::lock_guard guard(lock_);
      classicMails_.push_back({std::u16string(pdf), std::u16string(subject), std::u16string(body)});
    }
    if (mailClientAnswer != 0) return mailClientAnswer;
    sv::MailMessage message;
    message.subject = subject;
    message.body = body;
    message.attachments = {*win::ToNativePath(pdf)};
    return sv::SendToOutbox(message).empty() ? int32_t{11} : int32_t{0};
  });
  sv::InstallMailService(Outbox());
  UseShareService({});
}

void ShareWorld::TearDown() {
  FinishShares();
  vlmx::ReleaseShareLog();
  sv::UninstallShareService();
  sv::UninstallMailService();
  ad::SetMailClient({});
  ad::SetMessageHandler({});
  ad::SetUsageEventObserver({});
  ad::Uninstall();
}

void ShareWorld::UseShareService(sv::ShareServiceOptions options) {
  options.folder = SharedFolder();
  sv::InstallShareService(std::move(options));
}

std::u16string ShareWorld::MakePdf(const std::string& name) {
  const std::filesystem::path path = folder_ / name;
  std::ofstream(path, std::ios::binary) << "%PDF-1.7\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n";
  return win::FromNativePath(path.string());
}

void ShareWorld::FinishShares() {
  EXPECT_TRUE(sv::WaitForOpenShares(std::chrono::seconds(20))) << "the service never ended a share";
  EXPECT_TRUE(vlmx::WaitForSharesToEnd(std::chrono::seconds(20))) << "a share never ended";
  vlmx::ReleaseServerBridge();
}

std::vector<std::u16string> ShareWorld::Events() {
  const std::lock_guard guard(lock_);
  std::vector<std::u16string> names;
  for (const auto& [name, thread] : events_) names.push_back(name);
  return names;
}

bool ShareWorld::EventCameFromAnotherThread(std::u16string_view event) {
  const std::lock_guard guard(lock_);
  for (const auto& [name, thread] : events_)
    if (name == event) return thread != std::this_thread::get_id();
  ADD_FAILURE() << "no event " << win::Utf16ToUtf8(event);
  return false;
}

std::vector<std::u16string> ShareWorld::Messages() {
  const std::lock_guard guard(lock_);
  return messages_;
}

std::vector<ClassicMail> ShareWorld::ClassicMails() {
  const std::lock_guard guard(lock_);
  return classicMails_;
}

std::vector<std::u16string> WithoutPrefix(const std::vector<std::u16string>& events,
                                          std::u16string_view prefix) {
  std::vector<std::u16string> out;
  for (const std::u16string& event : events)
    out.push_back(event.substr(0, prefix.size()) == prefix ? event.substr(prefix.size()) : u"!" + event);
  return out;
}

}  // namespace share_test
