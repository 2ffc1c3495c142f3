/*
 * Adds the insert-media command and runs it. Parsing fills the fields that the constructor bound,
 * and Run hands RunInsertion a callback that leaves the clip and poster as the media dialog's
 * answer, calls the add-in's export and withdraws the answer.
 */
#include "cli/insert_media_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "cli/document_insertion.h"
#include "cli/result_text.h"
#include "module/include/exports.h"
#include "platform/win/paths.h"
#include "standins/addin/media_dialog.h"

namespace cli {
namespace {

std::u16string WindowsPath(const std::string& path) {
  return win::FromNativePath(std::filesystem::absolute(path).lexically_normal().string());
}

}  // namespace

// The options write straight into these fields by reference, so the object must not move before
// parsing ends.
InsertMediaCommand::InsertMediaCommand(CLI::App& app)
    : command_(app.add_subcommand("insert-media", "Insert a video or sound clip into a Word document")) {
  command_->add_option("DOC.docx", source_, "The Word document")->required();
  command_->add_option("CLIP", clip_, "The clip: H.264 video in MP4, an SWF movie or MP3 sound")->required();
  command_->add_option("-o,--output", output_, "The Word document to write")->required();
  command_->add_option("--poster", poster_, "A PNG picture shown before the clip plays");
  command_->footer("The clip is embedded in the PDF when the document is converted; nothing here plays it.");
}

bool InsertMediaCommand::Chosen() const { return command_->parsed(); }

int InsertMediaCommand::Run() const {
  // Only the poster is checked here; the clip goes into the request as its content, which
  // RunInsertion checks.
  if (!poster_.empty() && !std::filesystem::is_regular_file(poster_)) {
    std::fprintf(stderr, "vellumix: %s: there is no such picture\n", poster_.c_str());
    return kExitFailure;
  }
  const InsertionRequest request{source_, output_, clip_, "clip"};
  return RunInsertion(request, [&](com::IDispatch* word) {
    // Offered before the export, which receives only Word's application; an empty poster path
    // stands for no poster.
    standins::addin::OfferMediaChoice({WindowsPath(clip_), poster_.empty() ? u"" : WindowsPath(poster_)});
    VellumixAddMediaInOffice(word);
    standins::addin::WithdrawMediaChoice();
  });
}

}  // namespace cli
