/*
 * Decides whether a paragraph or a marked-content container holds only white space, and whether an
 * element's type is a heading. The paragraph query walks the element's kids, calls itself for
 * nested Spans and ends at the text runs of marked content, while the container query tests the
 * objects of one container. Both answers are kept outside the host step and updated in place, so
 * what was settled before a host error survives it.
 */
#include "module/structmodel/whitespace_queries.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/page_content_memo.h"
#include "module/structmodel/string_utilities.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/text_run_unicode.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

pdf::Atom GetNormalAtom() {
  static const pdf::Atom atom = MakeAtom("Normal");
  return atom;
}

pdf::Atom TypeOf(pdf::Element element) { return CallHost(pdf::StructRead::Type, element); }

pdf::ContentKind KindOf(pdf::ContentObject object) { return CallHost(pdf::PageEditRead::Kind, object); }

/// Whether every run of a text object is white space; runs without text are passed over.
bool RunsAreWhitespace(pdf::ContentObject text) {
  const int32_t runs = CallHost(pdf::PageEditRead::RunCount, text);
  for (int32_t run = 0; run < runs; ++run) {
    // A run without Unicode text does not count against the object, so an object with no runs, or
    // only such runs, is white space.
    const auto unicode = GetTextRunUnicode(text, pdf::kByRun, run);
    if (unicode && !IsAllWhitespace(*unicode)) return false;
  }
  return true;
}

bool TextObjectIsWhitespace(pdf::ContentObject text) {
  return RememberedTextWhitespace(text, RunsAreWhitespace);
}

/// Whether the text objects of a content are white space; other objects are passed over.
bool ContentTextIsWhitespace(pdf::Content content) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    if (KindOf(object) == pdf::ContentKind::Text && !TextObjectIsWhitespace(object)) return false;
  }
  return true;
}

bool QualifiesAsParagraph(pdf::Element element, bool allowHeadings, bool allowSpans) {
  const pdf::Atom type = TypeOf(element);
  return type == GetPAtom() || type == GetNormalAtom() || (allowHeadings && MatchesHeadingPattern(element)) ||
         (allowSpans && type == GetSpanAtom());
}

/// The answer for one kid; `stop` is set when the walk must end with the answer as it stands.
bool KidIsWhitespace(const StructKid& kid, bool allowHeadings, bool& stop) {
  // Of nested elements only a Span can pass. The recursive call needs allowSpans set, or the Span
  // would fail the type test there. It runs in a host step of its own, so a host error inside the
  // Span ends only the inner walk.
  if (kid.IsElement()) {
    return TypeOf(kid.element) == GetSpanAtom() &&
           IsWhitespaceOnlyParagraph(kid.element, allowHeadings, true);
  }
  if (kid.content.IsNone()) {
    // A kid with neither element nor content ends the walk as white space and later kids are not
    // read: such a kid followed by the text "a" still gives true.
    stop = true;
    return true;
  }
  if (KindOf(kid.content) != pdf::ContentKind::Container) return true;
  const pdf::Content content = CallHost(pdf::PageEditRead::ContainerContent, kid.content);
  return KindOf(content) != pdf::ContentKind::Content || ContentTextIsWhitespace(content);
}

void KidsAreWhitespace(pdf::Element element, bool allowHeadings, bool& result) {
  const int32_t count = KidCountOf(element);
  bool stop = false;
  for (int32_t i = 0; i < count && result && !stop; ++i) {
    result = KidIsWhitespace(ReadStructKid(element, i), allowHeadings, stop);
  }
}

/// Whether the objects of a container's content are white-space text (or, when allowed, other
/// objects), updating `result` as it goes so that a host error leaves it as it stood.
void ContainerObjectsAreWhitespace(pdf::Content content, bool allowNonText, bool& result) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t i = 0; i < count && result; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    result = KindOf(object) == pdf::ContentKind::Text ? TextObjectIsWhitespace(object) : allowNonText;
  }
}

}  // namespace

bool IsWhitespaceOnlyParagraph(pdf::Element element, bool allowHeadings, bool allowSpans) {
  bool result = false;
  TryHostStep("IsWhitespaceOnlyParagraph", [&] {
    if (!QualifiesAsParagraph(element, allowHeadings, allowSpans)) return;
    // From here the answer is true until a kid disproves it. An element without kids is therefore
    // white space, and a host error during the walk leaves true, while one during the type test
    // leaves false.
    result = true;
    KidsAreWhitespace(element, allowHeadings, result);
  });
  return result;
}

bool MatchesHeadingPattern(pdf::Element element) {
  const char* text = AtomText(TypeOf(element));
  // The tests run left to right, so nothing past the terminator is read: "H" fails at text[1],
  // "H10" at text[2], and "H1" passes.
  return text != nullptr && text[0] == 'H' && text[1] >= '1' && text[1] <= '9' && text[2] == '\0';
}

bool IsParagraphOrHeading(pdf::Element element) {
  return TypeOf(element) == GetPAtom() || MatchesHeadingPattern(element);
}

bool IsWhitespaceOnlyContainer(pdf::ContentObject container, bool allowNonText) {
  bool result = false;
  TryHostStep("IsWhitespaceOnlyContainer", [&] {
    if (KindOf(container) != pdf::ContentKind::Container) return;
    result = true;
    const pdf::Content content = CallHost(pdf::PageEditRead::ContainerContent, container);
    if (KindOf(content) != pdf::ContentKind::Content) return;
    ContainerObjectsAreWhitespace(content, allowNonText, result);
  });
  return result;
}

}  // namespace vlmx
