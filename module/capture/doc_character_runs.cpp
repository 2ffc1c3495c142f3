// The run pass: paragraph pages and character pages walked side by side, runs cut at paragraph
// ends, and every run of a coloured story given its paragraph's colour id.
#include <algorithm>

#include "module/capture/doc_binary_patcher.h"
#include "module/capture/doc_bytes.h"
#include "module/capture/doc_fib.h"
#include "module/capture/doc_patch_error.h"
#include "module/capture/doc_sprm.h"
#include "module/capture/doc_stream_io.h"
#include "module/capture/packed_color.h"
#include "platform/com/storage/storage_interfaces.h"

namespace vlmx {
namespace {

namespace message = doc_patch_message;

// The most entries that a character page (crun) and a paragraph page (cpara) can hold.
constexpr size_t kMaxRunsPerPage = 0x65;
constexpr size_t kMaxParagraphsPerPage = 0x1D;
constexpr size_t kPageCountByte = 511;

// What each run of a coloured story gets: sprmCIco 0 (automatic), then sprmCCv with the
// colour's red, green and blue and a zero byte.
constexpr uint8_t kColourSprms[] = {0x42, 0x2A, 0x00, 0x70, 0x68};
constexpr size_t kAddedColourBytes = sizeof kColourSprms + 4;
// The colour bytes sit at the end of a coloured run's properties, before the final zero.
constexpr size_t kColourFromEnd = 4;

bool IsColouredStory(int story) {
  return story == 0 || story == 1 || story == 5 || story == kTextBoxStory || story == kTrailingStory;
}

void PutColour(std::vector<uint8_t>& chpx, uint32_t colour) {
  const size_t at = chpx.size() - kColourFromEnd;
  for (int channel = 0; channel < 3; ++channel) chpx[at + channel] = ColorChannel(colour, channel);
}

// One formatted disk page of either kind, of which the pass uses the offsets and the entries.
struct FkpPage {
  std::vector<uint8_t> bytes;
  size_t count = 0;

  uint32_t Fc(size_t entry) const { return doc_bytes::U32(bytes, 4 * entry); }
  uint8_t Entry(size_t entry) const { return bytes[4 * (count + 1) + entry]; }
};

FkpPage LoadPage(com::IStream& stream, uint32_t page, size_t maxCount) {
  FkpPage fkp;
  fkp.bytes =
      ReadStreamBlock(stream, uint64_t{page} * doc_fib::kPageSize, doc_fib::kPageSize, message::kStreamRead);
  fkp.count = fkp.bytes[kPageCountByte];
  if (fkp.count == 0 || fkp.count > maxCount) FailDocPatch(message::kStreamRead);
  return fkp;
}

// A run's own property modifiers: the CHPX at twice its word offset in the page.
std::vector<uint8_t> RunProperties(const FkpPage& page, uint8_t wordOffset) {
  if (wordOffset == 0) return {};
  const size_t at = 2 * size_t{wordOffset};
  if (at >= kPageCountByte) FailDocPatch(message::kStreamRead);
  const size_t length = page.bytes[at];
  if (!doc_bytes::Fits(at + 1, length, kPageCountByte)) FailDocPatch(message::kStreamRead);
  return std::vector<uint8_t>(page.bytes.begin() + static_cast<ptrdiff_t>(at + 1),
                              page.bytes.begin() + static_cast<ptrdiff_t>(at + 1 + length));
}

}  // namespace

/// The state of one run pass over a patcher's tables.
class CharacterRunPass {
 public:
  CharacterRunPass(CDocBinaryPatcher& patcher, std::vector<CharRunRecord>& runs)
      : p_(patcher),
        runs_(runs),
        revisionSprm_(patcher.deletedSel_ != 0 ? doc_sprm::kCFRMarkDel : doc_sprm::kCFRMarkIns),
        documentSize_(StreamSizeOf(*patcher.documentStream_, message::kStreamRead)) {}

  void Run() {
    const DocTables& tables = p_.tables_;
    if (tables.papxBins.PageCount() == 0) return;
    while (charPageIndex_ < tables.chpxBins.PageCount()) {
      LoadDuePages();
      const uint32_t paraEnd = paraPage_.Fc(paraEntry_ + 1);
      VisitRun(paraPage_.Fc(paraEntry_), paraEnd);
      if (!MoveToNextEntries()) break;
      previousParaEnd_ = paraEnd;
    }
    if (!runs_.empty()) runs_.push_back(CharRunRecord{lastRunEnd_, {}});
  }

