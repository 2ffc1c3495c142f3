/*
 * Walks four stories and gives paragraphs an element and a colour id. The loop fetches a
 * paragraph, colours it in Word if wanted, files its element in the story's table, runs the inline
 * collectors, polls for cancelling and moves to the next colour. Colour ids run out in long
 * stories, so a paragraph is known by colour and chunk together, and the table's page chunks tell
 * which chunk a page belongs to. StoryState carries these counters through one story.
 */
#include "module/capture/paragraph_structure.h"

#include <optional>
#include <string>

#include "fmt/xchar.h"
#include "module/capture/inline_collectors.h"
#include "module/capture/paragraph_flags.h"
#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/include/present_story.h"
#include "module/marking/color_ids.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/shape_walk.h"
#include "module/media/inline_shape_collection.h"
#include "module/structmodel/paragraph.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/mail_merge.h"
#include "platform/addin/progress.h"
#include "platform/addin/strings.h"
#include "platform/com/bstr.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The add-in's texts of the status line: the pass's name and the word after the percentage.
constexpr int32_t kStatusText = addin::strings::StructurePassTitle;
constexpr int32_t kPercentWord = addin::strings::PercentWord;
/// The main text's progress runs to 60 percent and is reported in steps of at least 2.5.
constexpr int32_t kProgressScale = 60;
constexpr double kProgressStep = 2.5;
constexpr size_t kStatusLineLimit = 4096;
/// Paragraphs are fetched by position only every so often: it costs the position.
constexpr int32_t kFetchByPositionEvery = 10000;
/// No more text frames in the shape walk.
constexpr int32_t kNoMoreShapes = -1;

/// One story of the walk and the element table it fills.
struct StoryWalk {
  word::WdStoryType story;
  // Index into context.elementTables, not the place in the walk: text frames come last but fill
  // table 1.
  size_t table;
};

constexpr StoryWalk kStoryWalks[] = {{word::WdStoryType::MainText, 0},
                                     {word::WdStoryType::Footnotes, 2},
                                     {word::WdStoryType::Endnotes, 3},
                                     {word::WdStoryType::TextFrame, 1}};

/// Where the walk of one story stands; frames of the text-frame story carry it on.
struct StoryState {
  CElementTable* table = nullptr;
  word::WdStoryType story = word::WdStoryType::MainText;
  int32_t color = 0;
  // How often the colour ids have started again in this story.
  int32_t chunk = 0;
  // Runs on from frame to frame, while the index in WalkRange starts at 0 for each range.
  int32_t storyParagraph = 0;
  int32_t lastPercent = 0;
  bool colouring = true;        ///< The frame's text is not held by a frame before it.
  bool paragraphStarts = true;  ///< The frame's first paragraph is not a continued one.
};

/// The page of a paragraph's first character, 1-based.
int32_t FirstCharacterPage(const word::Paragraph& paragraph) {
  // Information answers for the end of a range, so asking the whole paragraph would give the last
  // page of one that breaks across pages.
  const com::Variant page =
      paragraph.Range().Characters().Item(1).Information(word::WdInformation::ActiveEndPageNumber);
  return com::FromVariant<int32_t>(page.ConvertedTo(com::VT_I4));
}

// Entry p - 1 belongs to page p. Pages still without an entry get the chunk and existing entries
// stay: with 3 entries, a call for 5 fills pages 4 and 5, and a call for 2 does nothing.
void PadPageChunks(CElementTable& table, int32_t chunk, int32_t entries) {
  while (table.PageChunkCount() < entries) table.AppendPageChunk(chunk);
}

class ParagraphStructurePass {
 public:
  ParagraphStructurePass(DocPrepContext& context, CConversionContext& request)
      : context_(context), request_(request), document_(context.document) {}

  bool Run() {
    MarkOutlineTextParagraphs(context_);
    context_.inlineShapePages.resize(static_cast<size_t>(std::max(context_.pageCount, 0)), nullptr);
    stories_ = document_.StoryRanges();
    // With a temporary copy path set, the ids are recorded but no font colour is written through
    // Word.
    colourThroughWord_ = request_.settings.tempCopyPath.Empty();
    // Comes before the walk because it checks the progress sink and loads the texts that
    // ReportMainTextProgress uses unchecked.
    ShowPassStatus();
    for (const StoryWalk& walk : kStoryWalks)
      if (!WalkStory(walk)) return false;
    return true;
  }

