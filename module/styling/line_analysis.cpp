// The line analysis: one ElementRecord for each element of the page being tagged, read by the
// construct detectors at the end of the page.
#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/string_utilities.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/text_lines.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

std::u16string ParagraphText(const word::Paragraph& paragraph) { return paragraph.Range().Text(); }

/// HasOneOrTwoLines for a line count already made: the element has not changed since.
bool IsOneOrTwoLines(int32_t lines) { return lines == 1 || lines == 2; }

}  // namespace

// Adds one record for the element to pageElementRecords. The push comes last, so an error on the
// way leaves no half-filled record behind. An element that is neither a text element nor a list
// item still gets a record, holding just its number and handle.
void CDynamicViewStyler::AnalyzeParagraphLine(pdf::Element element, const word::Paragraph& paragraph,
                                              bool textElement, bool heading, int32_t number,
                                              bool withinTocPages, bool tocBuilt) {
  Swallow(ErrorKinds::Any, "AnalyzeParagraphLine", [&] {
    HostFrame frame;
    ElementRecord record;
    record.elementNumber = number;
    record.element = element;
    record.listItem = TypeOf(element) == GetLIAtom();
    if (textElement || record.listItem) {
      // Without a Word paragraph there is no text to read, so such a text element or list item
      // gets no record.
      if (!paragraph) return;
      record.lineCount = CountTextLines(element, false);
      record.textElement = textElement;
      std::u16string text;
      bool read = false;
      if (record.lineCount == 1) {
        record.singleLine = true;
        text = ParagraphText(paragraph);
        read = true;
        record.lineText = text;
        if (markSeparatorParagraph) markSeparatorParagraph(element, WideToUtf8(text.c_str()).c_str());
        record.heading = heading;
        record.blank = IsAllWhitespace(text);
      }
      // Until the table of contents is built, short paragraphs on its pages also keep their text
      // as captured. A two-line paragraph reaches this point with its text unread; a one-line
      // paragraph reuses the text read above, which saves a second call to Word.
      if (IsOneOrTwoLines(record.lineCount) && withinTocPages && !tocBuilt) {
        if (!read) text = ParagraphText(paragraph);
        if (markSeparatorParagraph) markSeparatorParagraph(element, WideToUtf8(text.c_str()).c_str());
        record.capturedText = true;
        record.captured = text;
      }
    }
    pageElementRecords.push_back(std::move(record));
  });
}

}  // namespace vlmx
