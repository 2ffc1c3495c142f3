/*
 * Exposes the document's style sheet as a collection and its members as read-only style objects.
 * Styles::Item turns a name, a position or a negative built-in number into a model style and wraps
 * it in a Style, which keeps a reference to the model's entry. Font and ParagraphFormat do not
 * show just what the style itself sets: they lay the whole basedOn chain over the document
 * defaults and hand out a copy of the result. BaseStyle and LinkStyle lead on to further Style
 * objects.
 */
#include "standins/word/styles/styles.h"

#include <vector>

#include "platform/com/value_conversion.h"
#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/style.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/font/font.h"
#include "standins/word/paragraphs/paragraph_format.h"
#include "standins/word/styles/builtin_style_ids.h"
#include "standins/word/styles/style_values.h"

namespace standins::word {
namespace {

using ::word::WdStyleType;

/// The style's chain from its root to itself.
std::vector<const document::Style*> ChainOf(const document::Style& style) {
  // Walks up basedOn and inserts each link at the front, so the root comes first and the style
  // itself last. The walk ends only at a style without a base, so the chain must not loop.
  std::vector<const document::Style*> chain;
  for (const document::Style* link = &style; link != nullptr; link = link->basedOn)
    chain.insert(chain.begin(), link);
  return chain;
}

document::CharacterProperties CharacterOf(const document::Document& model, const document::Style& style) {
  document::CharacterProperties properties = model.Styles().defaultCharacter;
  // Order decides the outcome, since later overlays go over earlier ones: defaults first, then the
  // root, then each derived style. If the root sets a size and the style sets another, the style's
  // own size is laid on last.
  for (const document::Style* link : ChainOf(style)) properties.OverlayWith(link->character);
  return properties;
}

document::ParagraphProperties ParagraphOf(const document::Document& model, const document::Style& style) {
  document::ParagraphProperties properties = model.Styles().defaultParagraph;
  // Same order as in CharacterOf, from the root down to the style, so the nearest setting is
  // applied last.
  for (const document::Style* link : ChainOf(style)) properties.OverlayWith(link->paragraph);
  return properties;
}

/// A style's font: read only, since styles here are not edited.
class StyleFont : public FontTarget {
 public:
  explicit StyleFont(document::CharacterProperties properties) : properties_(std::move(properties)) {}
  // The resolved properties are presented as one single run, so there are no differing runs to
  // reconcile.
  std::vector<document::CharacterProperties> Runs() override { return {properties_}; }
  void Apply(const std::function<void(document::CharacterProperties&)>&) override {
    Fail(kCommandFailed, "styles cannot be changed here");
  }

