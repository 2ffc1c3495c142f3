/*
 * Builds the layout's whole input from a document in one pass. Text boxes are numbered first, then
 * the main story is read and divided among the sections, followed by notes and the text boxes'
 * contents. The story readers work on one shared ReadingState, which carries box numbers and note
 * ids from one story to another, so the order of these steps matters. Two free functions, which
 * name a story and a page number format in the layout's terms, serve this pass and are open to
 * other callers.
 */
#include "standins/layout/adapter/document_reader.h"

#include "standins/document/model/document.h"
#include "standins/layout/adapter/document_grid.h"
#include "standins/layout/adapter/group_layout.h"
#include "standins/layout/adapter/line_numbering_input.h"
#include "standins/layout/adapter/page_border_input.h"
#include "standins/layout/adapter/shape_reader.h"
#include "standins/layout/adapter/story_reader.h"
#include "standins/layout/adapter/text_box_body.h"

namespace standins::layout {
namespace {

constexpr double kPointsPerTwip = 1.0 / 20;

double Points(int32_t twips) { return twips * kPointsPerTwip; }

PageGeometry GeometryOf(const document::PageSetup& page) {
  return PageGeometry{Points(page.width),  Points(page.height), Points(page.top),
                      Points(page.bottom), Points(page.left),   Points(page.right),
                      Points(page.header), Points(page.footer), Points(page.gutter)};
}

ColumnLayout ColumnsOf(const document::Columns& columns) {
  ColumnLayout layout;
  // A count of zero or less becomes one column.
  layout.count = std::max(1, columns.count);
  layout.spacing = Points(columns.space);
  layout.separator = columns.separator;
  // The widths stay empty for equal columns, leaving only count and spacing to describe them.
  if (!columns.equalWidth) {
    for (const document::Column& column : columns.columns) layout.widths.push_back(Points(column.width));
  }
  return layout;
}

SectionStart StartOf(document::SectionStart start) {
  switch (start) {
    case document::SectionStart::Continuous:
      return SectionStart::Continuous;
    case document::SectionStart::EvenPage:
      return SectionStart::EvenPage;
    case document::SectionStart::OddPage:
      return SectionStart::OddPage;
    case document::SectionStart::NextColumn:
      return SectionStart::NextColumn;
    case document::SectionStart::NextPage:
      break;
  }
  return SectionStart::NextPage;
}

// `type` is the story's index in a section's array of headers or footers. An index that is neither
// First nor Even counts as primary.
StoryType HeaderFooterStoryType(document::StoryKind kind, size_t type) {
  const bool header = kind == document::StoryKind::Header;
  if (type == static_cast<size_t>(document::HeaderFooterType::First)) {
    return header ? StoryType::FirstPageHeader : StoryType::FirstPageFooter;
  }
  if (type == static_cast<size_t>(document::HeaderFooterType::Even)) {
    return header ? StoryType::EvenPagesHeader : StoryType::EvenPagesFooter;
  }
  return header ? StoryType::PrimaryHeader : StoryType::PrimaryFooter;
}

// Serves for a single Run(), which moves the finished input out of the reader.
class DocumentReader {
 public:
  explicit DocumentReader(const document::Document& document) : document_(document), state_(document) {}

  DocumentInput Run() {
    input_.evenAndOddHeaders = document_.GetSettings().evenAndOddHeaders;
    input_.lineNumberStyle = LineNumberStyleOf(document_);
    // Has to come before any story is read, so that the box numbers are already in state_ when the
    // readers use it.
    RegisterTextBoxes();
    ReadSections();
    ReadNotes(document_.Footnotes(), input_.footnotes, StoryType::Footnotes);
    ReadNotes(document_.Endnotes(), input_.endnotes, StoryType::Endnotes);
    ReadTextBoxes();
    return std::move(input_);
  }

