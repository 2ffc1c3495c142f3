// A print-route request over Word, the add-in's progress window and texts and the real PDF
// library, as the capture after the first print finds it: one document made by the test builder
// and a printed PDF of `pages` empty Letter pages.
#pragma once

#include <cstdint>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/request_globals.h"
#include "module/marking/doc_prep_context.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/positions.h"
#include "platform/word/constants.h"
#include "tests/support/print_route/print_route_fixture.h"

namespace print_colour_test {

using print_route_test::DocxBuilder;
using vlmx::CallHost;

class PrintColourTest : public print_route_test::PrintRouteTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PrintRouteTest::SetUp());
    UseAddin();
    vlmx::ConversionSettings& settings = request->settings;
    settings.tagging = 1;
    settings.setting0x56 = 1;
    settings.structurePassSwitch = 1;
    CreatePdf();
  }

  void TearDown() override {
    vlmx::g_spActiveDocument = nullptr;
    PrintRouteTest::TearDown();
  }

  /// Opens the document `builder` makes, with a print-route context and its element tables over
  /// a printed PDF of `pages` pages (kLaidOut: as many as Word lays the document out on).
  static constexpr int32_t kLaidOut = -1;
  static constexpr int32_t kStatisticPages = static_cast<int32_t>(word::WdStatistic::Pages);
  vlmx::DocPrepContext& Open(const DocxBuilder& builder, int32_t pages = 1) {
    OpenDocument(builder);
    vlmx::g_spActiveDocument = document.Object();
    if (pages == kLaidOut) pages = document.ComputeStatistics(kStatisticPages);
    for (int32_t i = 0; i < pages; ++i)
      CallHost(pdf::DocModel::ReleasePage, CallHost(pdf::DocModel::NewPage, request->pdfDocument,
                                                    pdf::kAfterLast, &print_route_test::kLetter));
    request->docPrep = vlmx::MakeDocPrepContext(false);
    vlmx::DocPrepContext& prep = *request->docPrep;
    prep.document = document.Object();
    prep.CreateElementTables();
    prep.SetPageCount(pages);
    request->pageCount = pages;
    return prep;
  }

  vlmx::DocPrepContext& Prep() { return *request->docPrep; }
};

}  // namespace print_colour_test