 private:
  void ShowPassStatus() {
    if (!request_.progressSink) throw com::Error(com::E_POINTER, "no progress sink");
    const std::u16string status = marking::AddinText(request_, kStatusText);
    CallMethod(request_.progressSink.Get(), addin::progress::StatusText, com::Bstr(status));
    CallMethod(request_.progressSink.Get(), addin::progress::SecondLine, com::Bstr(status));
    percentWord_ = marking::AddinText(request_, kPercentWord);
    statusText_ = marking::AddinText(request_, kStatusText);
  }

  bool WalkStory(const StoryWalk& walk) {
    StoryState state;
    state.story = walk.story;
    state.table = context_.elementTables.at(walk.table).get();
    state.color = state.table->FirstColor();
    if (walk.story == word::WdStoryType::TextFrame) return WalkTextFrames(state);
    const std::optional<word::Range> range =
        PresentStory(stories_, walk.story, "ColorAndPopulateParagraphStructure");
    if (!range) return true;
    if (!WalkRange(state, *range)) return false;
    PadPageChunks(*state.table, state.chunk, context_.pageCount);
    return true;
  }

  // The returned index goes back into the next call with canvasItem and groupItem, so these must
  // stay untouched between calls. The state is not reset either: colours, chunks and paragraph
  // numbers run on over the frames.
  bool WalkTextFrames(StoryState& state) {
    int32_t canvasItem = -1;
    int32_t groupItem = -1;
    word::Range frame;
    uint8_t colouring = 1;
    uint8_t paragraphStarts = 1;
    int32_t index = WalkShapesAndCanvases(document_, kNoMoreShapes, frame, canvasItem, groupItem, &colouring,
                                          &paragraphStarts);
    if (index == kNoMoreShapes) return true;
    while (index != kNoMoreShapes) {
      state.colouring = colouring != 0;
      state.paragraphStarts = paragraphStarts != 0;
      if (!WalkRange(state, frame)) return false;
      // Set back so that a frame for which the call leaves the flag alone counts as starting a new
      // paragraph.
      paragraphStarts = 1;
      index =
          WalkShapesAndCanvases(document_, index, frame, canvasItem, groupItem, &colouring, &paragraphStarts);
    }
    PadPageChunks(*state.table, state.chunk, context_.pageCount);
    return true;
  }

  /// The paragraphs of one range; a Word failure to fetch one ends the range.
  bool WalkRange(StoryState& state, const word::Range& range) {
    state.lastPercent = 0;
    const word::Paragraphs paragraphs = range.Paragraphs();
    const int32_t n = paragraphs.Count();
    std::optional<word::Paragraph> previous;
    for (int32_t i = 0; i < n; ++i, ++state.storyParagraph) {
      std::optional<word::Paragraph> paragraph;
      bool byPosition = false;
      // Returning true lets the pass go on with the next frame or story; what is already recorded
      // stays.
      if (!Swallow(ErrorKinds::Com, "ColorAndPopulateParagraphStructure",
                   [&] { paragraph = FetchParagraph(paragraphs, previous, i, byPosition); }))
        return true;
      if (!*paragraph) {
        g_nLastError = last_error::Failure;
        return false;
      }
      // Set before the skip below, so the next fetch can step on from a skipped paragraph.
      previous = paragraph;
      // A range's first paragraph is fetched by position. If it continues one from an earlier
      // frame, it gets no element and uses up no colour, but still counts in storyParagraph.
      if (byPosition && !state.paragraphStarts) continue;
      if (state.story == word::WdStoryType::MainText) ReportMainTextProgress(state, i, n);
      RecordParagraph(state, *paragraph, i);
      if (marking::PollCancel(request_)) return false;
      AdvanceParagraphColor(state, *paragraph);
    }
    return true;
  }

