/*
 * Builds the table that drives Font: each row pairs a property name with closures that read it
 * from and write it to one run's formatting. Small factories make rows of the same shape, such as
 * flags, sizes and colours, and convert between Word's units and the stored ones. A reader returns
 * none for an unset member, leaving the caller to choose between the row's fallback and undefined.
 * The table is built once and shared, so rows hold no state of any run.
 */
#include "standins/word/font/font_properties.h"

#include <array>
#include <utility>

#include "platform/com/ascii_case.h"
#include "platform/word/constants.h"
#include "standins/word/core/values.h"

namespace standins::word {
namespace {

using Props = document::CharacterProperties;
using ::word::WdUnderline;

/// The size of text whose formatting names none, in points.
constexpr double kDefaultSizePoints = 10.0;
/// Characters at their own width.
constexpr int32_t kFullScale = 100;

/// The file's underline names and Word's values for them.
constexpr std::array<std::pair<std::string_view, WdUnderline>, 18> kUnderlines{{
    {"none", WdUnderline::None},
    {"single", WdUnderline::Single},
    {"words", WdUnderline::Words},
    {"double", WdUnderline::Double},
    {"dotted", WdUnderline::Dotted},
    {"thick", WdUnderline::Thick},
    {"dash", WdUnderline::Dash},
    {"dotDash", WdUnderline::DotDash},
    {"dotDotDash", WdUnderline::DotDotDash},
    {"wave", WdUnderline::Wavy},
    {"dottedHeavy", WdUnderline::DottedHeavy},
    {"dashedHeavy", WdUnderline::DashHeavy},
    {"dashDotHeavy", WdUnderline::DotDashHeavy},
    {"dashDotDotHeavy", WdUnderline::DotDotDashHeavy},
    {"wavyHeavy", WdUnderline::WavyHeavy},
    {"dashLong", WdUnderline::DashLong},
    {"wavyDouble", WdUnderline::WavyDouble},
    {"dashLongHeavy", WdUnderline::DashLongHeavy},
}};

// An underline name missing from the table still means the text is underlined, so it reads as
// Single and not as None.
int32_t UnderlineValue(const std::string& name) {
  for (const auto& [file, value] : kUnderlines) {
    if (file == name) return static_cast<int32_t>(value);
  }
  return static_cast<int32_t>(WdUnderline::Single);
}

// The inverse of UnderlineValue: Wavy becomes "wave", which reads back as Wavy. A value without a
// name is stored as "single".
std::string UnderlineName(int32_t value) {
  for (const auto& [file, known] : kUnderlines) {
    if (static_cast<int32_t>(known) == value) return std::string(file);
  }
  return "single";
}

// A real loses its fraction toward zero, so 10.9 gives 10 and -1.5 gives -1. Text counts as 0,
// which a flag takes as off.
int32_t AsInteger(const FontValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return *number;
  if (const auto* real = std::get_if<double>(&value)) return static_cast<int32_t>(*real);
  return 0;
}

double AsReal(const FontValue& value) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* number = std::get_if<int32_t>(&value)) return *number;
  return 0;
}

// Numbers are not formatted as text; they give an empty string.
std::u16string AsText(const FontValue& value) {
  const auto* text = std::get_if<std::u16string>(&value);
  return text ? *text : std::u16string();
}

/// A tristate property over one optional boolean of the run formatting.
FontProperty Flag(std::u16string_view name, std::optional<bool> Props::*member) {
  // Unset and false stay distinct: an unset member returns none, while an explicit false returns a
  // value, which matters to a sparse target. Any nonzero number writes true, so 1 and -1 do the
  // same. The member pointer is captured by value because the closures outlive this call.
  return {name, FontValueKind::Integer,
          [member](const Props& p) -> std::optional<FontValue> {
            if (!(p.*member)) return std::nullopt;
            return FontValue(Tristate(*(p.*member)));
          },
          [member](Props& p, const FontValue& v) { p.*member = AsInteger(v) != 0; }, ::word::kFalse};
}

