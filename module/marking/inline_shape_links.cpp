/*
 * Gives each linked inline shape a clickable box on its page of the printed PDF. For each shape it
 * selects it in Word, measures its box, reads the target from the hyperlink or the field code,
 * looks for a destination page, and hands the record to the annotation code. The printed document
 * and its page count must exist before this runs. Run guards each shape separately, so a failure
 * costs only that shape, and the record lives no longer than the handling of its shape.
 */
#include "module/marking/inline_shape_links.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/link_targets.h"
#include "module/marking/marking_settings.h"
#include "module/marking/range_geometry.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/shapes.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The margin around an inline shape's box, in points.
constexpr float kSideMargin = 3.0f;
// Applied below the box as well as above it.
constexpr float kTopMargin = 4.0f;
/// Word's answer when it cannot tell a position.
constexpr float kUnknownPosition = -1.0f;
// Eleven inches at 72 points each, used when Word cannot give the section's page height.
constexpr float kDefaultPageHeight = 792.0f;
constexpr int32_t kWord2000 = 9;

// The variant is converted first, so a number that arrives as an integer or as text is read as
// well.
float InformationAsFloat(const com::Variant& value) {
  return static_cast<float>(com::FromVariant<double>(value.ConvertedTo(com::VT_R8)));
}

int32_t InformationAsInt(const com::Variant& value) {
  return com::FromVariant<int32_t>(value.ConvertedTo(com::VT_I4));
}

/// A position of the selected shape, then of its range, then (main text only) the margin.
float ShapePosition(const word::Selection& selection, const word::Range& range, word::WdInformation kind,
                    bool horizontal) {
  // The sources are tried in turn, and only an exact -1 moves on to the next. Outside the main
  // text the -1 is returned, and LinkShape must check for it.
  float position = InformationAsFloat(selection.Information(kind));
  if (position != kUnknownPosition) return position;
  position = InformationAsFloat(range.Information(kind));
  if (position != kUnknownPosition || range.StoryType() != word::WdStoryType::MainText) return position;
  const word::PageSetup setup = range.PageSetup();
  return static_cast<float>(horizontal ? setup.LeftMargin() : setup.TopMargin());
}

float SectionPageHeight(const word::Range& range) {
  return SwallowOr(ErrorKinds::Com, "LinkInlineShapes", kDefaultPageHeight,
                   [&] { return static_cast<float>(range.Sections().Item(1).PageSetup().PageHeight()); });
}

/// The target between the first two double quotes of a HYPERLINK field code; empty without.
std::u16string QuotedTarget(const std::u16string& code) {
  // For HYPERLINK \l "Intro" this returns Intro. Only the first quoted part counts, so a file name
  // wins over a bookmark quoted after it; a lone quote gives an empty target.
  const size_t open = code.find(u'"');
  if (open == std::u16string::npos) return {};
  const size_t close = code.find(u'"', open + 1);
  return close == std::u16string::npos ? std::u16string() : code.substr(open + 1, close - open - 1);
}

/// Whether a field's target names a file rather than a place in the document: a drive or UNC
/// path, a path with a separator, or a file name with an extension. (Every target that is no URL
/// passes the relative-file test, which would leave no place to follow.)
bool IsFilePath(std::u16string_view target) {
  // "notes.txt" has characters after its last dot and counts as a file; "Intro." ends in its dot
  // and does not.
  const bool drive = target.size() >= 2 && target[1] == u':';
  const size_t dot = target.rfind(u'.');
  const bool extension = dot != std::u16string_view::npos && dot + 1 < target.size();
  return drive || target.starts_with(u"\\\\") || target.find_first_of(u"\\/") != std::u16string_view::npos ||
         extension;
}

class InlineShapeLinker {
 public:
  explicit InlineShapeLinker(DocPrepContext& context)
      : request_(marking::Request()), context_(context), document_(context.document) {}

  void Run() {
    const word::InlineShapes shapes = document_.InlineShapes();
    // The list and its count are read outside the guard, so failing there ends the pass, while a
    // failure inside LinkShape moves on to the next shape.
    for (int32_t i = 1, n = shapes.Count(); i <= n; ++i)
      Swallow(ErrorKinds::Any, "LinkInlineShapes", [&] { LinkShape(shapes.Item(i)); });
  }

 private:
  bool AnyLinkOption() const {
    return marking::CrossReferenceLinkOption(request_) || marking::HyperlinkOption(request_) ||
           marking::ThirdLinkOption(request_);
  }

