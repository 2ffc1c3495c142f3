// Elements that element styling queued as figures, grouped after the rework.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/host_frame.h"
#include "module/structmodel/element_moves.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/tagging_context.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/styling/styled_conversion.h"

namespace {

using standins::document::build::DocxBuilder;
using ::testing::HasSubstr;

// The element is queued by hand after the structure pass has run, so the test drives
// GroupPendingFigures alone. The new outer P takes the queued element's place among its siblings,
// and the queued P becomes its kid.
TEST(PendingFigures, AQueuedElementIsWrappedInPlaceIntoAGroupOfItsTypeWithAPicture) {
  DocxBuilder builder;
  builder.Header("Running head").Paragraph("Before").Paragraph("E equals m c squared").Paragraph("After");
  styling_test::StyledConversion styled(builder.Bytes());
  vlmx::TaggingContext& context = styled.Conversion().Context();
  ASSERT_NE(context.m_styler, nullptr);
  // Find counts matches from 0, so index 1 is the middle paragraph, whose siblings on both sides
  // would show a group put in the wrong place.
  const pdf::Element queued = styled.Conversion().Find("P", 1);
  ASSERT_FALSE(queued.IsNone()) << styled.Conversion().Tree();
  context.m_styler->figureQueue.push_back(queued);
  context.m_styler->GroupPendingFigures();
  EXPECT_THAT(styled.Conversion().Tree(),
              HasSubstr("  P \"Before\"\n  P\n    P \"E equals m c squared\"\n  P \"After\"\n"));
  EXPECT_THAT(styled.Tree(), HasSubstr("[vectorizedContent]")) << "the group shows as a picture";
  EXPECT_EQ(context.m_styler->figureQueue.size(), 1u) << "the queue is kept";
}

// A removed element has no parent in which a group could take its place, so grouping has to pass
// over it and change neither the tree nor the element.
TEST(PendingFigures, AQueuedElementThatLeftTheTreeStaysAlone) {
  DocxBuilder builder;
  builder.Header("Running head").Paragraph("Only words");
  styling_test::StyledConversion styled(builder.Bytes());
  vlmx::TaggingContext& context = styled.Conversion().Context();
  ASSERT_NE(context.m_styler, nullptr);
  const pdf::Element removed = styled.Conversion().Find("P", 0);
  ASSERT_FALSE(removed.IsNone());
  vlmx::RemoveElementFromParent(removed);
  const std::string before = styled.Conversion().Tree();
  // Counted after the removal, because the tree dump no longer reaches this element and could not
  // show a change inside it.
  const int32_t kids = vlmx::KidCountOf(removed);
  context.m_styler->figureQueue.push_back(removed);
  context.m_styler->GroupPendingFigures();
  EXPECT_EQ(styled.Conversion().Tree(), before);
  EXPECT_EQ(vlmx::KidCountOf(removed), kids) << "nothing was wrapped around or moved out of it";
}

}  // namespace
