// Fields and values of the Word 97-2003 binary file format that the writer sets.
#pragma once

#include <cstdint>

namespace standins::document::word97::format {

/// FibBase.
inline constexpr uint16_t kWordIdent = 0xA5EC;
inline constexpr uint16_t kFib97 = 0x00C1;
inline constexpr uint16_t kFibBack = 0x00BF;
inline constexpr uint16_t kLanguageEnglishUs = 0x0409;
inline constexpr uint16_t kProductBuild = 0x6027;
inline constexpr uint16_t kFlagWhichTableStream = 0x0200;  ///< the table stream is "1Table"
inline constexpr uint16_t kFlagExtendedCharacters = 0x1000;

/// Offsets in the "WordDocument" stream.
inline constexpr uint32_t kIdent = 0x0000;
inline constexpr uint32_t kFibVersion = 0x0002;
inline constexpr uint32_t kLanguage = 0x0006;
inline constexpr uint32_t kFlags = 0x000A;
inline constexpr uint32_t kFibBackVersion = 0x000C;
inline constexpr uint32_t kShortCount = 0x0020;  ///< csw, then FibRgW97
inline constexpr uint16_t kShorts = 14;
inline constexpr uint32_t kLongCount = 0x003E;  ///< cslw, then FibRgLw97
inline constexpr uint16_t kLongs = 22;
inline constexpr uint32_t kStreamSize = 0x0040;   ///< cbMac
inline constexpr uint32_t kStoryCounts = 0x004C;  ///< ccpText ... ccpHdrTxbx
inline constexpr uint32_t kPairCount = 0x0098;    ///< cbRgFcLcb, then FibRgFcLcb97
inline constexpr uint16_t kPairs97 = 0x005D;
inline constexpr uint32_t kFibEnd = 0x0098 + 2 + 8 * kPairs97 + 2;  ///< after cswNew
inline constexpr uint32_t kTextStart = 0x0400;

/// fc/lcb pairs of FibRgFcLcb97 (the lcb follows its fc).
inline constexpr uint32_t kStyleSheet = 0x00A2;     ///< fcStshf
inline constexpr uint32_t kCharacterBins = 0x00FA;  ///< fcPlcfBteChpx
inline constexpr uint32_t kParagraphBins = 0x0102;  ///< fcPlcfBtePapx
inline constexpr uint32_t kFonts = 0x0112;          ///< fcSttbfFfn
inline constexpr uint32_t kComplexTable = 0x01A2;   ///< fcClx

/// The Clx.
inline constexpr uint8_t kPieceTableTag = 0x02;  ///< Pcdt.clxt
inline constexpr uint32_t kPieceDescriptorSize = 8;

/// Formatted disk pages.
inline constexpr uint32_t kPageSize = 512;
inline constexpr uint32_t kPageCountByte = 511;
inline constexpr uint32_t kParagraphEntrySize = 13;  ///< BxPap: offset byte and a 12-byte PHE

/// Property modifiers.
inline constexpr uint16_t kSprmCFBold = 0x0835;
inline constexpr uint16_t kSprmCFItalic = 0x0836;
inline constexpr uint16_t kSprmCHps = 0x4A43;
inline constexpr uint16_t kSprmCCv = 0x6870;

}  // namespace standins::document::word97::format

namespace standins::document::word97::streams {

inline constexpr char16_t kDocument[] = u"WordDocument";
inline constexpr char16_t kTableOne[] = u"1Table";
inline constexpr char16_t kTableZero[] = u"0Table";
/// The .docx package of the document, kept beside the binary streams so that this Word opens
/// the file again with everything the binary streams do not hold.
inline constexpr char16_t kPackage[] = u"DocxPackage";

}  // namespace standins::document::word97::streams
