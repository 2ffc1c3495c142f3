// A print-route request over Word, the add-in's progress window and texts and the real PDF
// library, as the capture after the first print finds it: one document made by the test builder
// and a printed PDF of `pages` empty Letter pages.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/marking/doc_prep_context.h"
#include "platform/com/error_observer.h"
#include "platform/com/object.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/positions.h"
#include "platform/win/paths.h"
#include "platform/word/all.h"
#include "standins/addin/install.h"
#include "standins/addin/status_dialog.h"
#include "standins/addin/word_object.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/word/install.h"

namespace print_colour_test {

using standins::document::build::DocxBuilder;
using vlmx::CallHost;

class PrintColourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::word::Install();
    standins::addin::Install();
    application = word::Application::Create();
    vlmx::SetCoreHft(standins::pdflib::CoreTable());
    ASSERT_TRUE(vlmx::FetchHostHfts());
    request = std::make_unique<vlmx::CConversionContext>();
    vlmx::g_pConversionContext = request.get();
    vlmx::g_nLastError = vlmx::last_error::Success;
    request->wordApp = application.Object();
    status = com::Make<standins::addin::StatusDialog>();
    request->progressSink = com::Ptr<addin::IAddinProgress>(status.Get());
    request->addinStrings = com::Ptr<addin::IAddinStrings>(com::Make<standins::addin::StringsObject>().Get());
    vlmx::ConversionSettings& settings = request->settings;
    settings.wordMajorVersion = 16;
    settings.tagging = 1;
    settings.setting0x56 = 1;
    settings.structurePassSwitch = 1;
    request->pdfDocument = CallHost(pdf::DocModel::Create);
    request->pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, request->pdfDocument);
  }

  void TearDown() override {
    request.reset();
    vlmx::g_pConversionContext = nullptr;
    vlmx::g_spActiveDocument = nullptr;
    standins::pdflib::CloseAllDocuments();
    vlmx::ClearHostHfts();
    if (!path_.empty()) std::filesystem::remove(path_);
    for (const com::ErrorReport& gap : recorder.Gaps())
      if (std::find(allowedGaps.begin(), allowedGaps.end(), gap.message) == allowedGaps.end())
        ADD_FAILURE() << gap.place << ": " << gap.message;
  }

  /// Opens the document `builder` makes, with a print-route context and its element tables over
  /// a printed PDF of `pages` pages (kLaidOut: as many as Word lays the document out on).
  static constexpr int32_t kLaidOut = -1;
  static constexpr int32_t kStatisticPages = 2;
  vlmx::DocPrepContext& Open(const DocxBuilder& builder, int32_t pages = 1) {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("vlmx-print-colour-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".docx"))
                .string();
    std::ofstream(path_, std::ios::binary) << builder.Bytes();
    document = application.Documents().Open(win::FromNativePath(path_));
    request->wordDocument = document.Object();
    vlmx::g_spActiveDocument = document.Object();
    if (pages == kLaidOut) pages = document.ComputeStatistics(kStatisticPages);
    const pdf::FixedRect letter{0, 792 * pdf::kFixedOne, 612 * pdf::kFixedOne, 0};
    for (int32_t i = 0; i < pages; ++i)
      CallHost(pdf::DocModel::ReleasePage,
               CallHost(pdf::DocModel::NewPage, request->pdfDocument, pdf::kAfterLast, &letter));
    request->docPrep = vlmx::MakeDocPrepContext(false);
    vlmx::DocPrepContext& prep = *request->docPrep;
    prep.document = document.Object();
    prep.CreateElementTables();
    prep.SetPageCount(pages);
    request->pageCount = pages;
    return prep;
  }

  vlmx::DocPrepContext& Prep() { return *request->docPrep; }

  com::ErrorRecorder recorder;
  /// Messages of gap reports that a case reaches on purpose.
  std::vector<std::string> allowedGaps;
  word::Application application;
  word::Document document;
  std::unique_ptr<vlmx::CConversionContext> request;
  com::Ptr<standins::addin::StatusDialog> status;

 private:
  std::string path_;
};

}  // namespace print_colour_test
