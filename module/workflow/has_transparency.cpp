// The transparency tests of content objects, extended graphics states and patterns.
#include "module/workflow/has_transparency.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/workflow/flatten_context.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/records.h"

namespace vlmx {
namespace {

bool IsType(pdf::Object object, pdf::ObjectType type) { return CallHost(pdf::PdfObj::Type, object) == type; }

pdf::Object Entry(pdf::Object dict, const char* key) {
  // Streams are accepted by way of their dictionary, so image XObjects and plain dictionaries can
  // be asked alike. Other types give an empty handle.
  if (!IsType(dict, pdf::ObjectType::Dictionary) && !IsType(dict, pdf::ObjectType::Stream)) return {};
  if (IsType(dict, pdf::ObjectType::Stream)) dict = CallHost(pdf::PdfObj::StreamDictionary, dict);
  return CallHost(pdf::PdfObj::DictGetByKey, dict, key);
}

/// A number entry as a double; `fallback` when it is absent or no number.
double NumberEntry(pdf::Object dict, const char* key, double fallback) {
  const pdf::Object value = Entry(dict, key);
  // PDF allows an opacity of one to be written as 1 or 1.0, so both number types must be read;
  // taking reals only would turn an integer 0 into the fallback.
  if (IsType(value, pdf::ObjectType::Integer)) return CallHost(pdf::PdfObj::IntegerValue, value);
  if (IsType(value, pdf::ObjectType::Real)) return CallHost(pdf::PdfObj::RealValue, value);
  return fallback;
}

bool IsNormalBlend(pdf::Object blend) {
  // A missing or null entry means the default blend mode, which is Normal.
  if (blend.IsNone() || IsType(blend, pdf::ObjectType::Null)) return true;
  // Of a list of modes only the first is judged: [/Multiply /Normal] counts as Multiply and so as
  // transparent.
  if (IsType(blend, pdf::ObjectType::Array)) blend = CallHost(pdf::PdfObj::ArrayGet, blend, 0);
  if (!IsType(blend, pdf::ObjectType::Name)) return true;
  const pdf::Atom name = CallHost(pdf::PdfObj::NameAtom, blend);
  return name == MakeAtom("Normal") || name == MakeAtom("Compatible");
}

}  // namespace

bool ExtGStateIsTransparent(pdf::Object gstate, bool& invisible) {
  if (gstate.IsNone() || !IsType(gstate, pdf::ObjectType::Dictionary)) return false;
  // Absent opacities count as 1. CA 1 with ca 0.5 is transparent but visible; CA 0 with ca 1 is
  // too, since fills still show. Only two zeros set `invisible`, which is never cleared here, so
  // the caller must start it at false.
  const double stroke = NumberEntry(gstate, "CA", 1.0);
  const double fill = NumberEntry(gstate, "ca", 1.0);
  if (stroke == 0.0 && fill == 0.0) {
    invisible = true;
    return true;
  }
  if (stroke < 1.0 || fill < 1.0) return true;
  if (!IsNormalBlend(Entry(gstate, "BM"))) return true;
  // A soft mask that is switched off is the name None, not a dictionary, and so does not count.
  return IsType(Entry(gstate, "SMask"), pdf::ObjectType::Dictionary);
}

namespace {

/// Test 3: an image with a soft mask, or with its alpha in its data.
bool ImageIsTransparent(pdf::ContentObject image) {
  const pdf::Object xobject = CallHost(pdf::PageEditRead::XObjectOf, image);
  const pdf::Object mask = Entry(xobject, "SMask");
  if (!mask.IsNone() && !IsType(mask, pdf::ObjectType::Null)) return true;
  // JPEG 2000 images can carry their alpha inside the image data; a nonzero value here says that
  // it is used.
  const pdf::Object inData = Entry(xobject, "SMaskInData");
  return IsType(inData, pdf::ObjectType::Integer) && CallHost(pdf::PdfObj::IntegerValue, inData) != 0;
}

pdf::GraphicsState StateOf(pdf::ContentObject object, pdf::ContentKind kind) {
  pdf::GraphicsState state;
  // Text holds its graphics state by run, and run 0 is read here, so the object must have at least
  // one run.
  if (kind == pdf::ContentKind::Text) {
    CallHost(pdf::PageEditRead::RunGraphicsState, object, pdf::kByRun, 0, &state);
  } else {
    CallHost(pdf::PageEditRead::GraphicsStateOf, object, &state);
  }
  return state;
}

}  // namespace

bool HasTransparency(FlattenContext&, pdf::ContentObject object, pdf::ContentKind kind, bool& invisible) {
  // Cleared first because the state test only ever sets it.
  invisible = false;
  // Text without runs paints nothing and has no run 0 for StateOf to read, so it is answered
  // before that call.
  if (kind == pdf::ContentKind::Text && CallHost(pdf::PageEditRead::RunCount, object) == 0) return false;
  const pdf::GraphicsState state = StateOf(object, kind);
  if (ExtGStateIsTransparent(state.extGState, invisible)) return true;
  // An image can be transparent under an opaque graphics state, through its own mask or alpha.
  return kind == pdf::ContentKind::Image && ImageIsTransparent(object);
}

}  // namespace vlmx
