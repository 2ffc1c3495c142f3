/*
 * Walks the hyperlinks of one story in Word's order, brackets each admitted one with marker runs
 * and records its target under a paragraph number. Run counts and loops, MarkOne filters out links
 * before anything is typed, and Mark and MarkEndAndContinuations edit the text. All typing goes
 * through the live Selection, so each step depends on where the step before left it. Two
 * file-level paragraph bases carry the numbering from one text frame to the next, so they must be
 * reset before the first frame of a preparation.
 */
#include "module/marking/hyperlink_runs.h"
#include "module/include/decimal_text.h"

#include <optional>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/find_hits.h"
#include "module/marking/link_targets.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/typed_links.h"
#include "module/marking/vertical_orientation.h"
#include "module/tagging/marker_constants.h"
#include "platform/addin/strings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr std::string_view kPassName = "MarkHyperlinkRuns";
constexpr int32_t kMainStory = static_cast<int32_t>(word::WdStoryType::MainText);
constexpr int32_t kFootnoteStory = static_cast<int32_t>(word::WdStoryType::Footnotes);
constexpr int32_t kEndnoteStory = static_cast<int32_t>(word::WdStoryType::Endnotes);
constexpr int32_t kTextFrameStory = static_cast<int32_t>(word::WdStoryType::TextFrame);

/// The paragraphs of the text frames passed so far in this preparation, and the value it had
/// at the first frame of the current chain of linked frames.
int32_t g_textFrameParagraphBase = 0;
int32_t g_linkedChainParagraphBase = 0;

/// What one hyperlink leads to, read from Word.
struct LinkTarget {
  std::u16string address;
  std::u16string subAddress;
  // Tells whether the link had an address of its own; it stays false when address is later filled
  // from the sub-address alone.
  bool hasAddress = false;
  bool combined = false;
  bool isUrl = false;
};

/// Whether the link options admit a hyperlink of this kind.
bool Admitted(const CConversionContext& request, const LinkTarget& target) {
  // A URL refused here can still pass on the next line if it has a sub-address, under the
  // cross-reference option. A URL without one is refused, and what is left, such as a plain file,
  // falls to the third option.
  if (target.isUrl && marking::HyperlinkOption(request)) return true;
  if (!target.subAddress.empty()) return marking::CrossReferenceLinkOption(request);
  if (target.isUrl) return false;
  return marking::ThirdLinkOption(request);
}

class HyperlinkRuns {
 public:
  HyperlinkRuns(DocPrepContext& context, const word::Range& story, int32_t shapeIndex)
      : request_(marking::Request()),
        context_(context),
        document_(context.document),
        story_(story),
        shapeIndex_(shapeIndex) {}

  void Run() {
    const word::Hyperlinks hyperlinks = story_.Hyperlinks();
    const int32_t count = hyperlinks.Count();
    storyType_ = static_cast<int32_t>(story_.StoryType());
    // The context outlives this object, so a paragraph position cached for another story is
    // discarded before the first lookup.
    context_.cachedParagraphPosition = -1;
    int32_t storyParagraphs = 0;
    // Paragraphs are counted before any marker is typed. Any other kind of story sets the base
    // back to zero, so the frames after it number from the start.
    if (storyType_ == kTextFrameStory)
      storyParagraphs = story_.Paragraphs().Count();
    else
      g_textFrameParagraphBase = 0;
    // A frame without hyperlinks still advances the base: frames of 3, 5 and 2 paragraphs start at
    // bases 0, 3 and 8. After a cancel the base stays as it was.
    if (count > 0 && !MarkAll(hyperlinks, count)) return;
    if (storyType_ == kTextFrameStory) g_textFrameParagraphBase += storyParagraphs;
  }

 private:
  // Marked and Skipped lead on to the cancel poll; Dropped goes straight to the next link.
  enum class Outcome { Marked, Skipped, Dropped };

