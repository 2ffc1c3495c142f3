/*
 * Finds the equations that a span of a story touches and exposes them as a collection of
 * automation objects. Equations are inline atoms whose raw XML is an m:oMath or m:oMathPara
 * element, and their places are worked out by adding up item lengths from the start of each
 * paragraph. The collection keeps those places as they were when it was made; a later edit of the
 * text does not move them.
 */
#include "standins/word/math/omaths.h"

#include <pugixml.hpp>

#include <string_view>

#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/range.h"

namespace standins::word {
namespace {

bool IsEquation(const document::Inline& item) {
  // The raw node is read only for an atom that has one; other items are rejected first.
  if (item.kind != document::InlineKind::Atom || !item.raw) return false;
  const std::string_view name = pugi::xml_node(item.raw.Node()).name();
  return name == "m:oMath" || name == "m:oMathPara";
}

/// Word's types of an equation.
constexpr int32_t kDisplayEquation = 0, kInlineEquation = 1;

bool IsDisplayEquation(const document::Inline& item) {
  return IsEquation(item) && std::string_view(pugi::xml_node(item.raw.Node()).name()) == "m:oMathPara";
}

bool Reaches(const EquationPlace& place, int32_t start, int32_t end) {
  // For an equation at [5, 8), a collapsed span at 5 or 7 reaches it and one at 8 does not. A span
  // [7, 9) reaches it by overlap, while [8, 10) only touches its end.
  if (start == end) return place.first <= start && start < place.second;
  return place.first < end && place.second > start;
}

void CollectEquations(const document::Story& story, const document::Paragraph& paragraph, int32_t start,
                      int32_t end, std::vector<EquationPlace>& places) {
  int32_t position = story.StartOf(paragraph);
  for (const document::Inline& item : paragraph.items) {
    const EquationPlace place{position, position + item.Length()};
    if (IsEquation(item) && Reaches(place, start, end)) places.push_back(place);
    position = place.second;
  }
}

}  // namespace

OMaths::OMaths(std::shared_ptr<DocumentState> document, document::Story& story,
               std::vector<EquationPlace> places)
    : DocumentBound(std::move(document)), story_(story), places_(std::move(places)) {}

const com::MemberTable& OMaths::Members() {
  using M = com::Member<OMaths>;
  static const com::MemberTable table(u"OMaths", EitherWay({
                                                     M::Get(u"Count", &OMaths::Count),
                                                     M::Method(u"Item", com::DISPID_VALUE, &OMaths::Item),
                                                 }));
  return table;
}

int32_t OMaths::Count() { return (State(), static_cast<int32_t>(places_.size())); }

com::Ptr<com::IDispatch> OMaths::Item(int32_t index) {
  // Indexes count from 1, so 0 and Count() + 1 are both refused.
  if (index < 1 || index > Count()) NoSuchMember("no such equation");
  return com::Make<OMath>(Shared(), story_, places_[static_cast<size_t>(index - 1)]);
}

OMath::OMath(std::shared_ptr<DocumentState> document, document::Story& story, EquationPlace place)
    : DocumentBound(std::move(document)), story_(story), place_(place) {}

const com::MemberTable& OMath::Members() {
  using M = com::Member<OMath>;
  static const com::MemberTable table(
      u"OMath", EitherWay({M::Get(u"Range", &OMath::Range), M::Get(u"Type", &OMath::Type)}));
  return table;
}

com::Ptr<com::IDispatch> OMath::Range() {
  return (State(), NewRange(Shared(), story_, place_.first, place_.second));
}

com::Ptr<com::IDispatch> NewOMaths(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                   int32_t start, int32_t end) {
  std::vector<EquationPlace> places;
  for (const document::Paragraph* paragraph = story.Locate(start).paragraph;
       paragraph != nullptr && story.StartOf(*paragraph) <= std::max(start, end - 1);
       paragraph = story.Next(*paragraph))
    CollectEquations(story, *paragraph, start, end, places);
  return com::Make<OMaths>(document, story, std::move(places));
}

int32_t OMath::Type() {
  const document::Paragraph& paragraph = *story_.Locate(place_.first).paragraph;
  int32_t position = story_.StartOf(paragraph);
  for (const document::Inline& item : paragraph.items) {
    // The type is read from the document at each call, by looking for an equation that starts
    // exactly at the stored place. If none starts there any more, the answer is inline.
    if (position == place_.first && IsEquation(item))
      return IsDisplayEquation(item) ? kDisplayEquation : kInlineEquation;
    position += item.Length();
  }
  return kInlineEquation;
}

}  // namespace standins::word