/// A font name slot; writing a name drops the theme font the slot named.
FontProperty Name(std::u16string_view name, document::FontSlot Props::*slot,
                  document::FontSlot Props::*also) {
  // Reading looks at `slot` alone, while writing also fills `also` when it is not null. That is
  // how Name sets two slots at once yet reads back just the first.
  return {name, FontValueKind::Text,
          [slot](const Props& p) -> std::optional<FontValue> {
            if (!(p.*slot).name) return std::nullopt;
            return FontValue(*(p.*slot).name);
          },
          [slot, also](Props& p, const FontValue& v) {
            p.*slot = document::FontSlot{AsText(v), std::nullopt};
            if (also) p.*also = document::FontSlot{AsText(v), std::nullopt};
          },
          std::u16string()};
}

/// A size in points over half-points.
FontProperty Size(std::u16string_view name, std::optional<int32_t> Props::*member) {
  // Adding 0.5 before the cast rounds to the nearest half-point: 10.5 points become 21.5 and are
  // stored as 21, which reads back as 10.5, while 11.3 becomes 23.1, is stored as 23 and reads
  // back as 11.5.
  return {name, FontValueKind::Real,
          [member](const Props& p) -> std::optional<FontValue> {
            if (!(p.*member)) return std::nullopt;
            return FontValue(*(p.*member) / 2.0);
          },
          [member](Props& p, const FontValue& v) { p.*member = static_cast<int32_t>(AsReal(v) * 2 + 0.5); },
          kDefaultSizePoints};
}

/// Superscript or subscript: one value of the vertical alignment.
FontProperty Script(std::u16string_view name, document::VerticalAlign align) {
  return {name, FontValueKind::Integer,
          [align](const Props& p) -> std::optional<FontValue> {
            if (!p.verticalAlign) return std::nullopt;
            // Text raised the other way is a definite false here, not an unset value.
            return FontValue(Tristate(*p.verticalAlign == align));
          },
          [align](Props& p, const FontValue& v) {
            // Turning the property off goes to the baseline only if this alignment is in force or
            // none is set. Writing Subscript = 0 to superscript text therefore leaves it
            // superscript, which lets Snapshot write both properties in turn without the second
            // undoing the first.
            if (AsInteger(v) != 0) {
              p.verticalAlign = align;
            } else if (p.verticalAlign == align || !p.verticalAlign) {
              p.verticalAlign = document::VerticalAlign::Baseline;
            }
          },
          ::word::kFalse};
}

/// A property whose writing only repaints text.
FontProperty PaintOnly(FontProperty property) {
  // Makes Font::Write call the target's ApplyPaint instead of Apply, so it suits only properties
  // that cannot move a glyph.
  property.paintOnly = true;
  return property;
}

/// A colour: Word's value, automatic when the run sets none.
FontProperty ColorOf(std::u16string_view name, document::HeapOptional<document::Color> Props::*member) {
  return {name, FontValueKind::Integer,
          [member](const Props& p) -> std::optional<FontValue> {
            const auto& color = p.*member;
            if (!color) return std::nullopt;
            return FontValue(static_cast<int32_t>(color->WordValue()));
          },
          [member](Props& p, const FontValue& v) {
            const int32_t value = AsInteger(v);
            document::Color color;
            // The automatic colour is a reserved value and not an RGB triple, so it is kept as a
            // flag with rgb set to 0 and must not reach RgbOfWordColor.
            color.automatic = value == ::word::kAutomaticColor;
            color.rgb = color.automatic ? 0 : RgbOfWordColor(value);
            p.*member = color;
          },
          ::word::kAutomaticColor};
}

FontProperty Underline() {
  return {u"Underline", FontValueKind::Integer,
          [](const Props& p) -> std::optional<FontValue> {
            // An unset underline returns none, whereas a stored "none" returns the value None; a
            // non-sparse target reads both alike through the fallback.
            if (!p.underline) return std::nullopt;
            return FontValue(UnderlineValue(*p.underline));
          },
          [](Props& p, const FontValue& v) { p.underline = UnderlineName(AsInteger(v)); },
          static_cast<int32_t>(WdUnderline::None)};
}

/// Spacing between characters, in points over twips.
FontProperty Spacing() {
  // The fallback is written 0.0 and not 0 so that the variant holds a double. An integer zero
  // would compare unequal to a run with explicit zero spacing and make the two look mixed.
  return {u"Spacing", FontValueKind::Real,
          [](const Props& p) -> std::optional<FontValue> {
            if (!p.spacingTwips) return std::nullopt;
            return FontValue(PointsFromTwips(*p.spacingTwips));
          },
          [](Props& p, const FontValue& v) { p.spacingTwips = TwipsFromPoints(AsReal(v)); }, 0.0};
}

