/*
 * Turns the inline items of one paragraph into layout items, keeping a running position so that
 * each output item covers the units it stands for in the model. Fields are tracked on a stack:
 * their code is stored as hidden text until the end mark, when an equation's code is split into
 * shown and hidden pieces and a check box gets its room. Floating shapes go to a separate list.
 * Note numbers and ids live in the reading state shared between paragraphs, so the order in which
 * paragraphs are read decides the numbering.
 */
#include "standins/layout/adapter/item_reader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/win/text.h"
#include "standins/document/model/block.h"
#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story_objects.h"
#include "standins/layout/adapter/equation_fields.h"
#include "standins/layout/adapter/shape_reader.h"
#include "standins/layout/adapter/story_reader.h"
#include "standins/layout/fields/page_numbers.h"
#include "standins/layout/fonts/symbol_characters.h"

namespace standins::layout {
namespace {

constexpr char16_t kNonBreakingHyphen = u'\u2011';
/// The keyword of a check-box form field's code.
constexpr char16_t kCheckBoxKeyword[] = u"FORMCHECKBOX";

// The first word of a field's code names its type.
PageField PageFieldOfCode(const std::u16string& code) {
  size_t start = code.find_first_not_of(u" ");
  if (start == std::u16string::npos) return PageField::None;
  size_t end = code.find_first_of(u" \\", start);
  // The word ends at a space or a backslash, so "page \* roman" yields "page", which is then
  // raised to capitals for the comparisons.
  std::u16string word = code.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
  for (char16_t& unit : word) unit = static_cast<char16_t>(unit >= u'a' && unit <= u'z' ? unit - 32 : unit);
  if (word == u"PAGE") return PageField::PageNumber;
  if (word == u"NUMPAGES") return PageField::PageCount;
  if (word == u"SECTIONPAGES") return PageField::SectionPageCount;
  return PageField::None;
}

/// The note an item numbers: a reference names its note; a note's own mark (w:footnoteRef)
/// names none and belongs to the note whose text holds it.
const document::Note* NoteOf(const document::Inline& item, const document::Paragraph& paragraph) {
  if (const auto* note = dynamic_cast<const document::Note*>(item.object)) return note;
  if (item.kind != document::InlineKind::NoteMark) return nullptr;
  // Climbs outwards from the paragraph's container, since the mark may sit in a container nested
  // inside the note's text.
  for (const document::BlockContainer* container = paragraph.Container(); container != nullptr;
       container = container->Parent()) {
    if (container->Owner() == document::ContainerOwner::Note)
      return static_cast<const document::Note*>(container->Owning());
  }
  return nullptr;
}

// Reads a single paragraph and is then thrown away. It holds references to the state, the
// paragraph and the output, which must outlive it.
class ItemReader {
 public:
  ItemReader(ReadingState& state, const document::Paragraph& paragraph, Position start, ParagraphBlock& out)
      : state_(state), paragraph_(paragraph), at_(start), out_(out) {}

  void Run() {
    for (const document::Inline& item : paragraph_.items) Read(item);
  }

 private:
  struct OpenField {
    std::u16string code;
    bool inResult = false;
    PageField page = PageField::None;
    size_t firstItem = 0;  ///< The first item of the field's code in the output.
  };

  void Read(const document::Inline& item) {
    switch (item.kind) {
      case document::InlineKind::Text:
      case document::InlineKind::Atom:
        return ReadText(item);
      case document::InlineKind::FieldBegin:
        Hide(1);
        // The index is taken after the begin mark is hidden, so it points at the first item of the
        // code itself.
        fields_.push_back(OpenField{{}, false, PageField::None, out_.items.size()});
        return;
      case document::InlineKind::FieldSeparate:
        if (!fields_.empty()) {
          fields_.back().inResult = true;
          // The code is complete at the separator, so the page field is settled here, before any
          // text of the result is read.
          fields_.back().page = PageFieldOfCode(fields_.back().code);
        }
        return Hide(1);
      case document::InlineKind::FieldEnd:
        return EndField(item);
      case document::InlineKind::NoteReference:
      case document::InlineKind::NoteMark:
        return ReadNote(item);
      case document::InlineKind::Shape:
        return ReadShape(item);
      default:
        // Other kinds add no item, but their length still counts; without it all later positions
        // would shift.
        at_ += item.Length();
        return;
    }
  }