 private:
  document::CharacterProperties properties_;
};

}  // namespace

const com::MemberTable& Styles::Members() {
  using M = com::Member<Styles>;
  static const com::MemberTable table(u"Styles", EitherWay({
                                                     M::Get(u"Count", &Styles::Count),
                                                     M::Method(u"Item", com::DISPID_VALUE, &Styles::Item),
                                                 }));
  return table;
}

int32_t Styles::Count() { return static_cast<int32_t>(Model().Styles().All().size()); }

com::Ptr<com::IDispatch> Styles::Item(const com::Variant& index) {
  // Only a string goes by name; StyleNamed fails for an unknown one, so no null check is needed
  // here.
  if (index.vt == com::VT_BSTR) return com::Make<Style>(Shared(), StyleNamed(State(), index));
  const auto& all = Model().Styles().All();
  const int32_t number = com::FromVariant<int32_t>(index);
  // Negative numbers are built-in ids, not positions, and must be taken out before the range
  // check, which would refuse them. Item(-2) gives "Heading 1", Item(1) the first style in the
  // sheet, and Item(0) fails.
  if (number < 0) return BuiltIn(number);
  if (number < 1 || number > static_cast<int32_t>(all.size())) NoSuchMember("no such style");
  return com::Make<Style>(Shared(), *all[static_cast<size_t>(number - 1)]);
}

// Goes from number to name to style. An unlisted number and a name that the sheet cannot supply
// fail with the same error, so callers see one kind of failure.
com::Ptr<com::IDispatch> Styles::BuiltIn(int32_t id) {
  const std::optional<std::u16string_view> name = BuiltInStyleName(id);
  if (!name) NoSuchMember("no built-in style of that number");
  const document::Style* style = Model().Styles().ByName(*name);
  if (style == nullptr) NoSuchMember("no built-in style of that number");
  return com::Make<Style>(Shared(), *style);
}

// The style is kept by reference, not copied, so it has to stay at its place in the model while
// this object is in use.
Style::Style(std::shared_ptr<DocumentState> document, const document::Style& style)
    : DocumentBound(std::move(document)), style_(style) {}

const com::MemberTable& Style::Members() {
  using M = com::Member<Style>;
  static const com::MemberTable table(u"Style",
                                      EitherWay({
                                          M::Get(u"NameLocal", com::DISPID_VALUE, &Style::NameLocal),
                                          M::Get(u"Type", &Style::Type),
                                          M::Get(u"BuiltIn", &Style::BuiltIn),
                                          M::Get(u"InUse", &Style::InUse),
                                          M::Get(u"Font", &Style::Font),
                                          M::Get(u"ParagraphFormat", &Style::ParagraphFormat),
                                          M::Get(u"BaseStyle", &Style::BaseStyle),
                                          M::Get(u"Linked", &Style::Linked),
                                          M::Get(u"LinkStyle", &Style::LinkStyle),
                                      }));
  return table;
}

// The comma operator evaluates State() first and drops its result; the name is read only after
// that call has succeeded.
std::u16string Style::NameLocal() { return (State(), style_.WordName()); }

int32_t Style::Type() {
  State();
  switch (style_.type) {
    case document::StyleType::Character:
      return static_cast<int32_t>(WdStyleType::Character);
    case document::StyleType::Table:
      return static_cast<int32_t>(WdStyleType::Table);
    case document::StyleType::Numbering:
      return static_cast<int32_t>(WdStyleType::List);
    // Listed without a result of its own so that the switch names the type; it leaves the switch
    // and shares the final return, which also serves as the fallback.
    case document::StyleType::Paragraph:
      break;
  }
  return static_cast<int32_t>(WdStyleType::Paragraph);
}

bool Style::BuiltIn() {
  // Both tests are needed: a custom style that bears a built-in name is still not built in.
  return (State(), !style_.custom && document::StyleSheet::IsBuiltInName(style_.WordName()));
}

bool Style::InUse() { return (State(), !style_.synthetic); }

com::Ptr<com::IDispatch> Style::Font() {
  // Model() alone would mean Style::Model, which returns the style and hides the inherited one;
  // the qualified call reaches the document.
  return NewFont(std::make_shared<StyleFont>(CharacterOf(DocumentBound::Model(), style_)), nullptr);
}

com::Ptr<com::IDispatch> Style::ParagraphFormat() {
  auto format = std::make_shared<HeldParagraphFormat>(false);
  // Resolved once, at this call: the format object holds the values and not a link to the style.
  format->properties = ParagraphOf(DocumentBound::Model(), style_);
  return NewParagraphFormat(std::move(format), nullptr);
}

com::Variant Style::BaseStyle() {
  State();
  // A root style answers with an empty string instead of failing, so the result is either a string
  // or a Style object.
  if (style_.basedOn == nullptr) return com::ToVariant(std::u16string());
  return StyleVariant(Shared(), *style_.basedOn);
}

}  // namespace standins::word

namespace standins::word {

// Gives null unless linkId leads to a different style of a different type. An empty id, an id the
// sheet does not know, a style linked to itself and a link between two paragraph styles all count
// as not linked. Linked and LinkStyle both rest on this test, so they cannot disagree.
const document::Style* Style::LinkedStyle() const {
  if (style_.linkId.empty()) return nullptr;
  const document::Style* linked = DocumentBound::Model().Styles().ById(style_.linkId);
  return linked != nullptr && linked != &style_ && linked->type != style_.type ? linked : nullptr;
}

bool Style::Linked() { return LinkedStyle() != nullptr; }

com::Variant Style::LinkStyle() {
  const document::Style* linked = LinkedStyle();
  if (linked == nullptr) Fail(kCommandFailed, "the style is not linked to another");
  return StyleVariant(Shared(), *linked);
}

}  // namespace standins::word
