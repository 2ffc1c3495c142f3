// Atoms: small numbers that stand for byte strings, equal texts giving equal atoms, for the life
// of the process (they survive a shutdown and a new start of the library).
#pragma once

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

}  // namespace standins::pdflib
