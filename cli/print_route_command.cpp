#include "cli/print_route_command.h"

#include <unistd.h>

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/conversion_warnings.h"
#include "cli/error_echo.h"
#include "cli/failure_cause.h"
#include "cli/host_process.h"
#include "cli/interrupt_as_cancel.h"
#include "cli/kept_word97_copy.h"
#include "cli/output_checks.h"
#include "cli/plain_cause.h"
#include "cli/progress_bar.h"
#include "cli/result_text.h"
#include "cli/result_warnings.h"
#include "cli/word_session.h"
#include "module/include/exports.h"
#include "platform/addin/conversion_options.h"
#include "platform/addin/message_box.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/settings.h"
#include "platform/addin/strings.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error_observer.h"
#include "platform/com/object.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/file_failure.h"
#include "platform/win/link_chain.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/addin/conversion_options.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_store.h"
#include "standins/addin/string_table.h"
#include "standins/pdflib/documents/save_events.h"
#include "standins/printer/printed_copy.h"

namespace cli {

namespace {

namespace s = addin::settings;
namespace mb = addin::message_box;

/// The conversion action that prepares the print and leaves the document open.
constexpr int32_t kPlainAction = 1;
constexpr int32_t kDoNotSaveChanges = 0;
/// The result codes the route reports when the exports leave no word of their own.
constexpr int32_t kFailedResult = -1;
constexpr int32_t kCancelledResult = -2;

void Complain(const std::string& file, const std::string& cause) {
  std::fprintf(stderr, "vellumix: %s: %s\n", file.c_str(), cause.c_str());
}

void Warn(const std::string& file, const std::string& warning) {
  std::fprintf(stderr, "vellumix: warning: %s: %s\n", file.c_str(), warning.c_str());
}

/// The question whether to go on with an accessible PDF, which every PDF/UA conversion asks: the
/// accessibility warnings after the PDF say which figures lack alternative text, if any do.
bool IsToldByTheResultWarnings(std::u16string_view question) {
  const std::optional<std::u16string_view> figures =
      standins::addin::AddinText(addin::strings::FirstQuestion);
  return figures && question == *figures;
}

// The route's questions are not silent: the add-in answers each Yes (or OK) and tells the user.
class QuestionsAnsweredYes {
 public:
  QuestionsAnsweredYes() {
    standins::addin::SetMessageHandler([this](std::u16string_view text, std::u16string_view, uint32_t type) {
      if (!IsToldByTheResultWarnings(text))
        asked_.push_back(WithLinuxPaths(win::Utf16ToUtf8(std::u16string(text))));
      return (type & mb::ButtonsMask) == mb::YesNo ? mb::IdYes : mb::IdOk;
    });
  }
  ~QuestionsAnsweredYes() { standins::addin::SetMessageHandler(nullptr); }
  QuestionsAnsweredYes(const QuestionsAnsweredYes&) = delete;
  QuestionsAnsweredYes& operator=(const QuestionsAnsweredYes&) = delete;

  const std::vector<std::string>& Asked() const { return asked_; }

