#include "module/marking/marker_runs.h"

#include <optional>

#include "module/include/errors/swallow.h"
#include "module/marking/marking_settings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The first-line indent of a paragraph whose indent is given in characters, which typing at its
/// start can upset.
struct CharacterUnitIndent {
  double characters = 0.0;
  double points = 0.0;
};

std::optional<CharacterUnitIndent> IndentAtParagraphStart(const word::Selection& selection) {
  if (selection.Start() != selection.Paragraphs().First().Range().Start()) return std::nullopt;
  const word::ParagraphFormat format = selection.ParagraphFormat();
  const double characters = format.CharacterUnitFirstLineIndent();
  if (characters == 0.0) return std::nullopt;
  return CharacterUnitIndent{characters, format.FirstLineIndent()};
}

/// Gives the paragraph back the indent in characters that it had before the marker was typed.
void RestoreIndent(const word::Selection& selection, const CharacterUnitIndent& indent) {
  selection.Paragraphs().First().Format().SetCharacterUnitFirstLineIndent(indent.characters);
}

bool StandsBeforeText(const word::Selection& selection) {
  const std::u16string next = selection.Characters().First().Text();
  return !next.empty() && next.front() != kParagraphMark;
}

/// Word 2013 and later may drop the pending font: select the typed text and format it again.
void ReformatTypedText(const word::Selection& selection, std::u16string_view text, int32_t colour) {
  if (selection.Font().Name() == kMarkerFontWordName) return;
  const auto length = static_cast<int32_t>(text.size());
  selection.MoveLeft(word::WdUnits::Character, length);
  selection.SetEnd(selection.Start() + length);
  SetMarkerFont(selection, colour);
}

}  // namespace

void SetMarkerFont(const word::Selection& selection, int32_t colour) {
  const word::Font font = selection.Font();
  font.SetName(kMarkerFontWordName);
  font.SetNameBi(kMarkerFontWordName);
  font.SetSize(1.0);
  font.SetSizeBi(1.0);
  font.SetBold(word::kFalse);
  font.SetItalic(word::kFalse);
  font.SetUnderline(word::WdUnderline::None);
  font.SetSuperscript(word::kFalse);
  font.SetSubscript(word::kFalse);
  font.SetStrikeThrough(word::kFalse);
  font.SetDoubleStrikeThrough(word::kFalse);
  font.SetOutline(word::kFalse);
  font.SetEmboss(word::kFalse);
  font.SetEngrave(word::kFalse);
  font.SetSpacing(0.0);
  font.SetShadow(word::kFalse);
  font.SetColor(colour);
}

void InsertMarkerText(DocPrepContext& /*context*/, const word::Selection& selection, std::u16string_view text,
                      int32_t colour) {
  Swallow(ErrorKinds::Com, "InsertMarkerText", [&] {
    if (!StandsBeforeText(selection)) return;
    const std::optional<CharacterUnitIndent> indent = IndentAtParagraphStart(selection);
    SetMarkerFont(selection, colour);
    selection.TypeText(text);
    if (marking::WordVersion(marking::Request()) >= marking::kWord2013)
      ReformatTypedText(selection, text, colour);
    if (indent) RestoreIndent(selection, *indent);
    marking::Request().settings.markerTextTyped = 1;
  });
}

}  // namespace vlmx