 private:
  void LoadDuePages() {
    if (paraDue_) {
      paraPage_ =
          LoadPage(*p_.documentStream_, p_.tables_.papxBins.pages[paraPageIndex_], kMaxParagraphsPerPage);
      paraDue_ = false;
    }
    if (charDue_) {
      charPage_ = LoadPage(*p_.documentStream_, p_.tables_.chpxBins.pages[charPageIndex_], kMaxRunsPerPage);
      charDue_ = false;
    }
  }

  void VisitRun(uint32_t paraStart, uint32_t paraEnd) {
    const uint32_t runStart = carry_ ? carryStart_ : charPage_.Fc(charEntry_);
    const uint32_t runEnd = charPage_.Fc(charEntry_ + 1);
    if (runStart >= paraEnd) {  // the paragraph has no further runs; a carried run waits
      ++paraEntry_;
      return;
    }
    carry_ = false;
    if (runStart < paraStart) FailDocPatch(message::kNotHandled);
    const bool newParagraph = paraEnd != previousParaEnd_;
    if (newParagraph) EnterParagraph(paraStart, paraEnd);
    const size_t number = AppendRecord(runStart);
    const doc_sprm::RunMarks marks =
        doc_sprm::ScanRunMarks(std::span(runs_[number].chpx).first(ownLength_), revisionSprm_);
    const bool boxSkipped = story_ == kTextBoxStory && skip_;
    if (coloured_ && !marks.revision && !boxSkipped) ColourRun(number, newParagraph);
    lastRunEnd_ = runEnd;
    if (Advance(runEnd, paraEnd)) CompleteParagraph(marks);
  }

  void EnterParagraph(uint32_t paraStart, uint32_t paraEnd) {
    story_ = p_.StoryOfParagraphEnd(paraEnd);
    coloured_ = IsColouredStory(story_);
    if (story_ == kTextBoxStory) EnterTextBoxParagraph(paraStart, paraEnd);
  }

  // Text-box paragraphs take their ids in the order of the shapes that show them. A box whose
  // predecessor in that order has no colour yet waits (is deferred) until the pass is over.
  void EnterTextBoxParagraph(uint32_t paraStart, uint32_t paraEnd) {
    const std::vector<uint32_t>& starts = p_.tables_.boxStart;
    const std::vector<uint32_t>& shapes = p_.tables_.boxByShape;
    const size_t box = TextBoxOf(paraStart);
    const auto shape = std::find(shapes.begin(), shapes.end(), box);
    const bool closing = box + 1 < starts.size() && starts[box + 1] == paraEnd;
    skip_ = starts.empty() || shape == shapes.end() || closing;
    if (skip_) return;
    const size_t position = static_cast<size_t>(shape - shapes.begin());
    if (position == shapePosition_) return;
    shapePosition_ = position;
    const uint32_t previous = position > 0 ? p_.boxColour_[position - 1] : p_.storyInitial_[kTextBoxStory];
    uint32_t& colour = p_.storyColour_[kTextBoxStory];
    colour = previous;
    deferred_ = previous == 0;
    if (previous != 0 && position > 0) StepStoryColor(colour, p_.step_);
    if (colour > p_.storyLimit_[kTextBoxStory]) colour = p_.storyInitial_[kTextBoxStory];
  }

  // The text box whose text holds a paragraph start; the last candidate is the one before the
  // terminator.
  size_t TextBoxOf(uint32_t paraStart) const {
    const std::vector<uint32_t>& starts = p_.tables_.boxStart;
    if (starts.size() <= 1) return 0;
    size_t box = 0;
    while (box < starts.size() - 1 && !(paraStart <= starts[box] || paraStart < starts[box + 1])) ++box;
    return box;
  }

  size_t AppendRecord(uint32_t runStart) {
    if (runStart >= documentSize_ || (!runs_.empty() && runStart <= runs_.back().fcStart)) {
      FailDocPatch(message::kNotHandled);  // runs out of order, or outside the text
    }
    std::vector<uint8_t> chpx = RunProperties(charPage_, charPage_.Entry(charEntry_));
    ownLength_ = chpx.size();
    if (coloured_) chpx.resize(ownLength_ + kAddedColourBytes, 0);
    if (chpx.size() > kMaxChpxLength) FailDocPatch(message::kNotHandled);
    runs_.push_back(CharRunRecord{runStart, std::move(chpx)});
    return runs_.size() - 1;
  }