 private:
  std::vector<std::string> asked_;
};

template <typename T>
void Write(addin::Setting<T> setting, const T& value) {
  standins::addin::WriteSetting(setting.id, com::ToVariant(value));
}

/// The user's choices, as the add-in's settings dialog would leave them, on the print road.
void WriteChoices(const ConvertRequest& request) {
  Write(s::Tagging, request.tags);
  Write(s::Comments, request.comments);
  Write(s::AttachSource, request.attachSource);
  Write(s::Conformance, request.pdfaLevel);
  Write(s::PdfUA, request.pdfua);
  Write(s::DynamicPdf, false);
  Write(s::EngineRoute, int32_t{0});
  // Tagging means the whole structure here: comments, character styles and outlines get their
  // inline elements, so that annotations have their place in the tree.
  Write(s::DetailedTagging, request.tags);
  // The place the PDF will have, which relative file links are measured from.
  Write(s::OutputPath, win::FromNativePath(std::filesystem::absolute(request.output).string()));
}

com::Ptr<addin::IConversionOptions> PlainConversionOptions(const ConvertRequest& request) {
  com::Ptr<addin::IConversionOptions> options(com::Make<standins::addin::ConversionOptions>().Get());
  const auto put = [&](int32_t position, const com::Variant& value) {
    com::ThrowIfFailed(options->PutOption(position, value), "setting a conversion option");
  };
  put(addin::options::Action.position, com::ToVariant(kPlainAction));
  put(addin::options::DocumentName.position,
      com::ToVariant(win::Utf8ToUtf16(std::filesystem::path(request.source).filename().string())));
  return options;
}

/// New add-in objects for the route's request, as the add-in makes them for each request.
void StartRequest(com::IDispatch* word) {
  const com::Dispatch addinWord(com::CreateInstance<com::IDispatch>(addin::kWordProgId));
  const com::Ptr<com::IDispatch> progress = com::CreateInstance<com::IDispatch>(addin::kStatusDialogProgId);
  const auto strings = addinWord.Call<com::Ptr<com::IDispatch>>(addin::word_object::StringsObject.id);
  const auto settings = addinWord.Call<com::Ptr<com::IDispatch>>(addin::word_object::SettingsObject.id);
  VellumixUseAppPointer(word, progress.Get(), strings.Get(), settings.Get());
}

com::Ptr<com::IDispatch> ActiveDocument(com::IDispatch* word) {
  return com::Dispatch(com::Ptr<com::IDispatch>(word)).Get<com::Ptr<com::IDispatch>>(u"ActiveDocument");
}

/// Where the two prints go: the process's own files beside the output.
struct PrintFiles {
  explicit PrintFiles(const std::string& output) {
    const std::filesystem::path folder = std::filesystem::absolute(output).parent_path();
    const std::string stem = ".vellumix-print-" + std::to_string(::getpid());
    first = (folder / (stem + "-1.pdf")).string();
    second = (folder / (stem + "-2.pdf")).string();
  }
  ~PrintFiles() {
    std::error_code ignored;
    std::filesystem::remove(first, ignored);
    std::filesystem::remove(second, ignored);
  }
  PrintFiles(const PrintFiles&) = delete;
  PrintFiles& operator=(const PrintFiles&) = delete;

  std::string first;
  std::string second;
};

using standins::printer::GlyphsAfterPrint;

void Print(com::IDispatch* word, const std::string& path,
           GlyphsAfterPrint glyphs = GlyphsAfterPrint::kRelease) {
  standins::printer::WritePrintedCopy(ActiveDocument(word).Get(), win::FromNativePath(path), glyphs);
}

/// The first print keeps its glyphs for the colour print, which most often prints the same
/// document with only its colours changed.
void PrintFirst(com::IDispatch* word, const std::string& path) {
  Print(word, path, GlyphsAfterPrint::kKeepForNextPrint);
}

/// The colour print: the copy that the module coloured and kept, when it kept one (the document
/// open in Word then carries no colours), else the document that the module coloured in Word.
void PrintColours(com::IDispatch* word, const std::string& path) {
  const std::optional<std::u16string> copy = KeptWord97Copy();
  if (!copy) return Print(word, path);
  standins::printer::ReleaseKeptGlyphs(ActiveDocument(word).Get());
  const com::Dispatch documents(
      com::Dispatch(com::Ptr<com::IDispatch>(word)).Get<com::Ptr<com::IDispatch>>(u"Documents"));
  const com::Dispatch coloured(documents.Call<com::Ptr<com::IDispatch>>(u"Open", *copy));
  standins::printer::WritePrintedCopy(coloured.Object().Get(), win::FromNativePath(path));
  coloured.Call(u"Close", kDoNotSaveChanges);
}

/// What the module's last save leaves in the first print: the catalog's one-column layout, and
/// with tags the structure tree and its mark. The exports tell nothing, so the file must.
bool ModuleFinished(const std::string& path, bool tagged) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    QPDFObjectHandle catalog = pdf.getRoot();
    const bool layout = catalog.getKey("/PageLayout").isNameAndEquals("/OneColumn");
    if (!tagged) return layout;
    return layout && catalog.hasKey("/StructTreeRoot") &&
           catalog.getKey("/MarkInfo").getKey("/Marked").isBool() &&
           catalog.getKey("/MarkInfo").getKey("/Marked").getBoolValue();
  } catch (const std::exception&) {
    return false;
  }
}

/// Lets go of the layout of the document in Word; a document that cannot be reached keeps it.
void ReleaseLayoutOf(com::IDispatch* word) noexcept {
  try {
    standins::printer::ReleaseLayout(ActiveDocument(word).Get());
  } catch (const std::exception&) {
    // The layout goes with the document when it closes.
  }
}