 private:
  void ReadSections() {
    const std::vector<document::Section>& sections = document_.Sections();
    StoryReader reader(state_, document_.Main());
    std::vector<Block> blocks;
    // The main story is read as one list, from its first segment, which must exist; the loop below
    // cuts that list into sections.
    reader.Read(*document_.Main().Segments().front(), blocks);
    size_t next = 0;
    // A document without sections still gets one, with default settings and all the blocks.
    for (size_t s = 0; s < std::max<size_t>(1, sections.size()); ++s) {
      SectionInput section;
      if (s < sections.size()) FillSection(section, sections[s], s);
      const document::Paragraph* last = s + 1 < sections.size() ? sections[s].lastParagraph : nullptr;
      // The end is exclusive. If the last paragraph starts at 120 and has length 30, the end is
      // 150: a block starting at 149 stays in this section and one at 150 opens the next. The
      // final section has no limit and takes what is left.
      const Position end = last != nullptr ? document_.Main().StartOf(*last) + last->Length() : INT32_MAX;
      // `next` runs on across sections, so each block is moved out once. This relies on the blocks
      // being in order of their start positions.
      while (next < blocks.size() && StartOfBlock(blocks[next]) < end)
        section.blocks.push_back(std::move(blocks[next++]));
      // The grid can only be applied after the split, since each section has a pitch of its own.
      if (s < sections.size()) PutOnGrid(section.blocks, LinePitchOf(sections[s].grid), state_.properties);
      input_.sections.push_back(std::move(section));
    }
  }

  static Position StartOfBlock(const Block& block) {
    if (const ParagraphBlock* paragraph = block.Paragraph()) return paragraph->start;
    return block.Table()->start;
  }

  // Optional settings that the section lacks leave the defaults of `out` in place.
  void FillSection(SectionInput& out, const document::Section& section, size_t index) {
    out.page = GeometryOf(section.page);
    out.columns = ColumnsOf(section.columns);
    out.start = StartOf(section.start);
    out.titlePage = section.titlePage;
    if (section.pageNumberStart) out.restartNumbering = *section.pageNumberStart;
    out.numberFormat = PageNumberFormatOf(section.pageNumberFormat);
    if (section.lineNumbering) out.lineNumbering = LineNumberingOf(*section.lineNumbering);
    if (section.pageBorders) out.pageBorders = PageBordersOf(document_, *section.pageBorders);
    FillHeaders(out.headers, section.headers);
    FillHeaders(out.footers, section.footers);
    (void)index;
  }

  void FillHeaders(HeaderFooterSet& out,
                   const std::array<document::Story*, document::kHeaderFooterTypes>& stories) {
    // The slots must keep the order of the indexes in `stories`, as the loop pairs the two by
    // position.
    std::optional<HeaderFooter>* slots[] = {&out.primary, &out.first, &out.even};
    for (size_t type = 0; type < stories.size(); ++type) {
      // A type without a story leaves its slot empty, which differs from a header that is present
      // but has no blocks.
      if (stories[type] == nullptr) continue;
      HeaderFooter content{LayoutStoryOf(document_, *stories[type]), {}};
      StoryReader(state_, *stories[type]).Read(stories[type]->Body(), content.blocks);
      *slots[type] = std::move(content);
    }
  }

  void ReadNotes(const document::Story* story, std::vector<NoteInput>& out, StoryType type) {
    if (story == nullptr) return;
    StoryReader reader(state_, *story);
    for (const auto& segment : story->Segments()) {
      NoteInput note;
      note.story = StoryId{type, 0};
      // The cast is unchecked: it holds only for segments owned by a note, so this method must be
      // given note stories alone.
      const auto* owner = static_cast<const document::Note*>(segment->Owning());
      auto known = owner != nullptr ? state_.noteIds.find(owner) : state_.noteIds.end();
      // A segment with no known id gets a negative one made from its position, so such notes stay
      // distinct: the first in the list would get -1, the third -3.
      note.id = known != state_.noteIds.end() ? known->second : -1 - static_cast<int32_t>(out.size());
      reader.Read(*segment, note.blocks);
      out.push_back(std::move(note));
    }
  }

  // Records which shape owns each text segment, going down into groups, as a box may be a member
  // at any depth.
  void Register(const document::Shape& shape) {
    // A linked box shows its chain's text, which the chain's first box owns.
    if (shape.textBox != nullptr && shape.previousLinked == nullptr) boxOwners_[shape.textBox] = &shape;
    for (const auto& member : shape.members) Register(*member);
  }

  // Gives each box the index of its segment in the text box story. The owners have to be collected
  // first, because the second loop looks them up.
  void RegisterTextBoxes() {
    const document::Story* story = document_.TextBoxes();
    if (story == nullptr) return;
    for (const auto& shape : document_.ShapeList()) Register(*shape);
    for (const auto& segment : story->Segments()) {
      auto owner = boxOwners_.find(segment.get());
      if (owner != boxOwners_.end())
        state_.textBoxes[owner->second] = static_cast<int32_t>(boxSegments_.size());
      // A segment without an owner is kept as well, so that numbers and positions agree: if the
      // second of three has none, the third box still gets number 2.
      boxSegments_.push_back(segment.get());
    }
  }

