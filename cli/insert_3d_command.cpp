/*
 * Adds the insert-3d command and runs it. The constructor ties the options to the object's fields,
 * parsing fills them, and Run checks the model's first bytes before it gives RunInsertion a
 * callback. The callback passes the model's path to the 3D control through a shared offer, since
 * the export it calls takes only Word's application.
 */
#include "cli/insert_3d_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/document_insertion.h"
#include "cli/result_text.h"
#include "module/include/exports.h"
#include "platform/win/paths.h"
#include "standins/word/controls/three_d_object.h"

namespace cli {
namespace {

/// Enough of a model's first bytes to tell its format.
constexpr std::streamsize kSignatureBytes = 4;

/// Whether the file begins as a model that the 3D control takes; a missing file is the
/// insertion's to refuse.
bool IsModelOrMissing(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return true;
  std::string head(static_cast<size_t>(kSignatureBytes), '\0');
  file.read(head.data(), kSignatureBytes);
  // Cut to what was read, so that a 2-byte file is judged by 2 bytes and not by padding zeros.
  head.resize(static_cast<size_t>(file.gcount()));
  return !standins::word::ModelDataType(head).empty();
}

}  // namespace

// CLI11 keeps references to these fields, so the object must stay where it is until parsing is
// over.
Insert3DCommand::Insert3DCommand(CLI::App& app)
    : command_(app.add_subcommand("insert-3d", "Insert a 3D model into a Word document")) {
  command_->add_option("DOC.docx", source_, "The Word document")->required();
  command_->add_option("MODEL", model_, "The model (U3D or PRC), embedded as it is")->required();
  command_->add_option("-o,--output", output_, "The Word document to write")->required();
  command_->footer("The model gets a front, a top and a right view; nothing here draws it.");
}

bool Insert3DCommand::Chosen() const { return command_->parsed(); }

int Insert3DCommand::Run() const {
  if (!IsModelOrMissing(model_)) {
    std::fprintf(stderr, "vellumix: %s: not a U3D or PRC model\n", model_.c_str());
    return kExitFailure;
  }
  const InsertionRequest request{source_, output_, model_, "model"};
  return RunInsertion(request, [&](com::IDispatch* word) {
    // The offer must be in place before the export runs, and the empty one afterwards withdraws it
    // so that no later insertion picks up this model.
    standins::word::OfferModelFile(
        win::FromNativePath(std::filesystem::absolute(model_).lexically_normal().string()));
    VellumixAdd3DOfficeInsert(word);
    standins::word::OfferModelFile(u"");
  });
}

}  // namespace cli