  void LinkShape(const word::InlineShape& shape) {
    const auto record = std::make_unique<CInlineShape>();
    const word::Range range = shape.Range();
    const int32_t page = InformationAsInt(range.Information(word::WdInformation::ActiveEndPageNumber));
    // The document is activated first because the measurements below are read from its window's
    // Selection, which must hold this shape.
    document_.Activate();
    shape.Select();
    const word::Selection selection = document_.ActiveWindow().Selection();
    const float left =
        ShapePosition(selection, range, word::WdInformation::HorizontalPositionRelativeToPage, true);
    const float top =
        ShapePosition(selection, range, word::WdInformation::VerticalPositionRelativeToPage, false);
    // In the main text the margins stand in for unknown positions, so only shapes in other stories
    // are given up here, and only when neither coordinate is known.
    if (left == kUnknownPosition && top == kUnknownPosition &&
        range.StoryType() != word::WdStoryType::MainText)
      return;
    // Left, top, right, bottom in points, with top measured down from the page's upper edge. A 50
    // by 20 shape at 72, 100 gives 69, 96, 125, 124.
    const float box[4] = {left - kSideMargin, top - kTopMargin,
                          left + static_cast<float>(shape.Width()) + kSideMargin,
                          top + static_cast<float>(shape.Height()) + kTopMargin};
    std::copy(std::begin(box), std::end(box), record->m_box);
    const float pageHeight = SectionPageHeight(range);
    record->m_link.m_target.clear();
    if (!AnyLinkOption()) return;
    ReadTarget(shape, *record);
    // Word numbers pages from 1 and the printed document from 0, so page 3 is acquired as index 2.
    // A page beyond the printed count is turned away before it is acquired.
    if (record->m_link.m_target.empty() || page < 1 || page > context_.pageCount) return;
    const AcquiredPage printed(request_.pdfDocument, page - 1);
    record->CreateLinkAnnotation(printed.Get(), pageHeight);
  }

  void ReadTarget(const word::InlineShape& shape, CInlineShape& record) {
    CShapeLink& link = record.m_link;
    bool fromField = false;
    // Older versions go straight to the field code. The address is read outside the inner guard,
    // so a failure there passes over the whole shape.
    if (marking::WordVersion(request_) > kWord2000) {
      word::Hyperlink hyperlink;
      Swallow(ErrorKinds::Com, "LinkInlineShapes", [&] { hyperlink = shape.Hyperlink(); });
      if (hyperlink) link.m_target = hyperlink.Address();
    }
    // A link to a place in the document has no address, so its target is found only in the field
    // code. fromField remembers this for FindDestination.
    if (link.m_target.empty()) {
      Swallow(ErrorKinds::Com, "LinkInlineShapes", [&] {
        const word::Field field = shape.Field();
        if (field && field.Type() == word::WdFieldType::Hyperlink)
          link.m_target = QuotedTarget(field.Code().Text());
      });
      fromField = !link.m_target.empty();
    }
    if (link.m_target.empty()) return;
    // The page stays -1 if the search fails or finds no place, and a page of 0 or less makes the
    // link external. A failed lookup is therefore an ordinary outcome, not an error.
    link.m_destinationPage = -1;
    Swallow(ErrorKinds::Com, "LinkInlineShapes", [&] { FindDestination(shape, link, fromField); });
    if (link.m_destinationPage <= 0) link.m_isExternal = 1;
  }

  /// A field target naming a place that is no bookmark is followed; any other target is looked
  /// up as a bookmark, which an address is not.
  void FindDestination(const word::InlineShape& shape, CShapeLink& link, bool fromField) {
    const word::Bookmarks bookmarks = document_.Bookmarks();
    // Only a target from a field can be followed as a place. An address from the hyperlink goes to
    // the bookmark lookup below, whose failure is swallowed by ReadTarget and leaves the link
    // external.
    if (fromField && !bookmarks.Exists(link.m_target)) {
      // Returning early keeps the page at -1, so Word does not open a web page or a file in the
      // middle of the pass.
      if (IsUrlTarget(link.m_target) || IsFilePath(link.m_target)) return;
      shape.Hyperlink().Follow();
      // Following the link has moved the Selection to the destination, so page and geometry are
      // read from there. The bookmark branch below sets the page only.
      const word::Range destination = document_.ActiveWindow().Selection().Range();
      link.m_destinationPage =
          InformationAsInt(destination.Information(word::WdInformation::ActiveEndPageNumber));
      LinkGeometry geometry;
      GetRangeGeometry(geometry, destination);
      std::copy(std::begin(geometry.values), std::end(geometry.values), std::begin(link.m_destination));
      return;
    }
    link.m_destinationPage = InformationAsInt(
        bookmarks.Item(link.m_target).Range().Information(word::WdInformation::ActiveEndPageNumber));
  }

  CConversionContext& request_;
  DocPrepContext& context_;
  word::Document document_;
};

}  // namespace

void LinkInlineShapes(DocPrepContext& context) { InlineShapeLinker(context).Run(); }

}  // namespace vlmx
