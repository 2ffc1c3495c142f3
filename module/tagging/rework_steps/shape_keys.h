// The parts of the shape identifiers that the scan writes into alternative texts (see
// module/capture/shape_identifiers.h) as the structure steps cut and search them.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// What follows a shape key: "#y" + number, or "#yIS" + number for an inline shape.
inline constexpr std::u16string_view kShapeNumberMarker = u"#y";
/// The "#yIS" form of an inline shape's number.
inline constexpr std::u16string_view kInlineShapeNumberMarker = u"#yIS";
/// A text box to which the scan added a border; its frame figure is not content.
inline constexpr std::u16string_view kBorderAddedMarker = u"bA";
/// The text-box part of a key.
inline constexpr std::u16string_view kTextBoxMarker = u"TB";
/// An inline shape inside a text box.
inline constexpr std::u16string_view kInTextBoxMarker = u"inTB";
/// Header and footer shapes carry these words.
inline constexpr std::u16string_view kHeaderMarker = u"Header";
inline constexpr std::u16string_view kFooterMarker = u"Footer";

/// Whether `text` holds `marker`.
bool ContainsMarker(std::u16string_view text, std::u16string_view marker);

/// The shape key of an identifier: the identifier before its first "#y".
std::u16string ShapeKeyOf(std::u16string identifier);

}  // namespace vlmx
