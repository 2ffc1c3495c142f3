// Atoms: small numbers that stand for byte strings, equal texts giving equal atoms, for the life
// of the process (they survive a shutdown and a new start of the library).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace standins::pdflib {

/// A process-wide number for a byte string; 0 is never an atom.
using Atom = int32_t;

/// The atom of a text, made on first use.
Atom AtomOf(std::string_view text);

/// The atom of a text when one exists already, else 0.
Atom FindAtom(std::string_view text);

/// The text of an atom; raises kBadArgument for a number that is no atom.
const std::string& AtomText(Atom atom);

/// The atom of a text fixed in the code, looked up on first use and then kept, so that a hot
/// path reads a number where AtomOf would hash or compare the text. Atoms live as long as the
/// process, so the kept number never goes stale. Declare one as `inline constinit`.
class NamedAtom {
 public:
  constexpr explicit NamedAtom(std::string_view text) : text_(text) {}
  NamedAtom(const NamedAtom&) = delete;
  NamedAtom& operator=(const NamedAtom&) = delete;

  operator Atom() const {
    const Atom known = atom_.load(std::memory_order_relaxed);
    return known != 0 ? known : LookUp();
  }
  std::string_view Text() const { return text_; }

 private:
  Atom LookUp() const;

  std::string_view text_;
  mutable std::atomic<Atom> atom_{0};
};

}  // namespace standins::pdflib
