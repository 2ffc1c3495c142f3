// The fields of the File Information Block that the binary document patcher reads and writes:
// byte offsets from the start of the "WordDocument" stream, all little-endian.
#pragma once

#include <cstdint>

namespace vlmx::doc_fib {

inline constexpr uint32_t kIdent = 0x0000;           ///< wIdent (u16).
inline constexpr uint16_t kIdentWord95 = 0xA5DC;     ///< wIdent of a Word 6 or Word 95 file.
inline constexpr uint32_t kFlags = 0x000A;           ///< FibBase flags (u16).
inline constexpr uint16_t kFlagEncrypted = 0x0100;   ///< fEncrypted.
inline constexpr uint16_t kFlagWhichTable = 0x0200;  ///< fWhichTblStm: "1Table" when set.

inline constexpr uint32_t kStoryCounts = 0x004C;  ///< ccpText .. ccpHdrTxbx, 8 x u32.
inline constexpr int kCountedStories = 8;

inline constexpr uint32_t kFcPlcfBteChpx = 0x00FA;
inline constexpr uint32_t kLcbPlcfBteChpx = 0x00FE;
inline constexpr uint32_t kFcPlcfBtePapx = 0x0102;
inline constexpr uint32_t kLcbPlcfBtePapx = 0x0106;
inline constexpr uint32_t kFcClx = 0x01A2;
inline constexpr uint32_t kFcDggInfo = 0x022A;
inline constexpr uint32_t kLcbDggInfo = 0x022E;
inline constexpr uint32_t kFcPlcftxbxTxt = 0x025A;
inline constexpr uint32_t kLcbPlcftxbxTxt = 0x025E;
inline constexpr uint32_t kFcPlfLst = 0x02E2;
inline constexpr uint32_t kLcbPlfLst = 0x02E6;
inline constexpr uint32_t kFcPlfLfo = 0x02EA;

/// The streams of a Word 97-2003 document.
inline constexpr char16_t kDocumentStream[] = u"WordDocument";
inline constexpr char16_t kTable0Stream[] = u"0Table";
inline constexpr char16_t kTable1Stream[] = u"1Table";

/// The size of a formatted disk page (FKP) and of the pages the bin tables count in.
inline constexpr uint32_t kPageSize = 512;

}  // namespace vlmx::doc_fib
