/*
 * Carries out an insertion from the first check to the saved file. RunInsertion refuses bad paths,
 * prepares the process, starts Word and hands over to Insert, which opens the source, runs the
 * caller's callback and saves the result. The callback returns nothing, so success is judged by
 * the document's inline shape count before and after it. Refusals and COM errors become a line on
 * stderr and a failing exit status.
 */
#include "cli/document_insertion.h"

#include <cstdio>
#include <filesystem>

#include "cli/error_echo.h"
#include "cli/host_process.h"
#include "cli/output_checks.h"
#include "cli/plain_cause.h"
#include "cli/result_text.h"
#include "cli/word_session.h"
#include "platform/addin/message_box.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"

namespace cli {
namespace {

constexpr int32_t kStoryStart = 0;

void Complain(const std::string& file, const std::string& cause) {
  std::fprintf(stderr, "vellumix: %s: %s\n", file.c_str(), cause.c_str());
}

// Makes the path absolute and folds its dots by text alone, so an output that does not exist yet
// converts too: "a/../b.docx" ends in "b.docx".
std::u16string WindowsPath(const std::string& path) {
  return win::FromNativePath(std::filesystem::absolute(path).lexically_normal().string());
}

/// The add-in's messages are printed, and answered as a dismissed box would be.
class PrintedMessages {
 public:
  PrintedMessages() {
    standins::addin::SetMessageHandler([](std::u16string_view text, std::u16string_view, uint32_t) {
      std::fprintf(stderr, "vellumix: %s\n", win::Utf16ToUtf8(text).c_str());
      return addin::message_box::IdCancel;
    });
  }
  // Clears the handler instead of restoring an earlier one, so two of these must not be nested.
  ~PrintedMessages() { standins::addin::SetMessageHandler(nullptr); }
  PrintedMessages(const PrintedMessages&) = delete;
  PrintedMessages& operator=(const PrintedMessages&) = delete;
};

com::Dispatch ChildOf(const com::Dispatch& object, std::u16string_view name) {
  return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(name));
}

/// The document, opened for editing, with the selection at the start of its main text.
com::Dispatch OpenForEditing(const com::Dispatch& word, const std::string& source) {
  // The two false arguments are Word's ConfirmConversions and ReadOnly: no conversion prompt, and
  // a document that can be changed.
  const com::Dispatch document(
      ChildOf(word, u"Documents").Call<com::Ptr<com::IDispatch>>(u"Open", WindowsPath(source), false, false));
  com::Dispatch(document.Call<com::Ptr<com::IDispatch>>(u"Range", kStoryStart, kStoryStart)).Call(u"Select");
  return document;
}

int32_t InlineShapeCount(const com::Dispatch& document) {
  return ChildOf(document, u"InlineShapes").Get<int32_t>(u"Count");
}

int Insert(const com::Dispatch& word, const InsertionRequest& request,
           const std::function<void(com::IDispatch*)>& insert) {
  const com::Dispatch document = OpenForEditing(word, request.source);
  // Taken before the callback because the source may already hold shapes: with 2 before, 3
  // afterwards is an insertion and 2 is a failure.
  const int32_t before = InlineShapeCount(document);
  insert(word.Raw());
  if (InlineShapeCount(document) <= before) {
    Complain(request.content,
             "no " + request.contentKind + " was inserted, so " + request.output + " was not written");
    return kExitFailure;
  }
  document.Call(u"SaveAs2", WindowsPath(request.output));
  return kExitSuccess;
}

}  // namespace

int RunInsertion(const InsertionRequest& request, const std::function<void(com::IDispatch*)>& insert) {
  // The path checks come first, so a refused request never starts Word.
  if (const auto refused = RefuseSource(request.source))
    return Complain(request.source, *refused), kExitFailure;
  if (const auto refused = RefuseOutput(request.source, request.output))
    return Complain(request.output, *refused), kExitFailure;
  std::error_code error;
  if (!std::filesystem::is_regular_file(request.content, error))
    return Complain(request.content, "there is no such " + request.contentKind), kExitFailure;
  const ErrorEcho echo;
  const PrintedMessages messages;
  standins::addin::Install();
  InstallHostProducts();
  // Declared outside the try so that Word is also quit after a failed edit; it stays null when
  // StartWord throws.
  com::Ptr<com::IDispatch> word;
  int status = kExitFailure;
  try {
    word = StartWord();
    status = Insert(com::Dispatch(word), request, insert);
  } catch (const com::Error& failure) {
    Complain(request.source, "Word cannot edit the document: " + PlainCause(failure));
  }
  if (word) QuitWord(word.Get());
  return status;
}

}  // namespace cli
