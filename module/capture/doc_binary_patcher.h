// CDocBinaryPatcher: gives every paragraph of a Word 97-2003 binary document (a ".doc" compound
// file) a colour id directly in its character properties, without Word.
//
// It opens the file in place, checks the File Information Block, loads the bin tables, the piece
// table and the text-box tables, clears the colours of list levels, walks the paragraph and
// character pages side by side, and appends new character pages and a new character bin table
// that the FIB is pointed at. Nothing else in the file changes; an encrypted file is refused.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "module/capture/char_run_record.h"
#include "module/capture/doc_bin_table.h"
#include "module/capture/doc_patch_options.h"
#include "module/capture/doc_piece_table.h"
#include "platform/com/ptr.h"

namespace com {
class IStorage;
class IStream;
}  // namespace com

namespace vlmx {

/// The stories in the order of their counts in the FIB; story 8 is whatever lies past them.
inline constexpr int kStoryCount = 9;
inline constexpr int kMainStory = 0;
inline constexpr int kTextBoxStory = 6;
inline constexpr int kTrailingStory = 8;

/// The tables that the patcher loads from the file before the run pass.
struct DocTables {
  BinTable chpxBins;
  BinTable papxBins;
  PieceTable pieces;
  std::array<uint32_t, 8> storyEnd{};  ///< Where stories 0-7 end, as file offsets.
  uint32_t textBoxStoryCp = 0;         ///< The character position where story 6 begins.
  uint32_t ccpTxbx = 0;                ///< The length of story 6.
  std::vector<uint32_t> boxStart;      ///< Each text box's start, the last one's end, 0xFFFFFFFF.
  std::vector<uint32_t> boxByShape;    ///< The text box of each shape, in drawing order.
};

/// Colours the character runs of one document file, once.
class CDocBinaryPatcher {
 public:
  CDocBinaryPatcher() = default;
  ~CDocBinaryPatcher();
  CDocBinaryPatcher(const CDocBinaryPatcher&) = delete;
  CDocBinaryPatcher& operator=(const CDocBinaryPatcher&) = delete;

  /// Patches the file at a Windows path. Failures throw DocPatchError with the message of the
  /// step that failed; the file is then released, and it may be partly written.
  void Run(const std::u16string& path, const DocPatchOptions& options);
  /// Patches a storage that is open for reading and writing, as Run does a file.
  void RunOnStorage(com::Ptr<com::IStorage> storage, const DocPatchOptions& options);

  /// The colour that the next main-text paragraph would have got.
  uint32_t GetMainStoryColor() const { return storyColour_[kMainStory]; }
  /// The tables as the last run loaded them.
  const DocTables& Tables() const { return tables_; }

 private:
  void TakeOptions(const DocPatchOptions& options);
  void ProcessDocBinary();
  void OpenStorage();
  void OpenStreams();
  void ReleaseStorage();
  void FreeBuffers();
  void LoadTables();

  BinTable ReadBinTable(uint32_t fcOffset, uint32_t lcbOffset);
  void ReadPieceTable();
  void ComputeStoryBounds();
  int StoryOfParagraphEnd(uint32_t end) const;
  void StripListLevelColors();
  void ReadTextBoxes();
  void ReadTextBoxStarts();

  void ReadCharacterRuns(std::vector<CharRunRecord>& runs);
  void FixDeferredTextBoxColors(std::vector<CharRunRecord>& runs);
  uint32_t PadDocumentStream();
  void WriteCharacterRuns(const std::vector<CharRunRecord>& runs, uint32_t firstPage);
  void CommitStreams();

  friend class CharacterRunPass;

  com::Ptr<com::IStorage> storage_;
  com::Ptr<com::IStream> documentStream_;
  com::Ptr<com::IStream> tableStream_;
  std::u16string path_;
  uint8_t step_ = 4;
  std::array<uint32_t, kStoryCount> storyColour_{};
  std::array<uint32_t, kStoryCount> storyLimit_{};
  std::array<uint32_t, kStoryCount> storyInitial_{};
  uint8_t printHidden_ = 1;
  uint8_t deletedSel_ = 1;
  DocTables tables_;
  std::vector<uint32_t> boxColour_;
  std::vector<std::vector<uint64_t>> boxDeferred_;
};

}  // namespace vlmx
