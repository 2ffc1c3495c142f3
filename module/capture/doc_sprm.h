// Property modifiers (sprms) of the binary document format: operand lengths and the few that
// the patcher acts on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vlmx::doc_sprm {

inline constexpr uint16_t kCIco = 0x2A42;        ///< Character colour index, 1 byte.
inline constexpr uint16_t kCCv = 0x6870;         ///< Character colour, 4 bytes.
inline constexpr uint16_t kCFVanish = 0x083C;    ///< Hidden text.
inline constexpr uint16_t kCFRMarkDel = 0x0800;  ///< Deleted revision.
inline constexpr uint16_t kCFRMarkIns = 0x0801;  ///< Inserted revision.

/// Bits 10-12 of a sprm: the kind of property it changes.
inline constexpr uint16_t kGroupMask = 0x1C00;
inline constexpr uint16_t kGroupCharacter = 0x0800;

/// The operand length of the sprm whose operand starts at `operand`, from its top three bits; a
/// variable operand counts its length byte. Nothing when the length byte lies past the end.
std::optional<size_t> OperandLength(uint16_t sprm, std::span<const uint8_t> operand);

/// What the scan of one run's modifiers found.
struct RunMarks {
  bool revision = false;  ///< The given revision sprm is there.
  bool hidden = false;    ///< sprmCFVanish is there, whatever its operand.
};

/// Scans a list of modifiers (grpprl) for a revision sprm and for sprmCFVanish; a modifier cut
/// off by the end of the list ends the scan.
RunMarks ScanRunMarks(std::span<const uint8_t> grpprl, uint16_t revisionSprm);

}  // namespace vlmx::doc_sprm
