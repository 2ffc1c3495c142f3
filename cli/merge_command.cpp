/*
 * Runs a mail merge through a Word session and reports the files it leaves behind. Run checks the
 * paths, starts Word, opens the document and attaches the data, then hands its choices to the
 * add-in and calls the module's merge entry point. The add-in calls back while it works, so
 * message and mail handlers are installed by scoped objects that take them out again. Results are
 * found by comparing the output folder before and after the merge, not by asking the add-in.
 */
#include "cli/merge_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <map>

#include "cli/conversion_options.h"
#include "cli/error_echo.h"
#include "cli/host_process.h"
#include "cli/interrupt_as_cancel.h"
#include "cli/interrupt_rehearsal.h"
#include "cli/merge_field_check.h"
#include "cli/output_checks.h"
#include "cli/plain_cause.h"
#include "cli/progress_bar.h"
#include "cli/result_text.h"
#include "cli/word_session.h"
#include "module/include/exports.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/addin/install.h"
#include "standins/addin/mail_merge_options.h"
#include "standins/addin/session_hooks.h"
#include "standins/services/mail/mail_service.h"

namespace cli {

namespace {

namespace fs = std::filesystem;
namespace sv = standins::services;

/// Delivery modes of the add-in's mail-merge dialog: per-record PDFs kept, and kept and mailed.
constexpr int32_t kKeepPdfs = 1;
constexpr int32_t kKeepAndMail = 4;
/// The error icon of a message box.
constexpr uint32_t kErrorIcon = 0x10;
constexpr char16_t kMailSent[] = u"success";
constexpr char16_t kMailRefused[] = u"the message could not be written (the address is not a plain address)";
constexpr char kOutboxFolder[] = "vellumix-outbox";

void Complain(const std::string& file, const std::string& cause) {
  std::fprintf(stderr, "vellumix: %s: %s\n", file.c_str(), cause.c_str());
}

// The path is made absolute and its "." and ".." parts are dropped by text alone before
// conversion: with /home/docs as the working folder, "../out" becomes /home/out first.
std::u16string WindowsPath(const std::string& path) {
  return win::FromNativePath(fs::absolute(path).lexically_normal().string());
}

void Warn(const std::string& file, const std::string& warning) {
  std::fprintf(stderr, "vellumix: warning: %s: %s\n", file.c_str(), warning.c_str());
}

/// The PDFs of a folder, with the time each was last written.
using PdfTimes = std::map<fs::path, fs::file_time_type>;

// A folder that cannot be opened gives an empty map instead of an exception. Subfolders are not
// searched, and the map's order by path is also the order in which PrintResults prints.
PdfTimes PdfsIn(const fs::path& folder) {
  PdfTimes pdfs;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".pdf") pdfs.emplace(entry.path(), entry.last_write_time(error));
  return pdfs;
}

/// The merge mail: one .eml file per recipient, with the record's PDF attached.
std::u16string WriteToOutbox(std::u16string_view attachment, std::u16string_view address,
                             std::u16string_view subject, std::u16string_view body) {
  sv::MailMessage message;
  message.to = {win::Utf16ToUtf8(address)};
  message.subject = subject;
  message.body = body;
  const std::optional<std::string> pdf = win::ToNativePath(attachment);
  // An attachment path without a native form refuses the mail before anything is written.
  if (!pdf) return kMailRefused;
  message.attachments = {*pdf};
  // An empty result from SendToOutbox means that no message was written.
  return sv::SendToOutbox(message).empty() ? kMailRefused : kMailSent;
}

/// What the add-in's windows would show: error boxes go to stderr, questions get their default.
class MergeMessages {
 public:
  explicit MergeMessages(std::string document) : document_(std::move(document)) {
    // The handler captures this object, which therefore cannot be copied and clears the handler
    // before it goes away. Boxes without the error bit are answered without any output.
    standins::addin::SetMessageHandler([this](std::u16string_view text, std::u16string_view, uint32_t type) {
      if ((type & kErrorIcon) != 0) Complain(document_, WithLinuxPaths(win::Utf16ToUtf8(text)));
      return 1;
    });
  }
  ~MergeMessages() { standins::addin::SetMessageHandler({}); }
  MergeMessages(const MergeMessages&) = delete;
  MergeMessages& operator=(const MergeMessages&) = delete;

