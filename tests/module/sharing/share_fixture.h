// A share's world for one test: the add-in, the local share service and the mail outbox in a
// private profile, with what the add-in was asked to show and send.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/scoped_user_profile.h"
#include "standins/services/share_bridge/local_share_bridge.h"

namespace share_test {

/// One call of the add-in's mail client.
struct ClassicMail {
  std::u16string pdfPath;
  std::u16string subject;
  std::u16string body;
};

class ShareWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Installs the share service with these options (the folder is filled in).
  void UseShareService(standins::services::ShareServiceOptions options);
  /// A small PDF in the profile; its Windows path.
  std::u16string MakePdf(const std::string& name);
  /// Ends the running shares and lets the bridge go, so that the next share makes a new one.
  void FinishShares();

  std::vector<std::u16string> Events();
  std::vector<std::u16string> Messages();
  std::vector<ClassicMail> ClassicMails();
  bool EventCameFromAnotherThread(std::u16string_view event);

  std::filesystem::path Folder() const { return folder_; }
  std::filesystem::path Outbox() const { return folder_ / "outbox"; }
  std::filesystem::path SharedFolder() const { return folder_ / "shared"; }

  /// The answer of the mail client: 0 opens the message in the outbox, else its error code.
  int32_t mailClientAnswer = 0;

 private:
  win::ScopedUserProfile profile_;
  std::filesystem::path folder_;
  std::mutex lock_;
  std::vector<std::pair<std::u16string, std::thread::id>> events_;
  std::vector<std::u16string> messages_;
  std::vector<ClassicMail> classicMails_;
};

/// The events without their entry-point prefix; an event without it is marked with "!".
std::vector<std::u16string> WithoutPrefix(const std::vector<std::u16string>& events,
                                          std::u16string_view prefix);

}  // namespace share_test
