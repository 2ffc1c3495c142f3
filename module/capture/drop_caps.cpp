#include "module/capture/drop_caps.h"

#include <cstdlib>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marker_runs.h"
#include "module/structmodel/drop_cap.h"
#include "module/structmodel/paragraph.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// Word's drop-cap position of a paragraph without one.
constexpr int32_t kNoDropCap = 0;

bool HasDropCap(const word::Frame& frame) {
  return SwallowOr(ErrorKinds::Com, "AttachDropCap", false,
                   [&] { return frame.Range().Paragraphs().Item(1).DropCap().Position() != kNoDropCap; });
}

CParagraph* ParagraphElement(const CElementTable& table, int32_t number) {
  CStructElem* element = nullptr;
  table.GetElement(number, &element);
  return dynamic_cast<CParagraph*>(element);
}

/// The dropped letter: the first character after the marker runs the marking typed before it.
int32_t DroppedLetterSize(const word::Range& range) {
  const word::Characters characters = range.Characters();
  int32_t k = 1;
  for (const int32_t n = characters.Count();
       k <= n && characters.Item(k).Font().Name() == kMarkerFontWordName;)
    ++k;
  return static_cast<int32_t>(characters.Item(k).Font().Size());
}

/// Minus the distance between the letter's and the body text's sizes.
int32_t SizeStep(int32_t letterSize, int32_t bodySize) { return -std::abs(letterSize - bodySize); }

}  // namespace

void AttachDropCaps(DocPrepContext& context, const word::Document& document) {
  context.dropCapParagraphs.clear();
  const word::Frames frames = document.Frames();
  const CElementTable& table = *context.elementTables.at(0);
  for (int32_t f = 1, n = frames.Count(); f <= n; ++f) {
    const word::Frame frame = frames.Item(f);
    if (HasDropCap(frame))
      Swallow(ErrorKinds::Com, "AttachDropCap", [&] { AttachDropCap(context, frame, table); });
  }
}

void AttachDropCap(DocPrepContext& context, const word::Frame& frame, const CElementTable& table) {
  const word::Paragraph letterParagraph = frame.Range().Paragraphs().Item(1);
  const word::Range letterRange = letterParagraph.Range();
  const word::Document document(context.document);
  const int32_t n = document.Range(0, letterRange.End()).Paragraphs().Count() - 1;
  context.dropCapParagraphs.push_back(n);
  const word::Paragraph body = letterParagraph.Next();
  const bool bodyIsEmpty = body.Range().Text().size() == 1;
  CParagraph* holder = ParagraphElement(table, n);
  CParagraph* owner = ParagraphElement(table, bodyIsEmpty ? n + 2 : n + 1);
  if (holder == nullptr || owner == nullptr) return;
  holder->m_parent = holder;
  const int32_t letterSize = DroppedLetterSize(letterRange);
  const int32_t bodySize = static_cast<int32_t>(body.Range().Characters().Item(1).Font().Size());
  holder->SetDropCap(holder->m_colorId.GetPacked(), letterSize, SizeStep(letterSize, bodySize));
  holder->DropCap()->m_parent = owner;
}

}  // namespace vlmx