  void EndField(const document::Inline& item) {
    // An end mark with no open field in this paragraph just takes its one position.
    if (fields_.empty()) return Hide(1);
    const OpenField field = std::move(fields_.back());
    fields_.pop_back();
    // A field that has a result shows that instead of its code. The equation is split before the
    // end mark is added, so the items from firstItem onwards are exactly those of the field.
    if (!field.inResult && IsEquationCode(field.code)) ShowEquation(field.firstItem);
    if (!field.inResult && document::FieldKeyword(field.code) == kCheckBoxKeyword)
      return KeepCheckBoxRoom(item);
    Hide(1);
  }

  // A check box shows no text; its end mark keeps the room that the box's widget covers.
  void KeepCheckBoxRoom(const document::Inline& item) {
    InlineItem room{InlineKind::Object, at_, 1, u"", state_.styles.Of(paragraph_, item.properties.get())};
    room.object.placeholder = true;
    out_.items.push_back(std::move(room));
    ++at_;
  }

  /// The font whose codes the item's text holds: a symbol's own font, else the run's.
  static SymbolFont SymbolFontOf(const document::Inline& item, std::u16string_view runFamily) {
    // Plain text is decoded by the run's font. An atom may be a w:sym element, whose w:font
    // attribute takes precedence when it is not empty.
    if (item.kind != document::InlineKind::Atom) return SymbolFont(runFamily);
    const pugi::xml_node raw(item.raw.Node());
    if (std::string_view(raw.name()) != "w:sym") return SymbolFont(runFamily);
    const std::string_view font = raw.attribute("w:font").value();
    return font.empty() ? SymbolFont(runFamily) : SymbolFont(win::Utf8ToUtf16(font));
  }

  // Only the innermost open field is asked, so the result of a field nested in another's code does
  // not count as code here.
  bool InFieldCode() const { return !fields_.empty() && !fields_.back().inResult; }
  PageField CurrentPageField() const { return fields_.empty() ? PageField::None : fields_.back().page; }

  void ReadText(const document::Inline& item) {
    // Markers stay shown wherever they are typed, a field's code included.
    if ((item.fieldCode || InFieldCode()) && !item.IsMarker()) return AddCode(item);
    const RunStyles::Resolved& resolved = state_.styles.Resolve(paragraph_, item.properties.get());
    // Hidden text becomes a hidden item of the same length, which keeps the positions after it
    // right.
    if (resolved.hidden) return Hide(item.Length());
    const TextStyle& style = resolved.style;
    const SymbolFont symbolFont = SymbolFontOf(item, style.family);
    const std::u16string_view units = item.text;
    // Splits the text at tabs, breaks and soft hyphens, each an item of its own. "ab", a tab and
    // "c" starting at 10 give text at 10 with length 2, a tab at 12 and text at 13.
    for (size_t at = 0; at < units.size();) {
      const InlineKind special = SpecialKind(units[at]);
      if (special != InlineKind::Text) {
        out_.items.push_back(InlineItem{special, at_, 1, u"", style});
        ++at_;
        ++at;
        continue;
      }
      size_t end = at + 1;
      while (end < units.size() && SpecialKind(units[end]) == InlineKind::Text) ++end;
      AddTextRun(units.substr(at, end - at), style, symbolFont);
      at = end;
    }
  }

  // Text between tabs and breaks, in a string of its own size: an item keeps its text as long
  // as the layout input lives.
  void AddTextRun(std::u16string_view units, const TextStyle& style, const SymbolFont& symbolFont) {
    std::u16string text(units.size(), u'\0');
    // Each unit maps to exactly one unit, so the item's length still matches its span in the
    // model.
    std::transform(units.begin(), units.end(), text.begin(), [&symbolFont](char16_t unit) {
      return unit == document::kNonBreakingHyphenChar ? kNonBreakingHyphen : symbolFont.Unicode(unit);
    });
    // The length is taken before the text is moved into the item on the next step.
    const auto length = static_cast<int32_t>(text.size());
    InlineItem run{InlineKind::Text, at_, length, std::move(text), style};
    run.field = CurrentPageField();
    out_.items.push_back(std::move(run));
    at_ += length;
  }

