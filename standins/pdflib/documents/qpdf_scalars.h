// One qpdf object per scalar value of a save. qpdf makes a heap object for every value put into
// a container; a tagged document repeats few names and numbers many times (every element's
// /Type /StructElem, its /S, its MCIDs), so sharing them saves most of those objects.
#pragma once

#include "standins/pdflib/documents/qpdf_headers.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "standins/pdflib/objects/atoms.h"

namespace standins::pdflib {

/// Immutable qpdf scalars made once per value and handed out again; sharing is safe because the
/// export never changes a scalar after it made it.
class QpdfScalars {
 public:
  QpdfScalars();

  /// A name object with the atom's text.
  QPDFObjectHandle Name(Atom atom);
  /// The atom's text as a dictionary key or name, escaped as qpdf takes it.
  const std::string& NameText(Atom atom);
  QPDFObjectHandle Integer(int64_t value);
  QPDFObjectHandle Real(double value);
  QPDFObjectHandle Boolean(bool value) const { return value ? true_ : false_; }
  QPDFObjectHandle Null() const { return null_; }

 private:
  std::unordered_map<Atom, std::string> nameTexts_;
  std::unordered_map<Atom, QPDFObjectHandle> names_;
  std::unordered_map<int64_t, QPDFObjectHandle> integers_;
  /// Keyed by the bits of the value, so that 0.0 and -0.0 stay apart.
  std::unordered_map<uint64_t, QPDFObjectHandle> reals_;
  QPDFObjectHandle true_;
  QPDFObjectHandle false_;
  QPDFObjectHandle null_;
};

/// A name's text as qpdf takes it: qpdf writes '#' as it stands but reads "#23" back as '#', so a
/// name holding '#' must be handed over with the sign already escaped.
std::string QpdfName(const std::string& text);

}  // namespace standins::pdflib