 private:
  std::string document_;
};

/// The mail of a merge, installed for one run.
class MergeMail {
 public:
  // The service is installed before the mailer that sends through it and is removed after it, so
  // WriteToOutbox is never registered without a service behind it.
  explicit MergeMail(const fs::path& outbox) {
    sv::InstallMailService(outbox);
    standins::addin::SetMergeMailer(&WriteToOutbox);
  }
  ~MergeMail() {
    standins::addin::SetMergeMailer({});
    sv::UninstallMailService();
  }
  MergeMail(const MergeMail&) = delete;
  MergeMail& operator=(const MergeMail&) = delete;
};

// An empty mail field selects keeping the PDFs alone. For "letters/offer.docx" the base name is
// "offer", which also serves as the first mail text.
standins::addin::MailMergeChoices ChoicesFor(const std::string& main, const std::string& outDir,
                                             const std::string& mailField) {
  standins::addin::MailMergeChoices choices;
  choices.deliveryMode = mailField.empty() ? kKeepPdfs : kKeepAndMail;
  choices.emailField = win::Utf8ToUtf16(mailField);
  choices.baseName = win::Utf8ToUtf16(fs::path(main).stem().string());
  choices.mailText1 = choices.baseName;
  choices.mailText2 = u"Your document is attached.";
  choices.outputFolder = WindowsPath(outDir);
  return choices;
}

/// Attaches the data source; false after a line on stderr.
bool AttachDataSource(com::IDispatch* word, const std::string& data) {
  try {
    const com::Dispatch application{com::Ptr<com::IDispatch>(word)};
    const com::Dispatch document(application.Get<com::Ptr<com::IDispatch>>(u"ActiveDocument"));
    const com::Dispatch merge(document.Get<com::Ptr<com::IDispatch>>(u"MailMerge"));
    merge.Call(u"OpenDataSource", WindowsPath(data));
    return true;
  } catch (const com::Error& error) {
    Complain(data, "the data source cannot be read: " + PlainCause(error));
    return false;
  }
}

// Advice only: the merge goes ahead whatever is found. It has to follow AttachDataSource, because
// the check reads the field names of the attached source.
void WarnAboutMissingFields(com::IDispatch* word, const std::string& main) {
  try {
    for (const std::string& warning : MissingFieldWarnings(word)) Warn(main, warning);
  } catch (const com::Error&) {
    // The merge itself says what it cannot read of the document or the source.
  }
}

// The request supplies the conversion options only; the user's output folder travels in the
// choices that Run sets beforehand. The message handler, the interrupt handling and the progress
// bar are locals so that they last for the whole call and end with it, in reverse order.
int32_t Merge(com::IDispatch* word, const std::string& main) {
  ConvertRequest request;
  request.source = main;
  request.output = DefaultOutput(main);
  request.tags = false;
  const com::Ptr<addin::IConversionOptions> options = BuildConversionOptions(request);
  const MergeMessages messages(main);
  const InterruptAsCancel interrupt;
  ProgressBar bar(fs::path(main).filename().string());
  const InterruptRehearsal rehearsal;
  return VellumixMailMergeToPDF(word, options.Get());
}

/// Each PDF that the merge wrote, and which of them replaced a file of the same name.
void PrintResults(const PdfTimes& before, const fs::path& outDir, bool mailed) {
  // A PDF missing from the earlier listing is new, one with another write time was overwritten,
  // and one with the same time was not touched and is left out. If a.pdf was there unchanged and
  // b.pdf appears, only b.pdf is printed.
  for (const auto& [pdf, written] : PdfsIn(outDir)) {
    const auto earlier = before.find(pdf);
    if (earlier == before.end())
      std::printf("pdf: %s\n", pdf.string().c_str());
    else if (earlier->second != written)
      std::printf("pdf: %s (overwritten)\n", pdf.string().c_str());
  }
  if (!mailed) return;
  // Run still holds its MergeMail during this call, so the mail service is installed while the
  // messages are listed.
  for (const fs::path& message : sv::OutboxMessages()) std::printf("mail: %s\n", message.string().c_str());
}

}  // namespace

// CLI11 keeps references to the members bound here and fills them when it parses, so this object
// must stay at the same address until parsing is over. The subcommand belongs to the application;
// command_ only points to it.
MergeCommand::MergeCommand(CLI::App& app)
    : command_(app.add_subcommand("merge",
                                  "Merge a mail-merge main document with a CSV file, one PDF per record")) {
  command_->add_option("MAIN.docx", main_, "The main document, with MERGEFIELD fields")->required();
  command_->add_option("--data", data_, "The data source: a CSV file whose first row names the fields")
      ->required();
  command_->add_option("--out-dir", outDir_, "The folder for the PDFs")->required();
  command_->add_option(
      "--mail", mailField_,
      "Mail each PDF to the address in this field: an .eml file in vellumix-outbox/ inside the "
      "folder (no mail is sent)");
}

bool MergeCommand::Chosen() const { return command_->parsed(); }

int MergeCommand::Run() const {
  // The comma operator prints the cause first and then yields the exit status, a pattern repeated
  // below.
  if (const auto refused = RefuseSource(main_)) return Complain(main_, *refused), kExitFailure;
  std::error_code error;
  fs::create_directories(outDir_, error);
  // This test decides, not the error of the call above, so a folder that already exists is
  // accepted.
  if (!fs::is_directory(outDir_, error)) return Complain(outDir_, "the folder cannot be made"), kExitFailure;
  const ErrorEcho echo;
  standins::addin::Install();
  InstallHostProducts();
  com::Ptr<com::IDispatch> word;
  try {
    word = StartWord();
    OpenDocument(word.Get(), main_);
  } catch (const com::Error& failure) {
    Complain(main_, "Word cannot open the document: " + PlainCause(failure));
    return kExitFailure;
  }
  // Word is running from here on, so this way out has to quit it.
  if (!AttachDataSource(word.Get(), data_)) return QuitWord(word.Get()), kExitFailure;
  WarnAboutMissingFields(word.Get(), main_);
  standins::addin::SetMailMergeChoices(ChoicesFor(main_, outDir_, mailField_));
  // Must be taken before the merge, or its new PDFs would count as files that were already there.
  const PdfTimes before = PdfsIn(outDir_);
  std::optional<MergeMail> mail;
  // Filled only with --mail, so the optional doubles as the flag for printing messages. The outbox
  // is a subfolder, which PdfsIn does not search.
  if (!mailField_.empty()) mail.emplace(fs::path(outDir_) / kOutboxFolder);
  const int32_t result = Merge(word.Get(), main_);
  QuitWord(word.Get());
  // Printed before the result is examined, so PDFs finished before a failure or a cancel are still
  // listed.
  PrintResults(before, outDir_, mail.has_value());
  // The merge ends a cancelled run as failed; after Ctrl-C that is the user's cancel.
  if (result != 0 && standins::addin::IsCancelRequested())
    return Complain(main_, "the merge was cancelled"), kExitCancelled;
  if (result != 0) Complain(main_, CauseOf(result));
  return result == 0 ? kExitSuccess : ExitStatusOf(result, false);
}

}  // namespace cli
