// Writing numbers, names, strings and objects the way content streams spell them.
#pragma once

#include <string>
#include <string_view>

#include "standins/pdflib/content/geometry.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class ObjectStore;

/// A number with at most five decimals and no trailing zeros.
std::string NumberText(double value);
/// Appends NumberText(value) to `out`.
void AppendNumber(std::string& out, double value);
/// Six numbers of a matrix, separated by spaces.
std::string MatrixText(const Matrix& m);
/// Appends MatrixText(m) to `out`.
void AppendMatrix(std::string& out, const Matrix& m);
/// Whether a name can be written: none can hold a zero byte.
bool IsWritableName(std::string_view bytes);
/// A name with its slash, bytes outside the regular characters escaped as #xx.
std::string NameText(std::string_view bytes);
/// Appends NameText(bytes) to `out`.
void AppendName(std::string& out, std::string_view bytes);
/// A string as hexadecimal, safe for any bytes.
std::string HexStringText(std::string_view bytes);
/// Appends HexStringText(bytes) to `out`.
void AppendHexString(std::string& out, std::string_view bytes);
/// Whether a dictionary entry is written: one whose key no name can hold, or whose value would
/// read back as null (so as no entry), is left out.
bool IsWrittenEntry(const ObjectStore& objects, const DictEntry& entry);
/// A direct object as content streams write it; indirect objects are written by value.
std::string ObjectText(const ObjectStore& objects, NodeId node);

}  // namespace standins::pdflib
