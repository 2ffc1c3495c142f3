#include "cli/insert_3d_command.h"

#include <CLI/CLI.hpp>

#include <filesystem>

#include "cli/document_insertion.h"
#include "module/include/exports.h"
#include "platform/win/paths.h"
#include "standins/word/controls/three_d_object.h"

namespace cli {

Insert3DCommand::Insert3DCommand(CLI::App& app)
    : command_(app.add_subcommand("insert-3d", "Insert a 3D model into a Word document")) {
  command_->add_option("DOC.docx", source_, "The Word document")->required();
  command_->add_option("MODEL", model_, "The model (U3D or PRC), embedded as it is")->required();
  command_->add_option("-o,--output", output_, "The Word document to write")->required();
  command_->footer("The model gets a front, a top and a right view; nothing here draws it.");
}

bool Insert3DCommand::Chosen() const { return command_->parsed(); }

int Insert3DCommand::Run() const {
  const InsertionRequest request{source_, output_, model_, "model"};
  return RunInsertion(request, [&](com::IDispatch* word) {
    standins::word::OfferModelFile(
        win::FromNativePath(std::filesystem::absolute(model_).lexically_normal().string()));
    VellumixAdd3DOfficeInsert(word);
    standins::word::OfferModelFile(u"");
  });
}

}  // namespace cli