/// The structure, saved into the first print. The module's save is the route's last step:
/// from then on nobody asks Word where text lies, so the layout that the prints drew and the
/// tagging asked makes room for the save.
void CreateStructure(com::IDispatch* word, const PrintFiles& prints) {
  const standins::pdflib::SaveObservation layoutRelease([word](bool saving) {
    if (saving) ReleaseLayoutOf(word);
  });
  VellumixCreateStructure(win::FromNativePath(prints.first).c_str(),
                          win::FromNativePath(prints.second).c_str());
}

/// The steps after the print road: the marking, two prints and the structure.
bool RunSteps(com::IDispatch* word, const PrintFiles& prints) {
  StartRequest(word);
  VellumixPrepareBeforeFirstPrint();
  if (standins::addin::IsCancelRequested()) return false;
  PrintFirst(word, prints.first);
  VellumixPrepareAfterFirstPrint(win::FromNativePath(prints.first).c_str());
  if (standins::addin::IsCancelRequested()) return false;
  PrintColours(word, prints.second);
  CreateStructure(word, prints);
  return !standins::addin::IsCancelRequested();
}

void CloseMarkedDocument(com::IDispatch* word) {
  try {
    com::Dispatch(ActiveDocument(word)).Call(u"Close", kDoNotSaveChanges);
  } catch (const std::exception&) {
    // Word goes away with the process in any case.
  }
}

int32_t RunRoute(com::IDispatch* word, const ConvertRequest& request, const PrintFiles& prints) {
  WriteChoices(request);
  const int32_t prepared = VellumixConvertUsingSettings(word, PlainConversionOptions(request).Get());
  if (prepared != 0) return prepared;
  // The preparation switches tagging off for what a tagged print cannot follow (protection,
  // tracked changes, two pages on a sheet), after asking.
  const bool tagged = com::FromVariant<bool>(*standins::addin::ReadSetting(s::Tagging.id));
  try {
    if (!RunSteps(word, prints)) return kCancelledResult;
  } catch (const std::exception& error) {
    // A file that could not be written is told once, as the failure's cause.
    com::ReportError({com::ErrorKind::Other, com::ErrorGap::None, "print route", error.what(), 0});
    if (!pdf::FindFileFailure(error.what()))
      Complain(request.source, std::string("the print failed (") + error.what() + ")");
    return kFailedResult;
  }
  return ModuleFinished(prints.first, tagged) ? 0 : kFailedResult;
}

}  // namespace

int RunPrintRoute(const ConvertRequest& request) {
  // The route's exports take neither a page range nor security from the command line, and the
  // share flow belongs to the one-call conversion.
  if (request.pages || request.share || request.security.Any()) {
    std::fprintf(stderr, "vellumix: convert: --route print takes no --pages, --share or password options\n");
    return kExitUsage;
  }
  if (const auto refused = RefuseSource(request.source))
    return Complain(request.source, *refused), kExitFailure;
  if (const auto refused = RefuseOutput(request.source, request.output))
    return Complain(request.output, *refused), kExitFailure;
  const ErrorEcho echo;
  standins::addin::Install();
  InstallHostProducts();
  com::Ptr<com::IDispatch> word;
  try {
    word = StartWord();
    OpenDocument(word.Get(), request.source);
  } catch (const com::Error& error) {
    Complain(request.source, "Word cannot open the document: " + PlainCause(error));
    return kExitFailure;
  }
  ForgetConversionNotices();
  const PrintFiles prints(request.output);
  const QuestionsAnsweredYes questions;
  int32_t result = 0;
  const com::ErrorRecorder reports;
  {
    const InterruptAsCancel interrupt;
    const ProgressBar bar(std::filesystem::path(request.source).filename().string());
    result = RunRoute(word.Get(), request, prints);
  }
  CloseMarkedDocument(word.Get());
  QuitWord(word.Get());
  for (const std::string& question : questions.Asked()) Warn(request.source, "answered yes: " + question);
  std::error_code error;
  // A link keeps pointing at the output: the file it names is replaced.
  if (result == 0)
    std::filesystem::rename(prints.first, win::LinkChainEnd(request.output).value_or(request.output), error);
  const bool complete = result == 0 && !error;
  if (complete) WarnAboutTheResult(request);
  if (result != 0) Complain(request.source, FailureCauseOf(result, request, reports.Reports()));
  if (result == 0 && !complete)
    Complain(request.source, pdf::FileFailureText(pdf::FileAction::kWrite, request.output, error.message()));
  return ExitStatusOf(result, complete);
}

}  // namespace cli
