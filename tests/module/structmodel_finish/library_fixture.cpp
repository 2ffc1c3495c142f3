#include "tests/module/structmodel_finish/library_fixture.h"

#include <cstdio>
#include <filesystem>

#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_metadata.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/positions.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/tables/library_tables.h"

namespace finish_test {

using vlmx::CallHost;

LibraryTest::LibraryTest() {
  vlmx::SetCoreHft(standins::pdflib::CoreTable());
  EXPECT_TRUE(vlmx::FetchHostHfts());
  vlmx::g_pConversionContext = &context;
  vlmx::g_nLastError = vlmx::last_error::Success;
}

LibraryTest::~LibraryTest() {
  vlmx::g_pConversionContext = nullptr;
  standins::pdflib::CloseAllDocuments();
  vlmx::ClearHostHfts();
}

pdf::Document LibraryTest::NewDocument(int32_t pages) {
  const pdf::Document document = CallHost(pdf::DocModel::Create);
  for (int32_t i = 0; i < pages; ++i) {
    const pdf::FixedRect box{0, 800 * pdf::kFixedOne, (100 + i) * pdf::kFixedOne, 0};
    CallHost(pdf::DocModel::ReleasePage, CallHost(pdf::DocModel::NewPage, document, pdf::kAfterLast, &box));
  }
  return document;
}

std::vector<int32_t> LibraryTest::PageWidths(pdf::Document document) {
  std::vector<int32_t> widths;
  const int32_t count = CallHost(pdf::DocModel::PageCount, document);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::Page page = CallHost(pdf::DocModel::AcquirePage, document, i);
    pdf::FixedRect box;
    CallHost(pdf::DocModel::MediaBox, page, &box);
    CallHost(pdf::DocModel::ReleasePage, page);
    widths.push_back((box.right - box.left) / pdf::kFixedOne);
  }
  return widths;
}

std::string LibraryTest::XmpPacket(pdf::Document document) {
  const pdf::HostText packet = CallHost(pdf::DocMetadata::XmpPacket, document);
  if (packet.IsNone()) return {};
  const std::string text = win::Utf16ToUtf8(CallHost(pdf::BaseExtra::WideChars, packet));
  CallHost(pdf::BaseExtra::Destroy, packet);
  return text;
}

std::string LibraryTest::NativePath(const std::string& name) const { return profile.Home() + "/" + name; }

std::u16string LibraryTest::OutputPath(const std::string& name) const {
  return win::FromNativePath(NativePath(name));
}

CommandOutput RunCommand(const std::string& command) {
  CommandOutput output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output.text += buffer;
  output.status = ::pclose(pipe);
  return output;
}

}  // namespace finish_test
