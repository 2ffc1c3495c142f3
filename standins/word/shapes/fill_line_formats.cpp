/*
 * Exposes a shape's fill and outline to scripts, with the shape's element as the only store. Each
 * setter reads the whole fill or line, changes the fields concerned and writes the whole back
 * through Write, which also marks the document as unsaved. Colours are handed out as ColorFormat
 * objects, which hold the value read and a callback that repeats this read, change and write on
 * the owner.
 */
#include "standins/word/shapes/fill_line_formats.h"

#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"

namespace standins::word {
namespace {

/// The colours Word gives a new shape when its file names none: a white fill, a black line.
constexpr uint32_t kDefaultFillRgb = 0xFFFFFF;
constexpr uint32_t kDefaultLineRgb = 0x000000;
/// msoFillSolid.
constexpr int32_t kFillSolid = 1;

/// Gives `color` the value of Word's colour `rgb`: it stands no longer for a theme colour, nor
/// for that colour's modifiers.
void GiveWordColor(StatedColor& color, int32_t rgb) {
  // Word's colour number has red in its low byte, so it is converted before it is stored; ColorOf
  // converts the other way for reading.
  color.rgb = RgbOfWordColor(rgb);
  color.scheme.clear();
  color.modifiers.clear();
}

// The fallback only answers the read; it is not written to the shape.
com::Ptr<com::IDispatch> ColorOf(const StatedColor& color, uint32_t fallback, ColorFormat::Writer write) {
  return com::Make<ColorFormat>(WordColorOf(color.rgb.value_or(fallback)), std::move(write));
}

}  // namespace

const com::MemberTable& ColorFormat::Members() {
  using M = com::Member<ColorFormat>;
  // DISPID_VALUE makes RGB the default member, so a script may assign to the colour object itself.
  static const com::MemberTable table(
      u"ColorFormat",
      EitherWay({M::Property(u"RGB", com::DISPID_VALUE, &ColorFormat::RGB, &ColorFormat::SetRGB)}));
  return table;
}

void ColorFormat::SetRGB(int32_t rgb) {
  if (!write_) Fail(kCommandFailed, "this colour cannot be changed");
  // The owner is written first, so if that throws, this object still reports the old colour.
  write_(rgb);
  rgb_ = rgb;
}

FillFormat::FillFormat(std::shared_ptr<DocumentState> document, document::Shape& shape)
    : DocumentBound(std::move(document)), shape_(shape) {}

const com::MemberTable& FillFormat::Members() {
  using M = com::Member<FillFormat>;
  static const com::MemberTable table(
      u"FillFormat",
      EitherWay({
          M::Get(u"Visible", &FillFormat::Visible),
          M::Get(u"Type", &FillFormat::Type),
          M::Property(u"Transparency", &FillFormat::Transparency, &FillFormat::SetTransparency),
          M::Method(u"Solid", &FillFormat::Solid),
          M::Get(u"ForeColor", &FillFormat::ForeColor),
      }));
  return table;
}

// The comma runs State() before the shape is touched and discards its result. `shape_` is a plain
// reference and does not keep the shape alive.
ShapeFill FillFormat::Read() const { return (State(), AppearanceOf(shape_).fill); }
int32_t FillFormat::Visible() { return Tristate(Read().visible); }
int32_t FillFormat::Type() { return Read().type; }
double FillFormat::Transparency() { return Read().color.transparency; }
void FillFormat::Write(const ShapeFill& fill) {
  WriteFill(shape_, fill);
  State().Model().SetSaved(false);
}

void FillFormat::SetTransparency(double transparency) {
  // Both bounds are allowed: 0 is opaque, 1 is fully transparent. The check precedes the read, so
  // a refused value leaves the shape as it was.
  if (transparency < 0.0 || transparency > 1.0) Fail(kValueOutOfRange, "transparency lies between 0 and 1");
  ShapeFill fill = Read();
  fill.color.transparency = transparency;
  Write(fill);
}

void FillFormat::Solid() {
  ShapeFill fill = Read();
  fill.visible = true;
  fill.type = kFillSolid;
  // A theme colour stays; a fill with no colour at all takes Word's default.
  if (!fill.color.rgb && fill.color.scheme.empty()) fill.color.rgb = kDefaultFillRgb;
  Write(fill);
}

com::Ptr<com::IDispatch> FillFormat::ForeColor() {
  // The callback holds a reference to this FillFormat, so the colour object can outlive the
  // script's own. It reads the fill afresh when called: a transparency of 0.5 set after the colour
  // was fetched survives a later write of RGB.
  return ColorOf(Read().color, kDefaultFillRgb, [self = com::Ptr<FillFormat>(this)](int32_t rgb) {
    // As in Word, giving the fill a colour shows it as a solid fill.
    ShapeFill fill = self->Read();
    fill.visible = true;
    fill.type = kFillSolid;
    GiveWordColor(fill.color, rgb);
    self->Write(fill);
  });
}

LineFormat::LineFormat(std::shared_ptr<DocumentState> document, document::Shape& shape)
    : DocumentBound(std::move(document)), shape_(shape) {}

const com::MemberTable& LineFormat::Members() {
  using M = com::Member<LineFormat>;
  static const com::MemberTable table(
      u"LineFormat",
      EitherWay({
          M::Property(u"Visible", &LineFormat::Visible, &LineFormat::SetVisible),
          M::Property(u"Weight", &LineFormat::Weight, &LineFormat::SetWeight),
          M::Get(u"DashStyle", &LineFormat::DashStyle),
          M::Get(u"Style", &LineFormat::Style),
          M::Property(u"Transparency", &LineFormat::Transparency, &LineFormat::SetTransparency),
          M::Get(u"ForeColor", &LineFormat::ForeColor),
          M::Get(u"BackColor", &LineFormat::BackColor),
      }));
  return table;
}

ShapeLine LineFormat::Read() const { return (State(), AppearanceOf(shape_).line); }

void LineFormat::Write(const ShapeLine& line) {
  WriteLine(shape_, line);
  State().Model().SetSaved(false);
}

int32_t LineFormat::Visible() { return Tristate(Read().visible); }

void LineFormat::SetVisible(int32_t visible) {
  ShapeLine line = Read();
  // Anything but kFalse shows the line, so msoTrue's -1 and a plain 1 act alike.
  line.visible = visible != ::word::kFalse;
  Write(line);
}

double LineFormat::Weight() { return Read().weight; }
int32_t LineFormat::DashStyle() { return Read().dashStyle; }
int32_t LineFormat::Style() { return Read().style; }
double LineFormat::Transparency() { return Read().color.transparency; }

void LineFormat::SetTransparency(double transparency) {
  if (transparency < 0.0 || transparency > 1.0) Fail(kValueOutOfRange, "transparency lies between 0 and 1");
  ShapeLine line = Read();
  line.color.transparency = transparency;
  Write(line);
}

void LineFormat::SetWeight(double weight) {
  // Zero is accepted, and a new weight leaves the line's visibility alone.
  if (weight < 0.0) Fail(kValueOutOfRange, "a line weight is not negative");
  ShapeLine line = Read();
  line.weight = weight;
  Write(line);
}

com::Ptr<com::IDispatch> LineFormat::ForeColor() {
  // Unlike a fill's colour, this sets no type: weight, dash style and transparency stay as read at
  // the time of the write.
  return ColorOf(Read().color, kDefaultLineRgb, [self = com::Ptr<LineFormat>(this)](int32_t rgb) {
    // As in Word, giving the line a colour shows it.
    ShapeLine line = self->Read();
    line.visible = true;
    GiveWordColor(line.color, rgb);
    self->Write(line);
  });
}

com::Ptr<com::IDispatch> LineFormat::BackColor() {
  // A callback is still passed, because without one SetRGB would fail; this one drops the colour
  // and leaves the shape and its saved flag untouched.
  return ColorOf(Read().color, kDefaultLineRgb,
                 [self = com::Ptr<LineFormat>(this)](int32_t) { self->State(); });
}

}  // namespace standins::word
