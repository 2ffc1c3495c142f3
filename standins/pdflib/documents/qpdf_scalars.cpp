/*
 * Makes each qpdf scalar on first request and returns the cached handle afterwards. Names pass
 * through two caches, the text first and the object second, so a name used both as a key and as a
 * value is escaped once.
 */
#include "standins/pdflib/documents/qpdf_scalars.h"

#include <bit>

namespace standins::pdflib {
namespace {

/// Reals are written with at most four decimals, trailing zeros trimmed.
constexpr int kRealDecimals = 4;
constexpr bool kTrimTrailingZeros = true;

}  // namespace

std::string QpdfName(const std::string& text) {
  // The text A#B becomes /A#23B, and an empty text gives a lone slash.
  std::string name = "/";
  for (char c : text) {
    if (c == '#') {
      name += "#23";
    } else {
      name.push_back(c);
    }
  }
  return name;
}

QpdfScalars::QpdfScalars()
    : true_(QPDFObjectHandle::newBool(true)),
      false_(QPDFObjectHandle::newBool(false)),
      null_(QPDFObjectHandle::newNull()) {}

const std::string& QpdfScalars::NameText(Atom atom) {
  auto found = nameTexts_.find(atom);
  // Adding to an unordered_map leaves references to its elements valid, so texts returned earlier
  // survive later insertions.
  if (found == nameTexts_.end()) found = nameTexts_.emplace(atom, QpdfName(AtomText(atom))).first;
  return found->second;
}

QPDFObjectHandle QpdfScalars::Name(Atom atom) {
  auto found = names_.find(atom);
  if (found == names_.end()) found = names_.emplace(atom, QPDFObjectHandle::newName(NameText(atom))).first;
  return found->second;
}

QPDFObjectHandle QpdfScalars::Integer(int64_t value) {
  auto found = integers_.find(value);
  if (found == integers_.end()) found = integers_.emplace(value, QPDFObjectHandle::newInteger(value)).first;
  return found->second;
}

QPDFObjectHandle QpdfScalars::Real(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  auto found = reals_.find(bits);
  if (found == reals_.end())
    found = reals_.emplace(bits, QPDFObjectHandle::newReal(value, kRealDecimals, kTrimTrailingZeros)).first;
  return found->second;
}

}  // namespace standins::pdflib
