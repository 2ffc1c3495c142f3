// FTDocCreationPrivate: elements and dynamic-view styles while the dynamic view can still be made.
//
// Each element has a style store of CSS-like properties. Finishing writes the styles as one
// attribute object per element with the owner "CSS-3.00", equal styles shared.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf {

/// Units of length-valued style properties.
inline constexpr int32_t kStylePercent = 1;
inline constexpr int32_t kStylePixels = 2;
inline constexpr int32_t kStylePoints = 3;
inline constexpr int32_t kStyleEm = 4;

/// Style query codes (SetStyleQueryText, StyleQueryText).
inline constexpr int32_t kQueryFontSize = 1;
inline constexpr int32_t kQueryFontWeight = 3;
inline constexpr int32_t kQueryTextDecoration = 5;

}  // namespace pdf

namespace pdf::FTDocCreationPrivate {

/// Finishes the creation-time structure of a document (document, 1): writes the styles.
inline constexpr Operation<void(Document, int32_t)> FinishDocument{Table::FTDocCreationPrivate, 1};
/// Finishes the dynamic-view data that the engine handed out.
inline constexpr Operation<void(DynamicView)> FinishDynamicView{Table::FTDocCreationPrivate, 3};
/// Creates an element of a type (document, out element, type atom, mode 1).
inline constexpr Operation<void(Document, Element*, Atom, int32_t)> CreateElement{Table::FTDocCreationPrivate,
                                                                                  4};
/// Sets the type of an existing element (document, element, type atom).
inline constexpr Operation<void(Document, Element, Atom)> SetElementType{Table::FTDocCreationPrivate, 5};
/// A new empty style; none when none can be made.
inline constexpr Operation<ViewStyle(DynamicView)> NewStyle{Table::FTDocCreationPrivate, 6};
/// A copy of a style.
inline constexpr Operation<ViewStyle(ViewStyle)> CopyStyle{Table::FTDocCreationPrivate, 7};
/// Sets a property to a PdfObj value (style, property atom, value).
inline constexpr Operation<void(ViewStyle, Atom, Object)> SetStyleObject{Table::FTDocCreationPrivate, 10};
/// Sets a text-valued property (style, property atom, NUL-terminated text).
inline constexpr Operation<void(ViewStyle, Atom, const char*)> SetStyleText{Table::FTDocCreationPrivate, 11};
/// Sets a length-valued property (style, property atom, number, unit code).
inline constexpr Operation<void(ViewStyle, Atom, float, int32_t)> SetStyleLength{Table::FTDocCreationPrivate,
                                                                                 12};
/// A property's value (a name object, a number, ...); the null object when it is not set.
inline constexpr Operation<Object(ViewStyle, Atom)> StyleProperty{Table::FTDocCreationPrivate, 13};
/// The style of an element (dynamic view, element); none when it has none.
inline constexpr Operation<ViewStyle(DynamicView, Element)> ElementStyle{Table::FTDocCreationPrivate, 14};
/// Drops an element's entry from the dynamic view (dynamic view, element).
inline constexpr Operation<void(DynamicView, Element)> DropElement{Table::FTDocCreationPrivate, 15};
/// Attaches a style to an element (dynamic view, style, element).
inline constexpr Operation<void(DynamicView, ViewStyle, Element)> AttachStyle{Table::FTDocCreationPrivate,
                                                                              16};
/// Sets the text a style answers for a query code (style, code, NUL-terminated text).
inline constexpr Operation<void(ViewStyle, int32_t, const char*)> SetStyleQueryText{
    Table::FTDocCreationPrivate, 19};
/// The text a style answers for a query code, owned by the style; null when none.
inline constexpr Operation<const char*(ViewStyle, int32_t)> StyleQueryText{Table::FTDocCreationPrivate, 20};
/// Sets a table cell's span (style, 0 rows or 1 columns, count).
inline constexpr Operation<void(ViewStyle, int32_t, int32_t)> SetCellSpan{Table::FTDocCreationPrivate, 21};
/// Registers an element kid with the dynamic view (dynamic view, kid, number, kind).
inline constexpr Operation<void(DynamicView, Element, int32_t, int32_t)> RegisterKid{
    Table::FTDocCreationPrivate, 24};
/// Makes an SVG alternate of an element under a file name; the null object when it cannot.
inline constexpr Operation<Object(Element, HostText)> NewSvgAlternate{Table::FTDocCreationPrivate, 26};
/// Sets a flag of an element for the dynamic view (element, flag atom such as "Rasterize", value).
inline constexpr Operation<void(Element, Atom, int32_t)> SetElementFlag{Table::FTDocCreationPrivate, 27};

// Our slots (no calling code fixes their numbers).

/// Registers a note reference (dynamic view, "Link" element, reference number, 1 footnote or 2
/// endnote).
inline constexpr Operation<void(DynamicView, Element, int32_t, int32_t)> RegisterNoteReference{
    Table::FTDocCreationPrivate, 900};

}  // namespace pdf::FTDocCreationPrivate
