/*
 * Exposes the page colour through three small dispatch objects: the shape makes the fill, and the
 * fill makes the colour. The shape and the fill hold the shared document, and the fill reads the
 * w:background element from the main part's XML afresh when it needs it, while the colour object
 * keeps the plain number it was built with. A missing tree, element or attribute is no error and
 * ends in white and not visible.
 */
#include "standins/word/document/page_background.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string_view>

#include "standins/document/model/document.h"
#include "standins/document/package/part_store.h"
#include "standins/word/core/word_table.h"

namespace standins::word {
namespace {

/// msoFillSolid.
constexpr int32_t kFillSolid = 1;
/// Word's true.
constexpr int32_t kTrue = -1;
/// Word's white, with red in the low byte.
constexpr int32_t kWhite = 0xFFFFFF;
/// The length of an "RRGGBB" colour.
constexpr size_t kHexColorLength = 6;

/// The Word colour value of a "RRGGBB" text; white for "auto" or anything else.
int32_t WordColorOf(std::string_view hex) {
  // This also catches "auto" and the empty text of a missing attribute, both of which mean white
  // here.
  if (hex.size() != kHexColorLength) return kWhite;
  char* end = nullptr;
  const std::string text(hex);
  const long value = std::strtol(text.c_str(), &end, 16);
  // A parse that stops early met a character that is not hexadecimal: "12G456" ends at the G and
  // gives white.
  if (end != text.c_str() + text.size()) return kWhite;
  const int32_t red = static_cast<int32_t>((value >> 16) & 0xFF);
  const int32_t green = static_cast<int32_t>((value >> 8) & 0xFF);
  const int32_t blue = static_cast<int32_t>(value & 0xFF);
  // The outer bytes change places, as the text has red first and Word's value has red lowest:
  // "FF8000" gives 0x0080FF, that is 33023.
  return red | green << 8 | blue << 16;
}

pugi::xml_node BackgroundNode(document::Document& model) {
  document::PartStore& parts = model.Parts();
  pugi::xml_document* tree = parts.Xml(parts.MainPart());
  // An empty node stands for no background; pugixml lets callers read attributes from it and get
  // empty text.
  return tree == nullptr ? pugi::xml_node() : tree->document_element().child("w:background");
}

int32_t BackgroundColorOf(document::Document& model) {
  const pugi::xml_node background = BackgroundNode(model);
  return background ? WordColorOf(background.attribute("w:color").value()) : kWhite;
}

/// A page colour shows when the document names one other than "auto".
bool HasPageColor(document::Document& model) {
  const pugi::xml_node background = BackgroundNode(model);
  const std::string_view color = background.attribute("w:color").value();
  return background && !color.empty() && color != "auto";
}

}  // namespace

PageBackground::PageBackground(std::shared_ptr<DocumentState> document)
    : DocumentBound(std::move(document)) {}

const com::MemberTable& PageBackground::Members() {
  using M = com::Member<PageBackground>;
  static const com::MemberTable table(u"Shape", EitherWay({M::Get(u"Fill", &PageBackground::Fill)}));
  return table;
}

// The comma operator runs State() first and drops its result; the members of the fill do the same.
com::Ptr<com::IDispatch> PageBackground::Fill() { return (State(), com::Make<PageBackgroundFill>(Shared())); }

PageBackgroundFill::PageBackgroundFill(std::shared_ptr<DocumentState> document)
    : DocumentBound(std::move(document)) {}

const com::MemberTable& PageBackgroundFill::Members() {
  using M = com::Member<PageBackgroundFill>;
  static const com::MemberTable table(u"FillFormat",
                                      EitherWay({
                                          M::Get(u"Type", &PageBackgroundFill::Type),
                                          M::Get(u"Visible", &PageBackgroundFill::Visible),
                                          M::Get(u"ForeColor", &PageBackgroundFill::ForeColor),
                                          M::Get(u"TextureName", &PageBackgroundFill::TextureName),
                                          M::Get(u"GradientStyle", &PageBackgroundFill::GradientStyle),
                                      }));
  return table;
}

int32_t PageBackgroundFill::Type() { return (State(), kFillSolid); }

int32_t PageBackgroundFill::Visible() { return (State(), HasPageColor(Model()) ? kTrue : 0); }

// The colour is read now and handed over as a number, so an object already given out does not
// follow a later change.
com::Ptr<com::IDispatch> PageBackgroundFill::ForeColor() {
  return (State(), com::Make<PageBackgroundColor>(BackgroundColorOf(Model())));
}

std::u16string PageBackgroundFill::TextureName() { return (State(), std::u16string()); }

int32_t PageBackgroundFill::GradientStyle() { return (State(), 0); }

const com::MemberTable& PageBackgroundColor::Members() {
  using M = com::Member<PageBackgroundColor>;
  static const com::MemberTable table(u"ColorFormat", EitherWay({M::Get(u"RGB", &PageBackgroundColor::RGB)}));
  return table;
}

}  // namespace standins::word
