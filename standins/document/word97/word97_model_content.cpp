/*
 * Flattens a document's main text, footnotes and endnotes into story texts and one list of
 * formatted runs. ContentOf feeds the stories to a ContentWriter, which walks the paragraphs and
 * their items; Modifiers encodes the formatting of each piece as bytes, and AddRun appends text
 * and run together. The run lengths must therefore add up to the length of all the story texts.
 */
#include "standins/document/word97/word97_model_content.h"

#include "standins/document/model/character_properties.h"
#include "standins/document/model/document.h"
#include "standins/document/model/inline.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
#include "standins/document/word97/word97_bytes.h"
#include "standins/document/word97/word97_format.h"

namespace standins::document::word97 {
namespace {

using namespace format;

constexpr uint8_t kOn = 1;
constexpr uint8_t kOff = 0;

void AppendToggle(Bytes& grpprl, uint16_t sprm, const std::optional<bool>& value) {
  // Three states are kept apart: an unset value adds no bytes, while false writes the modifier
  // with an explicit 0.
  if (!value) return;
  Append16(grpprl, sprm);
  grpprl.push_back(*value ? kOn : kOff);
}

/// sprmCCv takes red, green, blue and a zero byte.
void AppendColour(Bytes& grpprl, const std::optional<Color>& colour) {
  // An automatic colour is not written, so such a run carries the same bytes as one with no colour
  // stated.
  if (!colour || colour->automatic) return;
  Append16(grpprl, kSprmCCv);
  // The red byte is the highest of the three in rgb: 0xFF8000 is written as FF 80 00 00.
  grpprl.push_back(static_cast<uint8_t>(colour->rgb >> 16));
  grpprl.push_back(static_cast<uint8_t>(colour->rgb >> 8));
  grpprl.push_back(static_cast<uint8_t>(colour->rgb));
  grpprl.push_back(0);
}

/// The direct formatting of a run that the file keeps.
Bytes Modifiers(const CharacterProperties* properties) {
  // Modifiers are added in a fixed order, so equal formatting gives equal bytes, which AddRun
  // relies on to join runs. Bold on at 12 points (24 half points) gives 35 08 01 43 4A 18 00.
  Bytes grpprl;
  if (properties == nullptr) return grpprl;
  AppendToggle(grpprl, kSprmCFBold, properties->bold);
  AppendToggle(grpprl, kSprmCFItalic, properties->italic);
  if (properties->sizeHalfPoints) {
    Append16(grpprl, kSprmCHps);
    Append16(grpprl, static_cast<uint16_t>(*properties->sizeHalfPoints));
  }
  AppendColour(grpprl, properties->color);
  return grpprl;
}

/// Collects text and runs, joining neighbours of equal formatting.
class ContentWriter {
 public:
  explicit ContentWriter(Word97Content& content) : content_(content) {}

  void AddStory(Word97Story story, const Story* source) {
    // A document without this story leaves its text empty and adds no runs.
    if (source == nullptr) return;
    std::u16string& text = content_.stories[static_cast<size_t>(story)];
    for (int32_t i = 0; i < source->ParagraphCount(); ++i) AddParagraph(text, *source->ParagraphAt(i));
  }

 private:
  void AddParagraph(std::u16string& text, const Paragraph& paragraph) {
    for (const Inline& item : paragraph.items) {
      std::u16string characters;
      item.AppendText(characters);
      // One character for each text position, whatever an item reads as.
      characters.resize(static_cast<size_t>(item.Length()), u' ');
      AddRun(text, characters, Modifiers(item.properties.get()));
    }
    const bool tableEnd = paragraph.mark == ParagraphMark::Cell || paragraph.mark == ParagraphMark::Row;
    const auto& mark = paragraph.properties.markProperties;
    // The closing mark is a character with formatting of its own, so even a paragraph without
    // items adds one character to the text and the runs.
    AddRun(text, std::u16string(1, tableEnd ? kCellMarkChar : kParagraphMarkChar),
           Modifiers(mark ? &*mark : nullptr));
  }

  void AddRun(std::u16string& text, const std::u16string& characters, Bytes grpprl) {
    // An item of length 0 stops here, so no run of length 0 enters the list.
    if (characters.empty()) return;
    text += characters;
    std::vector<Word97Run>& runs = content_.runs;
    const auto length = static_cast<uint32_t>(characters.size());
    // Compares with the last run of the whole content, so runs also join across paragraphs and
    // stories: two bold letters followed by a bold item of three give one run of 5.
    if (!runs.empty() && runs.back().grpprl == grpprl) {
      runs.back().length += length;
    } else {
      runs.push_back({length, std::move(grpprl)});
    }
  }

  Word97Content& content_;
};

}  // namespace

Word97Content ContentOf(const Document& document) {
  Word97Content content;
  ContentWriter writer(content);
  // Stories must be added in the order of Word97Story. Their texts go to fixed slots, but the runs
  // share one list in the order of these calls, and another order would set formatting on the
  // wrong text.
  writer.AddStory(Word97Story::Main, &document.Main());
  writer.AddStory(Word97Story::Footnotes, document.Footnotes());
  writer.AddStory(Word97Story::Endnotes, document.Endnotes());
  return content;
}

}  // namespace standins::document::word97