  // Steps on with Next() where it can; i = 0, 10000, 20000 and so on, and a Next() that gives
  // nothing, go through Item, which counts from 1. byPosition is set to true but not cleared, so
  // the caller must start it as false.
  static word::Paragraph FetchParagraph(const word::Paragraphs& paragraphs,
                                        const std::optional<word::Paragraph>& previous, int32_t i,
                                        bool& byPosition) {
    if (i % kFetchByPositionEvery != 0 && previous) {
      word::Paragraph next = previous->Next();
      if (next) return next;
    }
    byPosition = true;
    return paragraphs.Item(i + 1);
  }

  void ReportMainTextProgress(StoryState& state, int32_t i, int32_t n) {
    // n is above 0, as the call comes from inside the loop. With 200 paragraphs, i = 9 gives 3 and
    // is reported; the next report comes at 6 (i = 19), since 4 and 5 are below 5.5.
    const int32_t percent = (i + 1) * kProgressScale / n;
    if (percent < state.lastPercent + kProgressStep) return;
    // Font changes go on Word's undo list; emptying it at these steps keeps it from growing
    // through a long document.
    document_.UndoClear();
    state.lastPercent = percent;
    std::u16string line = fmt::format(u"{} {} {}", statusText_, percent, percentWord_);
    if (line.size() > kStatusLineLimit) line.resize(kStatusLineLimit);
    CallMethod(request_.progressSink.Get(), addin::progress::StatusText, com::Bstr(line));
    marking::ReportPercent(request_, 1.0f);
  }

  void RecordParagraph(StoryState& state, const word::Paragraph& paragraph, int32_t i) {
    auto element = std::make_unique<CParagraph>();
    element->AttachAttributesAndClass();
    // Colouring formats the text and moves none of it, so the one range serves every read.
    const word::Range range = paragraph.Range();
    // A paragraph that Word refuses to colour is still recorded below with its id.
    if (colourThroughWord_ && state.colouring)
      Swallow(ErrorKinds::Com, "ColorAndPopulateParagraphStructure",
              [&] { range.Font().SetColor(state.color); });
    element->m_paragraphIndex = i;
    element->m_storyStart = range.Start();
    element->m_colorId.SetPacked(state.color);
    element->m_colorPass = state.chunk;
    element->m_sectionIndex = range.Sections().Item(1).Index() - 1;
    const std::u16string id = paragraph.ID();
    element->m_storyParagraphNumber = state.storyParagraph;
    CollectMediaAnd3DObjects(*element, paragraph, state.story);
    // Taken before release() empties the pointer, because the collectors below work on the element
    // after the table has received it.
    CParagraph& recorded = *element;
    state.table->AddElement(state.color, state.chunk, element.release());
    CollectParagraphOutlineRuns(context_, recorded, paragraph, *state.table, id);
    if (!marking::InlineStructureOption(request_)) return;
    CollectParagraphCharStyles(context_, recorded, paragraph, *state.table, id);
    AttachParagraphComments(context_, recorded, paragraph, *state.table, id);
  }

  /// The next colour id; past the table's range the ids start again in a new chunk, whose pages
  /// begin at the page of the paragraph just recorded.
  void AdvanceParagraphColor(StoryState& state, const word::Paragraph& paragraph) {
    state.color = NextGridColor(state.color);
    if (state.color <= state.table->LastColor() + 1) return;
    // Must run before the chunk grows: if the paragraph begins on page 8, pages up to 7 still
    // without an entry get the old chunk, and later padding gives page 8 the new one.
    PadPageChunks(*state.table, state.chunk, FirstCharacterPage(paragraph) - 1);
    state.color = state.table->FirstColor();
    ++state.chunk;
  }

  DocPrepContext& context_;
  CConversionContext& request_;
  word::Document document_;
  word::StoryRanges stories_;
  bool colourThroughWord_ = true;
  std::u16string statusText_;
  std::u16string percentWord_;
};

}  // namespace

bool ColorAndPopulateParagraphStructure(DocPrepContext& context) {
  return ParagraphStructurePass(context, marking::Request()).Run();
}

}  // namespace vlmx