  static InlineKind SpecialKind(char16_t unit) {
    switch (unit) {
      case u'\t':
        return InlineKind::Tab;
      case document::kLineBreakChar:
        return InlineKind::LineBreak;
      case document::kPageBreakChar:
        return InlineKind::PageBreak;
      case document::kColumnBreakChar:
        return InlineKind::ColumnBreak;
      case document::kSoftHyphenChar:
        // A soft hyphen takes up its position but shows nothing.
        return InlineKind::Hidden;
      default:
        return InlineKind::Text;
    }
  }

  // Code is kept, hidden, with its text, until the field's end tells whether it is drawn.
  void AddCode(const document::Inline& item) {
    // An item marked as field code can arrive with no field open in this paragraph; it is still
    // kept hidden, but no field collects it.
    if (!fields_.empty()) fields_.back().code += item.text;
    out_.items.push_back(InlineItem{InlineKind::Hidden, at_, item.Length(), item.text,
                                    state_.styles.Of(paragraph_, item.properties.get())});
    at_ += item.Length();
  }

  // An EQ field shows the texts of its code; a raised one is set raised, and a ruby's reading
  // stands over its base at its own size.
  void ShowEquation(size_t firstItem) {
    // The code is gathered again from the output items rather than from the field's string, so
    // that the roles line up unit for unit with the items to be split. Hidden items without text
    // add nothing to it.
    std::u16string code;
    for (size_t i = firstItem; i < out_.items.size(); ++i) {
      if (out_.items[i].kind == InlineKind::Hidden) code += out_.items[i].text;
    }
    const CodeParts parts{RolesOfEquationCode(code), RubyOfEquationCode(code), rubies_};
    if (parts.ruby) ++rubies_;
    std::vector<InlineItem> shown(out_.items.begin(),
                                  out_.items.begin() + static_cast<std::ptrdiff_t>(firstItem));
    size_t unit = 0;
    for (size_t i = firstItem; i < out_.items.size(); ++i) {
      const InlineItem& item = out_.items[i];
      // Must pass over the same items that added nothing to the code above, or `unit` would no
      // longer index the right roles.
      if (item.kind != InlineKind::Hidden || item.text.empty()) {
        shown.push_back(item);
        continue;
      }
      SplitCode(item, parts, unit, shown);
      unit += item.text.size();
    }
    out_.items = std::move(shown);
  }

  /// What an EQ field's code shows and how.
  struct CodeParts {
    // One role for each unit of the gathered code; SplitCode indexes it without a bounds check.
    std::vector<CodeUnitRole> roles;
    std::optional<EquationRuby> ruby;
    int32_t rubyGroup = -1;
  };

  static void SplitCode(const InlineItem& item, const CodeParts& parts, size_t first,
                        std::vector<InlineItem>& out) {
    for (size_t at = 0; at < item.text.size();) {
      const CodeUnitRole role = parts.roles[first + at];
      size_t end = at;
      while (end < item.text.size() && parts.roles[first + end] == role) ++end;
      const Position start = item.start + static_cast<Position>(at);
      const int32_t length = static_cast<int32_t>(end - at);
      if (role == CodeUnitRole::Hidden) {
        // Dropping the text keeps this piece out of the code that an enclosing equation would
        // gather later.
        out.push_back(InlineItem{InlineKind::Hidden, start, length, u"", item.style});
      } else {
        InlineItem shown{InlineKind::Text, start, length, item.text.substr(at, end - at), item.style};
        if (parts.ruby) {
          SetAsRubyPart(shown, role, *parts.ruby, parts.rubyGroup);
        } else if (role == CodeUnitRole::Raised) {
          // Without a ruby there is no stated size or font to use, so raised text becomes a
          // superscript.
          shown.style.verticalAlign = VerticalAlign::Superscript;
        }
        out.push_back(std::move(shown));
      }
      at = end;
    }
  }

