// The pieces a test paragraph is made of: runs, fields, links, notes, marks and objects.
#pragma once

#include <functional>
#include <string>

namespace standins::document::build {

struct BuildState;

/// One piece of a paragraph; it writes its XML (and any notes, relationships or parts it needs).
struct Piece {
  Piece(const char* text);         // NOLINT(google-explicit-constructor): plain text reads naturally
  Piece(const std::string& text);  // NOLINT(google-explicit-constructor)
  explicit Piece(std::function<std::string(BuildState&)> write) : write(std::move(write)) {}
  std::function<std::string(BuildState&)> write;
};

/// XML-escaped text.
std::string Escaped(const std::string& text);

/// A run with the given w:rPr content.
Piece Run(const std::string& text, const std::string& properties);
Piece Bold(const std::string& text);
Piece Italic(const std::string& text);
Piece Underlined(const std::string& text);
Piece Superscript(const std::string& text);
Piece Hidden(const std::string& text);
/// A run in a font ("DOVovadA" makes a marker run).
Piece InFont(const std::string& font, const std::string& text);
/// A run in a character style.
Piece CharacterStyled(const std::string& styleId, const std::string& text);
Piece Tab();
Piece LineBreak();
Piece PageBreak();
/// A footnote or endnote reference, with the note's text.
Piece Footnote(const std::string& text);
Piece Endnote(const std::string& text);
/// A w:hyperlink to an address, or to a bookmark.
Piece Hyperlink(const std::string& address, const std::string& text);
Piece LinkToBookmark(const std::string& bookmark, const std::string& text);
/// A complex field (begin, code, separate, result, end) and a simple one.
Piece Field(const std::string& code, const std::string& result);
Piece SimpleField(const std::string& code, const std::string& result);
/// A bookmark around `text`.
Piece Bookmarked(const std::string& name, const std::string& text);
/// A comment on `text`.
Piece Commented(const std::string& comment, const std::string& text);
/// An inline content control around `text`.
Piece Control(const std::string& tag, const std::string& text);
/// Tracked changes: inserted text is kept, deleted text dropped.
Piece Inserted(const std::string& text);
Piece Deleted(const std::string& text);
/// An inline picture (a 1x1 PNG) with alternative text, and a floating one.
Piece Picture(const std::string& alternativeText);
Piece FloatingPicture(const std::string& alternativeText);
/// A floating DrawingML text box, and a VML shape with an id (a watermark when its id says so).
Piece TextBox(const std::string& text);
Piece VmlShape(const std::string& id, const std::string& textPath);
/// A ruby: base text with a reading above it.
Piece Ruby(const std::string& base, const std::string& reading);
/// An equation of plain text.
Piece Equation(const std::string& text);
/// XML placed in the paragraph as it stands.
Piece RawInline(const std::string& xml);

}  // namespace standins::document::build