  /// False when the user cancelled.
  bool MarkAll(const word::Hyperlinks& hyperlinks, int32_t count) {
    const std::u16string before = marking::AddinText(request_, addin::strings::PercentWord);
    const std::u16string after = marking::AddinText(request_, addin::strings::LinkStatusSuffix);
    for (int32_t i = 0; i < count; ++i) {
      // Only the main story reports progress. The product is formed in 64 bits so that a large
      // index cannot overflow; the fourth link of 8 shows 3 * 100 / 8 = 37.
      if (storyType_ == kMainStory)
        marking::ShowStatusText(request_,
                                before + u" " + DecimalText(int64_t{i} * 100 / count) + u" " + after);
      if (MarkOne(hyperlinks.Item(i + 1), i) == Outcome::Dropped) continue;
      if (marking::PollCancel(request_)) return false;
    }
    return true;
  }

  // The tests run before Mark because Mark changes the document. The type and TOC reads are
  // unguarded, so a Word failure there ends the whole pass.
  Outcome MarkOne(const word::Hyperlink& link, int32_t i) {
    if (link.Type() != word::MsoHyperlinkType::Range || IsTocHyperlink(link)) return Outcome::Skipped;
    if (IsEmptyFieldLink(link)) return Outcome::Dropped;
    std::optional<LinkTarget> target = ReadTarget(link);
    if (!target) return Outcome::Dropped;
    if (!Admitted(request_, *target)) return Outcome::Skipped;
    const std::optional<bool> vertical = IsVertical(link);
    if (!vertical) return Outcome::Dropped;
    return Mark(link, i, *target, *vertical);
  }

  /// A one-character link without display text whose first field shows nothing.
  bool IsEmptyFieldLink(const word::Hyperlink& link) const {
    // In this version's text frames the test is not made and the link counts as non-empty.
    // Elsewhere a failed read gives the same answer, so doubt keeps the link.
    if (marking::WordVersion(request_) == marking::kWord2000 && storyType_ == kTextFrameStory) return false;
    return SwallowOr(ErrorKinds::Any, kPassName, false, [&] {
      const word::Range range = link.Range();
      if (range.Characters().Count() != 1 || !link.TextToDisplay().empty()) return false;
      const word::Fields fields = range.Fields();
      return fields.Count() >= 1 && fields.Item(1).Result().Text().empty();
    });
  }

  /// The link's target, or none when the link is dropped (its address cannot be joined to the
  /// hyperlink base, or it is the placeholder of a nested link).
  std::optional<LinkTarget> ReadTarget(const word::Hyperlink& link) const {
    LinkTarget target;
    // A failed read leaves the address empty, and the link can still qualify through its
    // sub-address.
    Swallow(ErrorKinds::Any, kPassName, [&] { target.address = link.Address(); });
    if (!Swallow(ErrorKinds::Any, kPassName,
                 [&] { ResolveRelativeLinkTarget(target.address, context_.hyperlinkBase); }))
      return std::nullopt;
    if (!target.address.empty()) {
      // The comparison works after the join because the placeholder is itself a URL, which the
      // join leaves unchanged.
      if (target.address == kPlaceholderLinkAddress) return std::nullopt;
      target.hasAddress = true;
      target.isUrl = IsUrlTarget(target.address);
    }
    Swallow(ErrorKinds::Any, kPassName, [&] { target.subAddress = link.SubAddress(); });
    // The URL test above has seen the address alone, so a bookmark name never decides it.
    // "report.doc" with "Intro" becomes "report.doc#Intro" and is combined; "Intro" alone becomes
    // the address while hasAddress stays false.
    if (!target.subAddress.empty()) {
      target.combined = !target.address.empty();
      target.address = target.combined ? target.address + u"#" + target.subAddress : target.subAddress;
    }
    return target;
  }