  void ColourRun(size_t number, bool newParagraph) {
    std::vector<uint8_t>& chpx = runs_[number].chpx;
    std::copy(std::begin(kColourSprms), std::end(kColourSprms),
              chpx.end() - static_cast<ptrdiff_t>(kAddedColourBytes));
    PutColour(chpx, p_.storyColour_[story_]);
    if (story_ != kTextBoxStory) return;
    if (deferred_) {
      std::vector<uint64_t>& waiting = p_.boxDeferred_[shapePosition_];
      if (newParagraph && !waiting.empty()) waiting.push_back(0);
      waiting.push_back(number);
    }
    p_.boxColour_[shapePosition_] = p_.storyColour_[kTextBoxStory];
  }

  // Moves past the run; true when that completes the paragraph. A run that goes on past the
  // paragraph's end is carried into the next paragraph.
  bool Advance(uint32_t runEnd, uint32_t paraEnd) {
    if (runEnd > paraEnd) {
      carry_ = true;
      carryStart_ = paraEnd;
      return true;
    }
    ++charEntry_;
    return runEnd == paraEnd;
  }

  void CompleteParagraph(const doc_sprm::RunMarks& lastRun) {
    ++paraEntry_;
    if (story_ == kMainStory) p_.storyColour_[kTrailingStory] = p_.storyColour_[kMainStory];
    const bool invisible = lastRun.revision || (lastRun.hidden && p_.printHidden_ == 0);
    const bool boxWaits = story_ == kTextBoxStory && (skip_ || deferred_);
    if (!invisible && !boxWaits) AdvanceStory(story_);
  }

  void AdvanceStory(int story) {
    StepStoryColor(p_.storyColour_[story], p_.step_);
    if (p_.storyColour_[story] > p_.storyLimit_[story]) p_.storyColour_[story] = p_.storyInitial_[story];
  }

  // False when the paragraph pages are used up.
  bool MoveToNextEntries() {
    if (charEntry_ >= charPage_.count) {
      ++charPageIndex_;
      charEntry_ = 0;
      charDue_ = true;
    }
    if (paraEntry_ >= paraPage_.count) {
      ++paraPageIndex_;
      paraEntry_ = 0;
      paraDue_ = true;
      if (paraPageIndex_ >= p_.tables_.papxBins.PageCount()) return false;
    }
    return true;
  }

  CDocBinaryPatcher& p_;
  std::vector<CharRunRecord>& runs_;
  const uint16_t revisionSprm_;
  const uint64_t documentSize_;
  FkpPage paraPage_, charPage_;
  size_t paraPageIndex_ = 0, paraEntry_ = 0, charPageIndex_ = 0, charEntry_ = 0;
  bool paraDue_ = true, charDue_ = true;
  bool carry_ = false;
  uint32_t carryStart_ = 0;
  uint32_t previousParaEnd_ = 0;
  uint32_t lastRunEnd_ = 0;
  size_t ownLength_ = 0;  ///< The current record's own properties, before the added colour.
  int story_ = kMainStory;
  bool coloured_ = false;
  size_t shapePosition_ = 0;
  bool skip_ = false, deferred_ = false;
};

void CDocBinaryPatcher::ReadCharacterRuns(std::vector<CharRunRecord>& runs) {
  storyInitial_ = storyColour_;
  CharacterRunPass(*this, runs).Run();
  if (runs.empty()) FailDocPatch(message::kNotHandled);  // no text: nothing to give pages to
}

// A deferred box's first paragraph takes the id after the last one of the box before it in
// shape order, each further paragraph one more, as if it had been coloured in its turn.
void CDocBinaryPatcher::FixDeferredTextBoxColors(std::vector<CharRunRecord>& runs) {
  const uint32_t first = storyInitial_[kTextBoxStory], limit = storyLimit_[kTextBoxStory];
  for (size_t position = 1; position < boxDeferred_.size(); ++position) {
    const uint32_t previous = boxColour_[position - 1];
    uint32_t colour = previous;
    if (previous != 0) {
      StepStoryColor(colour, step_);
    } else {
      colour = first;
    }
    for (const uint64_t entry : boxDeferred_[position]) {
      if (entry == 0) {
        StepStoryColor(colour, step_);
        continue;
      }
      if (colour > limit) colour = first;
      if (entry < runs.size() && runs[entry].chpx.size() >= kAddedColourBytes) {
        PutColour(runs[entry].chpx, colour);
      }
      boxColour_[position] = colour;
    }
  }
}

}  // namespace vlmx
