/*
 * Walks from a paragraph over the display equations that follow it, in step with the styler's
 * `equationCounter`. That counter is the number of document equations passed so far, and it must
 * grow with every paragraph taken because the next equation is looked up by it. One call queues
 * the element at most once.
 */
#include "module/styling/equation_paragraphs.h"

#include "module/include/errors/swallow.h"
#include "module/styling/dynamic_view_styler.h"
#include "platform/word/font.h"
#include "platform/word/omaths.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

/// Word's type of an equation on a line of its own.
constexpr int32_t kDisplayEquation = 0;

int32_t EquationCount(const word::Paragraph& paragraph) { return paragraph.Range().OMaths().Count(); }

// Word numbers equations from 1, so a counter of 4 looks at item 5. Past the last equation the
// answer is false, which ends the walk.
bool NextEquationIsDisplay(const CDynamicViewStyler& styler) {
  const word::OMaths equations = styler.wordDocument.Content().OMaths();
  const int32_t next = styler.equationCounter + 1;
  if (next > equations.Count()) return false;
  return equations.Item(next).Get<int32_t>(u"Type") == kDisplayEquation;
}

std::u16string FontName(const com::Dispatch& range) {
  return com::Dispatch(range.Get<com::Ptr<com::IDispatch>>(u"Font")).Get<std::u16string>(u"Name");
}

/// Whether a paragraph holds nothing but its equations.
bool IsEquationParagraph(const CDynamicViewStyler& styler, const word::Paragraph& next, int32_t equations) {
  const word::Range range = next.Range();
  if (FontName(range) == styler.mathFontName) {
    const com::Dispatch characters(range.Get<com::Ptr<com::IDispatch>>(u"Characters"));
    return FontName(com::Dispatch(characters.Call<com::Ptr<com::IDispatch>>(u"Item", 1))) ==
           styler.mathFontName;
  }
  // Otherwise a single equation must fill the paragraph except for its closing mark: a paragraph
  // from 10 to 31 matches an equation from 10 to 30, as 20 = 21 - 1.
  if (equations != 1) return false;
  const word::Range equation = range.OMaths().Item(1).Get<word::Range>(u"Range");
  return equation.End() - equation.Start() == range.End() - range.Start() - 1;
}

void Consume(CDynamicViewStyler& styler, pdf::Element element, word::Paragraph& paragraph, int32_t& counter) {
  const int32_t own = EquationCount(paragraph);
  const bool queued = own > 0;
  if (queued) {
    styler.figureQueue.push_back(element);
    styler.equationCounter = static_cast<uint16_t>(styler.equationCounter + own);
  }
  // The paragraph's own equations must already be counted here, or this would test one of them.
  if (!NextEquationIsDisplay(styler)) return;
  word::Paragraph next = paragraph.Next();
  int32_t equations = next ? EquationCount(next) : 0;
  int32_t consumed = 0;
  while (equations > 0 && NextEquationIsDisplay(styler) && IsEquationParagraph(styler, next, equations)) {
    styler.equationCounter = static_cast<uint16_t>(styler.equationCounter + equations);
    consumed += equations;
    // `paragraph` and `counter` belong to the caller, so they advance together and it resumes
    // after the last paragraph taken.
    paragraph = next;
    ++counter;
    next = paragraph.Next();
    equations = next ? EquationCount(next) : 0;
  }
  if (consumed > 0 && !queued) styler.figureQueue.push_back(element);
}

}  // namespace

void ConsumeEquationParagraphs(CDynamicViewStyler& styler, pdf::Element element, word::Paragraph& paragraph,
                               int32_t& counter) {
  if (!styler.documentHasEquations || !styler.IsEngineListedElement(element)) return;
  Swallow(ErrorKinds::Any, "StyleElement equations", [&] { Consume(styler, element, paragraph, counter); });
}

}  // namespace vlmx
