// References written before their objects have numbers: the text keeps a mark of where each one
// goes, and the numbers are written in once the numbering has reached them. This lets the text
// of objects be made apart from the numbering, which must meet references in file order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standins/pdflib/documents/reference_writer.h"

namespace standins::pdflib {

/// The references of one text, in the order it met them.
class DeferredReferences final : public ReferenceWriter {
 public:
  void AppendReference(std::string& out, NodeId node) override;

  /// The objects referred to, in the order the text met them.
  const std::vector<NodeId>& Nodes() const { return nodes_; }

  /// Appends the part [begin, end) of `text`, for which this recorded the references, with the
  /// number `numbers[i]` written in for the i-th reference of the whole text. The references
  /// placed at `begin` through `end` are written, so parts that are to be written apart must be
  /// kept apart by at least a byte.
  void AppendNumbered(std::string& out, std::string_view text, size_t begin, size_t end,
                      const std::vector<uint32_t>& numbers) const;

 private:
  /// Where each reference goes in the text, in ascending order.
  std::vector<size_t> places_;
  std::vector<NodeId> nodes_;
};

}  // namespace standins::pdflib
