// The structure types the engine writes, and the standard types that the non-standard ones,
// the engine's and those the module adds later, are role-mapped to.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace standins::engine {

/// Type names.
namespace types {
inline constexpr const char* kSect = "Sect";
inline constexpr const char* kParagraph = "P";
inline constexpr const char* kList = "L";
inline constexpr const char* kListItem = "LI";
inline constexpr const char* kLabel = "Lbl";
inline constexpr const char* kListBody = "LBody";
inline constexpr const char* kTable = "Table";
inline constexpr const char* kRow = "TR";
inline constexpr const char* kHeaderCell = "TH";
inline constexpr const char* kDataCell = "TD";
inline constexpr const char* kToc = "TOC";
inline constexpr const char* kTocEntry = "TOCI";
inline constexpr const char* kReference = "Reference";
inline constexpr const char* kLink = "Link";
inline constexpr const char* kSpan = "Span";
inline constexpr const char* kFigure = "Figure";
inline constexpr const char* kInlineShape = "InlineShape";
inline constexpr const char* kTextBox = "TextBox";
inline constexpr const char* kChart = "Chart";
inline constexpr const char* kDiagram = "Diagram";
inline constexpr const char* kFootnote = "Footnote";
inline constexpr const char* kEndnote = "Endnote";
inline constexpr const char* kArtifact = "Artifact";
}  // namespace types

/// Heading types H1 to H9, by outline level 0 to 8.
inline constexpr std::array<const char*, 9> kHeadingTypes = {"H1", "H2", "H3", "H4", "H5",
                                                             "H6", "H7", "H8", "H9"};

/// Every non-standard type of this route with the standard type it plays.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kRoleMap = {{
    {"InlineShape", "Figure"},
    {"TextBox", "Div"},
    {"Chart", "Figure"},
    {"Diagram", "Figure"},
    {"Footnote", "Note"},
    {"Endnote", "Note"},
    {"DIV", "Div"},
    {"Header", "Div"},
    {"Footer", "Div"},
    {"Watermark", "Figure"},
    {"H7", "H6"},
    {"H8", "H6"},
}};

/// The title and subtitle types that the dynamic view's structure pass gives the document's
/// title paragraphs. Only that route maps them: on the plain route the pass names elements after
/// their paragraph styles, and a style called "Subtitle" then maps to the role of its own level.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kDynamicViewRoleMap = {{
    {"Title", "P"},
    {"Subtitle", "P"},
}};

/// The last heading beyond the standard six, mapped like the two before it.
inline constexpr std::pair<std::string_view, std::string_view> kDeepestHeadingRole = {"H9", "H6"};

}  // namespace standins::engine
