#include "module/tagging/rework_steps/destination_registration.h"

#include <algorithm>
#include <string>

#include "module/capture/word_information.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error.h"
#include "platform/word/document.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/selection.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

using word::WdInformation;

/// A position field that carries nothing.
constexpr float kNoPosition = 2147483648.0f;
/// The marker of the field beside the one that carries the vertical position.
constexpr float kBesidePosition = -1.0f;

word::Paragraph CurrentParagraph(const TaggingContext& context) {
  return word::Paragraph(context.m_currentParagraph.Object());
}

/// The ID of the first paragraph at the insertion point; empty when there is no active window
/// or selection.
std::u16string InsertionPointParagraphId(const TaggingContext& context) {
  return SwallowOr(ErrorKinds::Com, "RegisterStructuredDestination", std::u16string(), [&] {
    if (!context.m_document) return std::u16string();
    const word::Window window = word::Document(context.m_document.Object()).ActiveWindow();
    if (!window) return std::u16string();
    const word::Selection selection = window.Selection();
    if (!selection) return std::u16string();
    return selection.Paragraphs().Item(1).ID();
  });
}

std::u16string DestinationId(const TaggingContext& context) {
  std::u16string id = CurrentParagraph(context).ID();
  if (id.empty()) id = InsertionPointParagraphId(context);
  return id;
}

bool IsListedDestination(const TaggingContext& context, const std::u16string& id) {
  const auto& ids = context.m_destinationIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// Where Word shows the paragraph's start: a paragraph of two or more characters by its second
/// character, a shorter one by its range.
BookmarkPosition PositionOf(const word::Range& range, const std::u16string& id) {
  BookmarkPosition position;
  position.locator = id;
  position.page = InformationInt(range, WdInformation::ActiveEndPageNumber);
  const word::Characters characters = range.Characters();
  if (characters.Count() >= 2) {
    position.x = kNoPosition;
    position.secondX = kBesidePosition;
    position.y = kNoPosition;
    position.secondY = InformationFloat(characters.Item(2), WdInformation::VerticalPositionRelativeToPage);
  } else {
    position.x = kBesidePosition;
    position.secondX = kNoPosition;
    position.y = InformationFloat(range, WdInformation::VerticalPositionRelativeToPage);
    position.secondY = kNoPosition;
  }
  return position;
}

}  // namespace

bool ShouldRegisterDestinations(const TaggingContext& context) {
  if (!OnDynamicRoute() || context.EnableBookmarkStructDest == 0 || !context.m_currentParagraph) return false;
  const ConversionSettings& settings = g_pConversionContext->settings;
  return settings.bookmarkOptionIndexed0 != 0 || settings.bookmarkOptionIndexed3 != 0;
}

void RegisterStructuredDestination(TaggingContext& context, pdf::Element element) {
  const std::u16string id = DestinationId(context);
  if (id.empty()) return;
  if (!MatchesHeadingPattern(element) && !IsListedDestination(context, id)) return;
  context.m_destinationElements[id] = element;
  const BookmarkPosition position = PositionOf(CurrentParagraph(context).Range(), id);
  if (context.m_destinationPositions == nullptr) {
    context.m_bookmarkPositions.try_emplace(id, position);
    return;
  }
  context.m_destinationPositions->try_emplace(
      id,
      ParagraphPositionRecord{position.page, position.x, position.secondX, position.y, position.secondY, id});
}

}  // namespace vlmx
