/*
 * Writes references as text, asking the numbering for an object's number at the moment its
 * reference is appended.
 */
#include "standins/pdflib/documents/reference_writer.h"

#include "standins/pdflib/documents/object_numbering.h"
#include "standins/pdflib/documents/pdf_syntax.h"

namespace standins::pdflib {
namespace {

/// Every object the writer makes is of generation 0.
constexpr int kGeneration = 0;

}  // namespace

// Number 12 gives "12 0 R", with no separator before or after it.
void AppendNumberedReference(std::string& out, uint32_t number) {
  AppendInteger(out, number);
  out.push_back(' ');
  AppendInteger(out, kGeneration);
  out += " R";
}

void NumberedReferences::AppendReference(std::string& out, NodeId node) {
  AppendNumberedReference(out, numbering_.NumberOf(node));
}

}  // namespace standins::pdflib