  /// Whether the link's text runs vertically; none when a text frame's orientation cannot be read.
  std::optional<bool> IsVertical(const word::Hyperlink& link) const {
    // An unreadable link orientation counts as horizontal, whereas an unreadable frame orientation
    // below drops the link.
    bool vertical = SwallowOr(ErrorKinds::Any, kPassName, false,
                              [&] { return RunsVertically(link.Range().Orientation()); });
    if (storyType_ != kTextFrameStory) return vertical;
    std::optional<bool> frameVertical;
    Swallow(ErrorKinds::Any, kPassName,
            [&] { frameVertical = FrameStoryRunsVertically(story_.Orientation()); });
    if (!frameVertical) return std::nullopt;
    return vertical || *frameVertical;
  }

  Outcome Mark(const word::Hyperlink& link, int32_t i, const LinkTarget& target, bool vertical) {
    link.Range().Select();
    // The last character is read before any marker is typed into the text. It decides further down
    // whether an end marker is wanted.
    const std::u16string lastChar = Selection().Range().Characters().Last().Text();
    PlaceholdNestedLinks();
    const word::TextFrame previous = PreviousFrame();
    // Only the first link of a frame can have begun in the frame before it. The check must come
    // before the start marker, or the link would be marked twice.
    if (previous && i == 0 && ContinuesPreviousFrame(previous)) return Outcome::Dropped;
    Selection().Collapse(word::WdCollapseDirection::Start);
    TypeMarker();
    // The index is taken now because following the link below can move the Selection away.
    const int32_t local = LocalParagraphIndex(Selection().Range().Start());
    // Word refuses to follow a link to a bookmark that is not there; the link then has no place.
    bool dangling = false;
    if (!target.hasAddress && !target.subAddress.empty() && !document_.Bookmarks().Exists(target.subAddress))
      dangling = !Swallow(ErrorKinds::Com, kPassName, [&] { link.Follow(); });
    const int32_t paragraph = ParagraphIndex(local, previous);
    if (dangling) {
      RecordDanglingLink(context_, vertical, target.address, target.combined, paragraph, storyType_);
    } else {
      RecordTextFrameLink(context_, vertical, target.address, target.hasAddress, target.combined, paragraph,
                          storyType_, &link);
    }
    // A link ending in a paragraph mark, or with no last character, keeps its start marker and
    // record but gets no end or continuation markers.
    if (lastChar.empty() || lastChar == std::u16string(1, kParagraphMark)) return Outcome::Dropped;
    MarkEndAndContinuations(link, target, vertical, paragraph);
    return Outcome::Marked;
  }

  /// Gives the hyperlinks nested in the selected one the placeholder address, so that they are
  /// passed over later; one that refuses it is deleted.
  void PlaceholdNestedLinks() {
    const word::Hyperlinks nested = Selection().Range().Hyperlinks();
    // Item 1 is the selected link itself, so nested ones start at 2. Count is read again on each
    // turn because a deletion shortens the list: if item 2 of 3 is deleted, the former item 3
    // moves to 2 and stepping back makes it the next one handled.
    for (int32_t j = 2; j <= nested.Count(); ++j) {
      const bool set =
          Swallow(ErrorKinds::Any, kPassName, [&] { nested.Item(j).SetAddress(kPlaceholderLinkAddress); });
      if (!set) {
        nested.Item(j).Delete();
        --j;
      }
    }
  }

  /// The frame before this text frame in its chain of linked frames; null outside a chain.
  word::TextFrame PreviousFrame() {
    if (storyType_ != kTextFrameStory) return {};
    word::TextFrame previous;
    Swallow(ErrorKinds::Any, kPassName, [&] {
      // Shapes counts from 1, shapeIndex_ from 0. The shape is kept in currentShape_ because
      // ParagraphIndex needs it later, so this method must run first. A failure leaves the result
      // null, and the frame is then treated as having none before it.
      currentShape_ = document_.Shapes().Item(shapeIndex_ + 1);
      previous = currentShape_.TextFrame().Previous();
    });
    return previous;
  }

