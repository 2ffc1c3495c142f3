/*
 * Gives each paragraph one kind by testing its style name, then its resolved outline level, then
 * its numbering. The first match wins, so a numbered heading is a heading and not a list item.
 */
#include "standins/engine/structure/paragraph_role.h"

#include <algorithm>

#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/style.h"

namespace standins::engine {
namespace {

/// The outline level of body text.
constexpr int32_t kBodyTextLevel = 9;

bool IsTocStyle(const document::Style* style) {
  if (style == nullptr) return false;
  const std::u16string& name = style->name;
  // "toc 1" is the shortest match, and this keeps the indexing below in bounds. "TOC 3" passes,
  // "toc 0" does not.
  if (name.size() < 5) return false;
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  return lower(name[0]) == u't' && lower(name[1]) == u'o' && lower(name[2]) == u'c' && name[3] == u' ' &&
         name[4] >= u'1' && name[4] <= u'9';
}

}  // namespace

ParagraphRole RoleOf(const document::Document& document, const document::Paragraph& paragraph) {
  const document::ParagraphProperties properties = document::ResolvedParagraphProperties(document, paragraph);
  // Tested first, so an entry whose style also carries an outline level or numbering stays an
  // entry.
  if (IsTocStyle(document::ParagraphStyleOf(document, paragraph))) return {ParagraphRole::Kind::TocEntry, 0};
  if (properties.outlineLevel && *properties.outlineLevel >= 0 && *properties.outlineLevel < kBodyTextLevel) {
    return {ParagraphRole::Kind::Heading, *properties.outlineLevel};
  }
  // A numId of 0 counts as no numbering.
  if (properties.numbering && properties.numbering->numId.value_or(0) != 0)
    return {ParagraphRole::Kind::ListItem, std::max(0, properties.numbering->level.value_or(0))};
  return {};
}

}  // namespace standins::engine
