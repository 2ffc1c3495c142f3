// Registration of headings and listed paragraphs as destinations, under their Word paragraph's
// ID, with where Word shows their start.
#include <gtest/gtest.h>

#include "module/tagging/rework_steps/destination_registration.h"
#include "module/tagging/tagging_context.h"
#include "platform/word/all.h"
#include "tests/module/rework_links/links_fixture.h"

namespace {

using namespace rework_test;

class DestinationRegistration : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    UseDynamicView();
    conversion.settings.bookmarkOptionIndexed0 = 1;
    // The tests count on this order: P1 is the heading, P2 is empty and P3 is the body text.
    Open(DocxBuilder().Heading(1, "Heading text").Paragraph("").Paragraph("Body"));
    context->EnableBookmarkStructDest = 1;
    section = Add("Sect");
  }

  // Makes the paragraph current, since the registration takes the ID and the position from there
  // and only the element from its argument. A failed ASSERT leaves this helper but not the calling
  // test.
  void RegisterAt(int32_t paragraph, pdf::Element element) {
    context->m_currentParagraph = com::Dispatch(document.Paragraphs().Item(paragraph).Object());
    ASSERT_TRUE(vlmx::ShouldRegisterDestinations(*context));
    vlmx::RegisterStructuredDestination(*context, element);
  }

  pdf::Element section;
};

TEST_F(DestinationRegistration, RegistersHeadingsAndListedParagraphsOnly) {
  const pdf::Element heading = Add("H1", section);
  const pdf::Element unlisted = Add("P", section);
  const pdf::Element listed = Add("P", section);
  // Listing P3 is what lets a plain P element in; the P registered for paragraph 2 has no such
  // entry. The size check below proves that it was left out.
  context->m_destinationIds = {u"P3"};
  RegisterAt(1, heading);
  RegisterAt(2, unlisted);
  RegisterAt(3, listed);
  EXPECT_EQ(context->m_destinationElements.size(), 2u);
  EXPECT_EQ(context->m_destinationElements.at(u"P1"), heading);
  EXPECT_EQ(context->m_destinationElements.at(u"P3"), listed);
  const vlmx::BookmarkPosition& position = context->m_bookmarkPositions.at(u"P1");
  EXPECT_EQ(position.page, 1);
  // This is 2 to the power of 31, which a float holds exactly, so comparing for equality is sound.
  EXPECT_EQ(position.x, 2147483648.0f);
  EXPECT_EQ(position.secondX, -1.0f);
  EXPECT_EQ(position.y, 2147483648.0f);
  EXPECT_GT(position.secondY, 0.0f);
}

// The two pairs trade roles compared with a paragraph that has text: here x and y carry -1 and the
// measured height, and the second pair carries the large value.
TEST_F(DestinationRegistration, AnEmptyParagraphIsPlacedByItsRange) {
  const pdf::Element element = Add("H2", section);
  RegisterAt(2, element);
  const vlmx::BookmarkPosition& position = context->m_bookmarkPositions.at(u"P2");
  EXPECT_EQ(position.x, -1.0f);
  EXPECT_EQ(position.secondX, 2147483648.0f);
  EXPECT_GT(position.y, 0.0f);
  EXPECT_EQ(position.secondY, 2147483648.0f);
}

TEST_F(DestinationRegistration, KeepsTheLastElementAndTheFirstPosition) {
  const pdf::Element first = Add("H1", section);
  const pdf::Element second = Add("H1", section);
  RegisterAt(1, first);
  // A copy, not a reference, so that a change made by the second registration would show.
  const vlmx::BookmarkPosition kept = context->m_bookmarkPositions.at(u"P1");
  // Gives the third paragraph the ID of the first, so both registrations meet under one key: the
  // element is replaced, the position is not.
  document.Paragraphs().Item(3).SetID(u"P1");
  RegisterAt(3, second);
  EXPECT_EQ(context->m_destinationElements.at(u"P1"), second);
  EXPECT_EQ(context->m_bookmarkPositions.at(u"P1"), kept);
}

// The current paragraph has no ID throughout. With the insertion point at 0, in that same
// paragraph, nothing is registered; once it stands in the third paragraph, the element is filed
// under P3 although paragraph 1 is still the current one.
TEST_F(DestinationRegistration, FallsBackToTheParagraphAtTheInsertionPoint) {
  document.Paragraphs().Item(1).SetID(u"");
  const word::Selection selection = document.ActiveWindow().Selection();
  selection.SetRange(0, 0);
  RegisterAt(1, Add("H1", section));
  EXPECT_TRUE(context->m_destinationElements.empty()) << "no ID at the insertion point either";
  const int32_t third = document.Paragraphs().Item(3).Range().Start();
  selection.SetRange(third, third);
  RegisterAt(1, Add("H1", section));
  EXPECT_EQ(context->m_destinationElements.count(u"P3"), 1u);
}

TEST_F(DestinationRegistration, RunsOnlyOnTheDynamicRouteWithBookmarksAskedFor) {
  context->m_currentParagraph = com::Dispatch(document.Paragraphs().Item(1).Object());
  EXPECT_TRUE(vlmx::ShouldRegisterDestinations(*context));
  conversion.settings.bookmarkOptionIndexed0 = 0;
  EXPECT_FALSE(vlmx::ShouldRegisterDestinations(*context));
  conversion.settings.bookmarkOptionIndexed3 = 1;
  // With the dynamic view off the answer is no, even though bookmarkOptionIndexed3 was just set.
  conversion.settings.dynamicViewOff = 1;
  EXPECT_FALSE(vlmx::ShouldRegisterDestinations(*context));
}

}  // namespace
