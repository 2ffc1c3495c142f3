// A failed call's cause as a user reads it: no result code, no member name, Linux paths.
#pragma once

#include <string>

namespace com {
class Error;
}

namespace cli {

/// The words of a failure without the names of the members it passed through ("Open: ") and its
/// code, and with each Windows path on drive Z: given as the Linux path it stands for.
std::string PlainCause(const com::Error& error);

/// The text with each Windows path on drive Z: given as its Linux path.
std::string WithLinuxPaths(const std::string& text);

}  // namespace cli
