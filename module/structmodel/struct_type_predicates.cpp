/*
 * Classifies structure types by comparing atoms, except for headings, which are recognised by
 * their spelling. The paragraph-like test builds on the heading test, and the block-level test on
 * both, so widening a lower one widens those above it.
 */
#include "module/structmodel/struct_type_predicates.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "module/include/conversion_context.h"
#include "module/structmodel/struct_atoms.h"

namespace vlmx {

namespace {

pdf::Atom GetTBodyAtom() {
  static const pdf::Atom atom = MakeAtom("TBody");
  return atom;
}

bool IsOneOf(pdf::Atom type, std::initializer_list<pdf::Atom> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// True for an empty text, which is what makes a plain "H" a heading.
bool IsDigits(const char* text) {
  return std::all_of(text, text + std::strlen(text), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsHeadingAtom(pdf::Atom type) {
  const char* text = AtomText(type);
  return text != nullptr && text[0] == 'H' && IsDigits(text + 1);
}

bool IsParagraphLikeType(pdf::Atom type) {
  return IsOneOf(type, {GetPAtom(), GetLBodyAtom(), GetTOCIAtom()}) || IsHeadingAtom(type);
}

bool IsBlockLevelType(pdf::Atom type, bool dynamicCreation) {
  if (IsOneOf(type, {GetPAtom(), GetLIAtom()})) return true;
  // The mode changes only where these two are accepted, not the result: with dynamic creation on,
  // the last list takes them.
  if (!dynamicCreation && IsOneOf(type, {GetChartAtom(), GetTextBoxAtom()})) return true;
  if (IsOneOf(type, {GetTOCAtom(), GetLAtom(), GetTableAtom(), GetTBodyAtom(), GetFigureAtom()})) return true;
  if (IsParagraphLikeType(type)) return true;
  // From here on only the dynamic types remain: "Header" gives false with the flag off and true
  // with it on.
  if (!dynamicCreation) return false;
  return IsOneOf(type, {GetChartAtom(), GetWatermarkAtom(), GetTextBoxAtom(), GetDiagramAtom(),
                        GetHeaderAtom(), GetFooterAtom()});
}

bool IsBlockLevelType(pdf::Atom type) {
  const CConversionContext* context = g_pConversionContext;
  // The null test comes first, so the context is dereferenced only when there is one.
  return IsBlockLevelType(type, context != nullptr && IsDynamicPDFCreationActive(*context));
}

}  // namespace vlmx