  void ReadTextBoxes() {
    const document::Story* story = document_.TextBoxes();
    if (story == nullptr) return;
    StoryReader reader(state_, *story);
    // Goes through the segments in the order they were numbered, so a number in state_.textBoxes
    // is also an index into input_.textBoxes. Skipping a segment here would shift every box after
    // it.
    for (const document::BlockContainer* segment : boxSegments_) {
      TextBoxInput box;
      box.story = StoryId{StoryType::TextFrame, 0};
      reader.Read(*segment, box.blocks);
      auto owner = boxOwners_.find(segment);
      if (owner != boxOwners_.end()) ReadTextBoxBody(*owner->second, box);
      // The chain is filled only for a box that links onward; a box standing alone leaves it
      // empty.
      if (owner != boxOwners_.end() && owner->second->nextLinked != nullptr)
        box.chain = ChainFrames(*owner->second);
      input_.textBoxes.push_back(std::move(box));
    }
  }

  // Lists the sizes of the linked boxes in the order the text flows through them, beginning with
  // the owner itself.
  static std::vector<TextBoxFrame> ChainFrames(const document::Shape& first) {
    std::vector<TextBoxFrame> frames;
    // A box inside a group has no size of its own: its group's space gives it one.
    for (const document::Shape* box = &first; box != nullptr; box = box->nextLinked) {
      const Rect frame = StatedFrameOf(*box);
      frames.push_back(TextBoxFrame{frame.width, frame.height});
    }
    return frames;
  }

  const document::Document& document_;
  // Shared by all the story readers of this run; it also holds the pool through which sections
  // share paragraph properties.
  ReadingState state_;
  DocumentInput input_;
  std::map<const document::BlockContainer*, const document::Shape*> boxOwners_;
  // The position in this list is the box's number.
  std::vector<const document::BlockContainer*> boxSegments_;
};

}  // namespace

DocumentInput ReadLayoutInput(const document::Document& document) { return DocumentReader(document).Run(); }

// A header or footer is identified by its type and its position among all the document's headers
// and footers; the other stories have fixed ids with no search.
StoryId LayoutStoryOf(const document::Document& document, const document::Story& story) {
  switch (story.Kind()) {
    case document::StoryKind::Main:
      return kMainStory;
    case document::StoryKind::Footnotes:
      return StoryId{StoryType::Footnotes, 0};
    case document::StoryKind::Endnotes:
      return StoryId{StoryType::Endnotes, 0};
    case document::StoryKind::Comments:
      return StoryId{StoryType::Comments, 0};
    case document::StoryKind::TextBoxes:
      return StoryId{StoryType::TextFrame, 0};
    default:
      break;
  }
  const auto& all = document.HeadersFooters();
  int32_t index = 0;
  // The comparison is by address, so `story` must be the document's own object and not a copy. If
  // it is not found, index ends up equal to the size of the list.
  for (; index < static_cast<int32_t>(all.size()) && all[index].get() != &story; ++index) {
  }
  size_t type = 0;
  for (const document::Section& section : document.Sections()) {
    const auto& stories = story.Kind() == document::StoryKind::Header ? section.headers : section.footers;
    for (size_t t = 0; t < stories.size(); ++t) {
      if (stories[t] == &story) {
        // The first section that uses the story decides its type, even if a later one uses it
        // differently. A story at position 4 that is first met as an even header gives
        // EvenPagesHeader with index 4.
        return StoryId{HeaderFooterStoryType(story.Kind(), t), index};
      }
    }
  }
  // Reached by a story that no section uses; its type stays at 0.
  return StoryId{HeaderFooterStoryType(story.Kind(), type), index};
}

// Names not listed here, the empty one included, number in decimal.
NumberFormat PageNumberFormatOf(const std::string& format) {
  if (format == "upperRoman") return NumberFormat::UpperRoman;
  if (format == "lowerRoman") return NumberFormat::LowerRoman;
  if (format == "upperLetter") return NumberFormat::UpperLetter;
  if (format == "lowerLetter") return NumberFormat::LowerLetter;
  return NumberFormat::Decimal;
}

}  // namespace standins::layout
