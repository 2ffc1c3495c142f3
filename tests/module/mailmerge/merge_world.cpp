#include "merge_world.h"

#include <unistd.h>

#include <fstream>

#include "platform/com/class_factory.h"
#include "platform/win/paths.h"
#include "platform/word/all.h"
#include "platform/word/mail_merge.h"
#include "standins/addin/install.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "standins/word/install.h"

namespace merge_test {

namespace fs = std::filesystem;

MergeWorld::MergeWorld(const standins::document::build::DocxBuilder& main, const std::string& csv) {
  folder = fs::temp_directory_path() / ("vlmx-mailmerge-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Each stream is a temporary, so the file is flushed and closed at the end of its statement,
  // before Word opens it.
  std::ofstream(folder / "main.docx", std::ios::binary) << main.Bytes();
  std::ofstream(folder / "data.csv", std::ios::binary) << csv;
  standins::addin::Install();
  standins::pdflib::Install();
  standins::engine::Install();
  standins::word::Install();
  applicationObject = com::CreateInstance<com::IDispatch>(u"Word.Application");
  application = word::Application(applicationObject);
  const word::Document document =
      application.Documents().Open(win::FromNativePath((folder / "main.docx").string()));
  // MainText looks the document up by this name, because a merge can make another document the
  // active one.
  mainFullName = document.FullName();
  word::MailMergeOf(document).OpenDataSource(win::FromNativePath((folder / "data.csv").string()));
}

MergeWorld::~MergeWorld() {
  try {
    application.Call(u"Quit", 0);
  } catch (...) {
  }
  fs::remove_all(folder);
}

std::u16string MergeWorld::MainText() const {
  return application.Documents().Item(mainFullName).Content().Text();
}

}  // namespace merge_test