/// The raised or lowered position, in points over half-points.
FontProperty Position() {
  // Works in whole points, unlike Size: 3 is stored as 6 half-points, and a stored 7 reads as 3
  // because the division is between integers.
  return {u"Position", FontValueKind::Integer,
          [](const Props& p) -> std::optional<FontValue> {
            if (!p.positionHalfPoints) return std::nullopt;
            return FontValue(*p.positionHalfPoints / 2);
          },
          [](Props& p, const FontValue& v) { p.positionHalfPoints = AsInteger(v) * 2; }, 0};
}

FontProperty Scaling() {
  return {u"Scaling", FontValueKind::Integer,
          [](const Props& p) -> std::optional<FontValue> {
            if (!p.scalePercent) return std::nullopt;
            return FontValue(*p.scalePercent);
          },
          [](Props& p, const FontValue& v) { p.scalePercent = AsInteger(v); }, kFullScale};
}

// Affects searching only; the row is still a member of Font and still takes part in Snapshot.
FontProperty Unsearched(FontProperty property) {
  property.searched = false;
  return property;
}

std::vector<FontProperty> MakeProperties() {
  // Order matters to Snapshot, which writes the rows from top to bottom. Name fills both the ascii
  // and highAnsi slots from ascii, so NameOther must come later to put its own font back: with
  // Arial in ascii and Calibri in highAnsi, Name writes Arial to both and NameOther then restores
  // Calibri.
  return {
      Name(u"Name", &Props::ascii, &Props::highAnsi),
      Unsearched(Name(u"NameAscii", &Props::ascii, nullptr)),
      Unsearched(Name(u"NameOther", &Props::highAnsi, nullptr)),
      Unsearched(Name(u"NameFarEast", &Props::eastAsia, nullptr)),
      Name(u"NameBi", &Props::complex, nullptr),
      Size(u"Size", &Props::sizeHalfPoints),
      Size(u"SizeBi", &Props::complexSizeHalfPoints),
      Flag(u"Bold", &Props::bold),
      Flag(u"BoldBi", &Props::complexBold),
      Flag(u"Italic", &Props::italic),
      Flag(u"ItalicBi", &Props::complexItalic),
      Underline(),
      ColorOf(u"UnderlineColor", &Props::underlineColor),
      Script(u"Superscript", document::VerticalAlign::Superscript),
      Script(u"Subscript", document::VerticalAlign::Subscript),
      Flag(u"StrikeThrough", &Props::strike),
      Flag(u"DoubleStrikeThrough", &Props::doubleStrike),
      Flag(u"Outline", &Props::outline),
      Flag(u"Emboss", &Props::emboss),
      Flag(u"Engrave", &Props::imprint),
      Flag(u"Shadow", &Props::shadow),
      Flag(u"Hidden", &Props::hidden),
      Flag(u"SmallCaps", &Props::smallCaps),
      Flag(u"AllCaps", &Props::caps),
      Spacing(),
      Position(),
      Scaling(),
      PaintOnly(ColorOf(u"Color", &Props::color)),
  };
}

}  // namespace

const std::vector<FontProperty>& FontProperties() {
  // Built on first use and never changed after that. Font's member entries keep references into
  // this vector and FindFontProperty returns pointers into it, so adding or removing rows later
  // would leave them dangling.
  static const std::vector<FontProperty> properties = MakeProperties();
  return properties;
}

const FontProperty* FindFontProperty(std::u16string_view name) {
  // Folds the name once, outside the loop; only ASCII letters are matched regardless of case.
  const std::u16string folded = com::FoldAsciiCase(name);
  for (const FontProperty& property : FontProperties()) {
    if (com::FoldAsciiCase(property.name) == folded) return &property;
  }
  return nullptr;
}

// The result must hold the same variant type as the property's values, because Snapshot compares
// the two to detect a mixed property. For text the marker is the empty string, which is also the
// fallback of the name rows, so a mixed name and an unset one read alike.
FontValue UndefinedValue(FontValueKind kind) {
  switch (kind) {
    case FontValueKind::Integer:
      return ::word::kUndefined;
    case FontValueKind::Real:
      return static_cast<double>(::word::kUndefined);
    case FontValueKind::Text:
      break;
  }
  return std::u16string();
}

}  // namespace standins::word
