// The fragments a test paragraph is made of: runs, fields, links, notes, marks and objects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace standins::document::build {

struct BuildState;

/// One fragment of a paragraph; it writes its XML (and any notes, relationships or parts it needs).
struct Fragment {
  Fragment(const char* text);         // NOLINT(google-explicit-constructor): plain text reads naturally
  Fragment(const std::string& text);  // NOLINT(google-explicit-constructor)
  explicit Fragment(std::function<std::string(BuildState&)> write) : write(std::move(write)) {}
  std::function<std::string(BuildState&)> write;
};

/// XML-escaped text.
std::string Escaped(const std::string& text);

/// A run with the given w:rPr content.
Fragment Run(const std::string& text, const std::string& properties);
Fragment Bold(const std::string& text);
Fragment Italic(const std::string& text);
Fragment Underlined(const std::string& text);
Fragment Superscript(const std::string& text);
Fragment Hidden(const std::string& text);
/// A run in a font ("DOVovadA" makes a marker run).
Fragment InFont(const std::string& font, const std::string& text);
/// A run in a character style.
Fragment CharacterStyled(const std::string& styleId, const std::string& text);
Fragment Tab();
Fragment LineBreak();
Fragment PageBreak();
/// A footnote or endnote reference, with the note's text.
Fragment Footnote(const std::string& text);
Fragment Endnote(const std::string& text);
/// An endnote reference whose note has these paragraphs (at least one).
Fragment EndnoteParagraphs(const std::vector<std::string>& paragraphs);
/// A w:hyperlink to an address, or to a bookmark.
Fragment Hyperlink(const std::string& address, const std::string& text);
Fragment LinkToBookmark(const std::string& bookmark, const std::string& text);
/// A complex field (begin, code, separate, result, end) and a simple one.
Fragment Field(const std::string& code, const std::string& result);
Fragment SimpleField(const std::string& code, const std::string& result);
/// A bookmark around `text`.
Fragment Bookmarked(const std::string& name, const std::string& text);
/// A comment on `text`.
Fragment Commented(const std::string& comment, const std::string& text);
/// An inline content control around `text`.
Fragment Control(const std::string& tag, const std::string& text);
/// Tracked changes: inserted text is kept, deleted text dropped.
Fragment Inserted(const std::string& text);
Fragment Deleted(const std::string& text);
/// The bytes of a picture part, the extension of its name ("gif", "emf", ...) and its size.
struct PictureFile {
  std::string bytes;
  std::string extension;
  int64_t widthEmu = 0;
  int64_t heightEmu = 0;
};
/// An inline picture of the file given.
Fragment PictureOf(const PictureFile& file, const std::string& alternativeText);
/// An inline chart whose chart part holds `chartSpaceXml` (a c:chartSpace), with alternative text.
Fragment InlineChart(const std::string& chartSpaceXml, const std::string& alternativeText, int64_t widthEmu,
                     int64_t heightEmu);
/// The same chart floating in its paragraph, with the text above and below it.
Fragment FloatingChart(const std::string& chartSpaceXml, const std::string& alternativeText, int64_t widthEmu,
                       int64_t heightEmu);
/// Where a chart carries a picture of itself, for readers that cannot draw it: related from its
/// chart part, or in the mc:Fallback of an mc:AlternateContent whose choice is the chart.
enum class ChartPicture { InChartPart, InFallback };
/// An inline chart as above that carries `picture`, drawn to the chart's size.
Fragment InlineChartWithPicture(const std::string& chartSpaceXml, const PictureFile& picture,
                                ChartPicture where, const std::string& alternativeText, int64_t widthEmu,
                                int64_t heightEmu);
/// A 1x1 PNG, enough for a picture part with a real image in it.
std::string TinyPng();
/// An inline picture (a 1x1 PNG) with alternative text, and a floating one.
Fragment Picture(const std::string& alternativeText);
Fragment FloatingPicture(const std::string& alternativeText);
/// A picture that a click on it follows to `address` (`a:hlinkClick` on its properties), with
/// the link's screen tip when one is given.
Fragment LinkedClickPicture(const std::string& alternativeText, const std::string& address,
                            bool floating = false, const std::string& screenTip = "");
/// A floating DrawingML text box, and a VML shape with an id (a watermark when its id says so).
Fragment TextBox(const std::string& text);
/// A floating DrawingML text box of several paragraphs; an empty string is an empty paragraph.
Fragment TextBoxOfParagraphs(const std::vector<std::string>& paragraphs);
Fragment VmlShape(const std::string& id, const std::string& textPath);
/// Two linked DrawingML text boxes: the first, room for `linesPerBox` one-line paragraphs, holds
/// `paragraphs`; what does not fit flows on into the second, four times as high, below it. Both lie
/// below the first lines of the page.
Fragment LinkedTextBoxes(const std::vector<std::string>& paragraphs, int32_t linesPerBox);
/// A ruby: base text with a reading above it.
Fragment Ruby(const std::string& base, const std::string& reading);
/// An equation of plain text.
Fragment Equation(const std::string& text);
/// XML placed in the paragraph as it stands.
Fragment RawInline(const std::string& xml);

}  // namespace standins::document::build
