// Speed: a section of 60,000 kids that are created, moved one by one and written.
#include <gtest/gtest.h>

#include "tests/support/thread_clock.h"

#include <chrono>
#include <cstdio>

#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/paths.h"
#include "table_calls.h"
#include "tests/support/pdf_test_files/test_files.h"

namespace {

using namespace pdf;
using Clock = vlmx_test::ThreadClock;

constexpr int32_t kKids = 60000;
constexpr int32_t kKidsPerList = 100;
/// Far above the second or two that this takes, so that a loaded machine does not fail it, and
/// far below the minutes that a quadratic kid list would take.
constexpr double kLimitSeconds = 20;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Where the kids are taken from: the front of the section, or its end.
enum class Order { kFromTheFront, kFromTheBack };

class Speed : public ::testing::TestWithParam<Order> {};

TEST_P(Speed, SixtyThousandKidsAreCreatedMovedOneByOneAndWritten) {
  const bool fromTheBack = GetParam() == Order::kFromTheBack;
  pdflib_test::TableCalls calls;
  pdflib_test::ScratchFolder folder;
  const Document document = calls.Call(DocModel::Create);
  const FixedRect letter{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  calls.Call(DocModel::ReleasePage, calls.Call(DocModel::NewPage, document, kAfterLast, &letter));
  Element root;
  calls.Call(StructWrite::CreateRoot, document, &root);
  auto create = [&](const char* type) {
    Element element;
    calls.Call(StructWrite::CreateElement, document, &element, calls.AtomOf(type), 0);
    return element;
  };
  const Element sect = create("Sect");
  calls.Call(StructWrite::InsertKid, root, sect, kInsertLast);

  const Clock::time_point start = Clock::now();
  for (int32_t i = 0; i < kKids; ++i) calls.Call(StructWrite::InsertKid, sect, create("P"), kInsertLast);
  const double created = SecondsSince(start);

  // Each paragraph in turn leaves the section for a list, as list rework does: from the front
  // into lists that follow the lists made before, or from the end into lists put first.
  const Clock::time_point moveStart = Clock::now();
  for (int32_t list = 0; list < kKids / kKidsPerList; ++list) {
    const Element items = create("L");
    calls.Call(StructWrite::InsertKid, sect, items, fromTheBack ? kInsertFirst : list - 1);
    for (int32_t k = 0; k < kKidsPerList; ++k) {
      Element kid;
      const int32_t at = fromTheBack ? calls.Call(StructRead::KidCount, sect) - 1 : list + 1;
      calls.Call(StructRead::KidAt, sect, at, &kid, nullptr, nullptr);
      calls.Call(StructWrite::RemoveKid, sect, kid);
      calls.Call(StructWrite::InsertKid, items, kid, fromTheBack ? kInsertFirst : kInsertLast);
    }
  }
  const double moved = SecondsSince(moveStart);

  const Clock::time_point saveStart = Clock::now();
  SaveParams params;
  const std::u16string path = win::FromNativePath(folder.File("many.pdf"));
  params.target = calls.Call(PendSupport::PathFromString, calls.Call(PendSupport::DefaultFileSystem),
                             calls.AtomOf("WinUnicodePath"), path.c_str(), HostPath());
  calls.Call(DocModel::Save, document, &params);
  const double saved = SecondsSince(saveStart);
  std::printf("60000 kids, taken from the %s: created %.3f s, moved %.3f s, saved %.3f s\n",
              fromTheBack ? "back" : "front", created, moved, saved);

  EXPECT_EQ(calls.Call(StructRead::KidCount, sect), kKids / kKidsPerList);
  Element last;
  calls.Call(StructRead::KidAt, sect, kKids / kKidsPerList - 1, &last, nullptr, nullptr);
  EXPECT_EQ(calls.Call(StructRead::KidCount, last), kKidsPerList);
  EXPECT_LT(created + moved + saved, kLimitSeconds);
  calls.Call(DocModel::Close, document);
}

INSTANTIATE_TEST_SUITE_P(Orders, Speed, ::testing::Values(Order::kFromTheFront, Order::kFromTheBack));

}  // namespace