  /// Whether the link was marked with the previous frame of the chain, which shares its story.
  bool ContinuesPreviousFrame(const word::TextFrame& previous) const {
    return SwallowOr(ErrorKinds::Any, kPassName, false, [&] {
      const word::Hyperlinks links = previous.TextRange().Hyperlinks();
      const int32_t m = links.Count();
      // Linked frames show one shared story, so the last link of the previous frame starting at
      // the Selection's start is this same link.
      return m != 0 && links.Item(m).Range().Start() == Selection().Start();
    });
  }

  int32_t LocalParagraphIndex(int32_t position) {
    if (storyType_ == kMainStory) return ParagraphIndexAt(context_, position, false);
    // A duplicate is handed over so that story_ keeps its own bounds. Stories of other kinds get
    // index 0.
    if (storyType_ == kFootnoteStory || storyType_ == kEndnoteStory || storyType_ == kTextFrameStory)
      return RangeParagraphIndexAt(context_, story_.Duplicate(), position);
    return 0;
  }

  // The running base grows with every frame, so a linked frame counts from the base of its chain's
  // first frame instead. With a chain base of 8, local index 2 gives 10 in the first frame; in a
  // later one with 4 paragraphs counted before it, 2 + 8 + 4 = 14.
  int32_t ParagraphIndex(int32_t local, const word::TextFrame& previous) {
    int32_t paragraph = local + g_textFrameParagraphBase;
    if (storyType_ != kTextFrameStory) return paragraph;
    if (!previous) {
      g_linkedChainParagraphBase = g_textFrameParagraphBase;
      return paragraph;
    }
    return local + g_linkedChainParagraphBase +
           CountLinkedFrameParagraphs(context_, previous.Parent(), shapeIndex_, currentShape_);
  }

  void MarkEndAndContinuations(const word::Hyperlink& link, const LinkTarget& target, bool vertical,
                               int32_t paragraph) {
    // The link is selected afresh because following it or typing may have moved the Selection.
    link.Range().Select();
    Selection().Collapse(word::WdCollapseDirection::End);
    TypeMarker();
    const int32_t paragraphs = link.Range().Paragraphs().Count();
    if (paragraphs <= 1) return;
    link.Range().Select();
    Selection().Collapse(word::WdCollapseDirection::Start);
    // A link over 3 paragraphs gets two more markers, recorded at paragraph + 1 and paragraph + 2.
    // These records carry no hyperlink object, unlike the one for the start.
    for (int32_t k = 1; k < paragraphs; ++k) {
      Selection().MoveDown(word::WdUnits::Paragraph, 1);
      TypeMarker();
      RecordTextFrameLink(context_, vertical, target.address, target.hasAddress, target.combined,
                          paragraph + k, storyType_, nullptr);
    }
  }

  word::Selection Selection() const { return document_.ActiveWindow().Selection(); }
  void TypeMarker() {
    InsertMarkerText(context_, Selection(), marker_code::Hyperlink, kMarkerAutomaticColor);
  }

  CConversionContext& request_;
  DocPrepContext& context_;
  word::Document document_;
  word::Range story_;
  int32_t shapeIndex_;
  int32_t storyType_ = 0;
  // Set by PreviousFrame and read by ParagraphIndex, for text frames only.
  word::Shape currentShape_;
};

}  // namespace

void MarkHyperlinkRuns(DocPrepContext& context, const word::Range& storyRange, int32_t shapeIndex) {
  const CConversionContext& request = marking::Request();
  // With all three options off, Word is not touched and the paragraph bases do not move.
  if (!marking::CrossReferenceLinkOption(request) && !marking::HyperlinkOption(request) &&
      !marking::ThirdLinkOption(request))
    return;
  HyperlinkRuns(context, storyRange, shapeIndex).Run();
}

// Both bases are globals that outlive each HyperlinkRuns object. Run zeroes the first for stories
// other than text frames, but never the second.
void ResetTextFrameParagraphBases() {
  g_textFrameParagraphBase = 0;
  g_linkedChainParagraphBase = 0;
}

}  // namespace vlmx
