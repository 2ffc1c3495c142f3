// Every table header compiles on its own and binds through the builder.
#include <gtest/gtest.h>

#include "platform/pdf/base_extra.h"
#include "platform/pdf/broker.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/core_util.h"
#include "platform/pdf/doc_alternates_private.h"
#include "platform/pdf/doc_metadata.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/engine_hft_set.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/host_library.h"
#include "platform/pdf/invoke.h"
#include "platform/pdf/kdxl_library.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_color.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/pdf/table_builder.h"

namespace {

// An Element is passed where the procedure takes an Object. The bound function answers Dictionary
// only for the value 7, so the handle must arrive with its value unchanged; any other value would
// give Null and fail the test.
TEST(Declarations, ElementIsItsDictionary) {
  pdf::TableBuilder tables;
  tables.Bind(pdf::PdfObj::Type, [](pdf::Object object) {
    return object.Value() == 7 ? pdf::ObjectType::Dictionary : pdf::ObjectType::Null;
  });
  const pdf::Element element(7);
  EXPECT_EQ(pdf::Invoke(tables.Get(pdf::Table::PdfObj), pdf::PdfObj::Type, element),
            pdf::ObjectType::Dictionary);
  // The way back from an Object must also keep the value, so that the result equals the element
  // made directly from 7.
  EXPECT_EQ(pdf::Element::FromObject(pdf::Object(7)), element);
}

}  // namespace