  static void SetAsRubyPart(InlineItem& item, CodeUnitRole role, const EquationRuby& ruby, int32_t group) {
    const bool reading = role == CodeUnitRole::Raised;
    item.ruby = RubyMember{group, reading ? RubyPart::Reading : RubyPart::Base, ruby.align};
    if (!reading) return;
    // Added to any raise the run already has; the base keeps its own style unchanged.
    item.style.raise += ruby.raise;
    if (ruby.size) item.style.size = *ruby.size;
    if (ruby.font.empty()) return;
    item.style.family = ruby.font;
    item.style.familyKind.reset();  // the base's declaration is not the reading font's
  }

  void Hide(int32_t length) {
    if (length <= 0) return;
    // Joins on to the previous hidden item when it ends right here and has no text. An item
    // holding code must not grow, because its length has to match its text.
    if (!out_.items.empty() && out_.items.back().kind == InlineKind::Hidden &&
        out_.items.back().text.empty() && out_.items.back().End() == at_) {
      out_.items.back().length += length;
    } else {
      out_.items.push_back(InlineItem{InlineKind::Hidden, at_, length, u"", TextStyle{}});
    }
    at_ += length;
  }

  // A note's reference and its own mark both show the note's number, raised. The mark names no
  // note: it belongs to the note whose text holds it.
  void ReadNote(const document::Inline& item) {
    const document::Note* note = NoteOf(item, paragraph_);
    TextStyle style = state_.styles.Of(paragraph_, item.properties.get());
    // A vertical alignment that the run states itself is kept.
    if (style.verticalAlign == VerticalAlign::Baseline) style.verticalAlign = VerticalAlign::Superscript;
    int32_t number = 0;
    int32_t id = -1;
    if (note != nullptr) {
      // A note is numbered when first met and found again afterwards, so its reference and its own
      // mark agree. Footnotes and endnotes count separately.
      auto known = state_.noteNumbers.find(note);
      if (known == state_.noteNumbers.end()) {
        int32_t& next = note->kind == document::NoteKind::Footnote ? state_.nextFootnote : state_.nextEndnote;
        known = state_.noteNumbers.emplace(note, next++).first;
      }
      number = known->second;
      auto identity = state_.noteIds.find(note);
      if (identity == state_.noteIds.end()) {
        // The size is read before the insertion, so ids run from 0. Both kinds of note share this
        // one sequence.
        identity = state_.noteIds.emplace(note, static_cast<int32_t>(state_.noteIds.size())).first;
      }
      id = identity->second;
    }
    const NumberFormat format = note != nullptr && note->kind == document::NoteKind::Endnote
                                    ? NumberFormat::LowerRoman
                                    : NumberFormat::Decimal;
    // The item covers one position in the model however long its number is, so "viii" still has
    // length 1.
    InlineItem mark{InlineKind::Text, at_, 1, FormatPageNumber(number, format), style};
    // Only a footnote's reference carries the id; endnote references and the marks inside notes
    // keep the item's default.
    if (item.kind == document::InlineKind::NoteReference && note != nullptr &&
        note->kind == document::NoteKind::Footnote) {
      mark.noteId = id;
    }
    out_.items.push_back(std::move(mark));
    at_ += 1;
  }

  void ReadShape(const document::Inline& item) {
    const auto* shape = dynamic_cast<const document::Shape*>(item.object);
    if (shape == nullptr || shape->hidden) return Hide(item.Length());
    if (!shape->isInline) {
      // A floating shape is anchored at the current position and adds no item to the line.
      out_.floats.push_back(FloatOf(state_, *shape, at_));
      return;
    }
    InlineItem object{InlineKind::Object, at_, item.Length(), u"",
                      state_.styles.Of(paragraph_, item.properties.get())};
    object.object = InlineObjectOf(*shape);
    out_.items.push_back(std::move(object));
    at_ += item.Length();
  }

  ReadingState& state_;
  const document::Paragraph& paragraph_;
  Position at_;
  ParagraphBlock& out_;
  // Starts empty for each paragraph, so a field opened in an earlier one is unknown here; this is
  // why separators and end marks test for an empty stack.
  std::vector<OpenField> fields_;
  int32_t rubies_ = 0;  ///< Rubies met so far, which number the next.
};

}  // namespace

void ReadItems(ReadingState& state, const document::Paragraph& paragraph, Position start,
               ParagraphBlock& out) {
  ItemReader(state, paragraph, start, out).Run();
}

}  // namespace standins::layout
