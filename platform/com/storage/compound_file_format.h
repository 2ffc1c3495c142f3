// Reading a whole compound file into elements and writing elements as a compound file.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/com/hresult.h"
#include "platform/com/storage/element_tree.h"

namespace com::docfile {

/// The eight bytes every compound file starts with.
inline constexpr uint8_t kCompoundFileSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

/// Whether bytes start with the compound-file signature.
bool HasCompoundFileSignature(std::span<const uint8_t> bytes);

/// The root storage of a compound file held in `bytes`. STG_E_FILEALREADYEXISTS without the
/// signature, STG_E_INVALIDHEADER when the header or directory cannot be read,
/// STG_E_DOCFILECORRUPT when a stream cannot be read or the streams claim more bytes than the
/// file holds.
HRESULT ReadCompoundFile(std::span<const uint8_t> bytes, ElementPtr& root);

/// The compound file of a root storage; STG_E_WRITEFAULT when it cannot be formed.
HRESULT WriteCompoundFile(const Element& root, std::vector<uint8_t>& bytes);

}  // namespace com::docfile
