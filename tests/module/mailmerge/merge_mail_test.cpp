// The mail step: each address gets its own record's PDF, and a PDF that cannot be attached is
// not replaced by whatever file lies at the shared attachment path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "module/mailmerge/merge_mail.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/win/paths.h"
#include "platform/win/temp_folder.h"
#include "platform/win/text.h"
#include "standins/addin/install.h"
#include "standins/addin/mail_merge_options.h"
#include "standins/addin/session_hooks.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kKeepAndMail = 4;
constexpr int32_t kOk = 1;

// Reads the file in binary so that the content compares byte for byte. A file that can't be opened
// gives an empty string.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

/// A mail as the add-in was handed it.
struct SentMail {
  std::string address;
  // Holds the content of the attached file, not its path. The mails share one attachment path, so
  // a path could not tell whose PDF was sent.
  std::string attachment;
};

class MergeMail : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::addin::Install();
    standins::addin::SetMailMergeChoices({.deliveryMode = kKeepAndMail});
    addin.word = com::CreateInstance<com::IDispatch>(addin::kWordProgId);
    addin.strings =
        vlmx::CallForObject<addin::IAddinStrings>(addin.word.Get(), addin::word_object::StringsObject);
    addin.options =
        vlmx::CallForObject<addin::IMailMergeOptions>(addin.word.Get(), addin::word_object::MailMergeOptions);
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    folder = fs::temp_directory_path() / ("vlmx-mergemail-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Takes the place of real mailing. The attachment is read inside the call, because the next
    // record may put its own PDF at the same path, and SUCCESS is returned so that the step counts
    // the mail as sent.
    standins::addin::SetMergeMailer([this](std::u16string_view attachment, std::u16string_view address,
                                           std::u16string_view, std::u16string_view) {
      sent.push_back({win::Utf16ToUtf8(address), Bytes(*win::ToNativePath(attachment))});
      return std::u16string(u"SUCCESS");
    });
    // Answers every message box with OK, so the run doesn't wait for a user, and keeps the texts
    // for the test to check.
    standins::addin::SetMessageHandler([this](std::u16string_view text, std::u16string_view, uint32_t) {
      boxes.push_back(win::Utf16ToUtf8(text));
      return kOk;
    });
  }
  // Both callbacks capture the fixture, which ends with the test, so they must be taken out before
  // a later test could call them.
  void TearDown() override {
    standins::addin::SetMergeMailer({});
    standins::addin::SetMessageHandler({});
    fs::remove_all(folder);
  }

  std::u16string RecordPdf(const std::string& name, const std::string& content) {
    // The unnamed stream is closed at the end of the statement, so the content is on disk before
    // the path is handed out.
    std::ofstream(folder / name, std::ios::binary) << content;
    return win::FromNativePath((folder / name).string());
  }

  vlmx::MergeAddin addin;
  fs::path folder;
  std::vector<SentMail> sent;
  std::vector<std::string> boxes;
};

TEST_F(MergeMail, ARecordWhosePdfCannotBeAttachedGetsNoMailAndTheOthersGetTheirOwn) {
  const std::u16string baseName = u"merge-mail-" + win::Utf8ToUtf16(std::to_string(::getpid()));
  // A file left at the shared attachment path must never go out in place of a record's PDF.
  const fs::path shared = *win::ToNativePath(win::GetTempPathW() + baseName + u".pdf");
  std::ofstream(shared, std::ios::binary) << "stale";
  vlmx::MergeRecordLists lists{{u"a@example.org", u"b@example.org", u"c@example.org"}, {1, 2, 3}};
  // The second path names a file that is not created, which makes the attachment of record 2 fail
  // while its neighbours succeed.
  std::vector<std::u16string> files = {RecordPdf("a.pdf", "first"),
                                       win::FromNativePath((folder / "gone.pdf").string()),
                                       RecordPdf("c.pdf", "third")};
  const vlmx::MergeMailJob job{&lists, &files, baseName, u"Subject", u"Body", 1, 3, u"Z:\\none.docx"};
  bool started = false;
  // A single record that fails doesn't fail the step: the result is 0 and record 3 still gets its
  // mail.
  EXPECT_EQ(vlmx::MailRecordPdfs(word::Application(), addin, job, started), 0);
  EXPECT_TRUE(started);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].address, "a@example.org");
  EXPECT_EQ(sent[0].attachment, "first");
  EXPECT_EQ(sent[1].address, "c@example.org");
  EXPECT_EQ(sent[1].attachment, "third");
  ASSERT_FALSE(boxes.empty());
  // The user must learn which record was left out, so the first message has to name number 2.
  EXPECT_NE(boxes.front().find("at record# 2"), std::string::npos) << boxes.front();
  fs::remove(shared);
}

// Addresses and files are paired by position. With two addresses and one file the pairing can't be
// trusted, so the step returns -1 before it starts and no mail goes out, not even for the first
// record.
TEST_F(MergeMail, ListsOfDifferentLengthsSendNothing) {
  vlmx::MergeRecordLists lists{{u"a@example.org", u"b@example.org"}, {1, 2}};
  std::vector<std::u16string> files = {RecordPdf("a.pdf", "first")};
  const vlmx::MergeMailJob job{&lists, &files, u"x", u"", u"", 1, 2, u""};
  bool started = false;
  EXPECT_EQ(vlmx::MailRecordPdfs(word::Application(), addin, job, started), -1);
  EXPECT_FALSE(started);
  EXPECT_TRUE(sent.empty());
}

}  // namespace
