// The 3D and rich-media annotations of the media records that the marking made: the 3D control's
// model and views, and the player control's or linked file's player, clip and skin.
#pragma once

#include "module/media/embedded_player_annotations.h"

namespace vlmx {

/// Writes a record's 3D or RichMedia annotation and keeps it in the record.
class EmbeddedPlayers final : public IEmbeddedPlayerAnnotations {
 public:
  void WriteThreeDAnnotation(MediaAnnotParams& record, pdf::Page page, float pageHeight) override;
  void WriteRichMediaAnnotation(MediaAnnotParams& record, pdf::Page page, float pageHeight) override;
};

/// The process's writer of 3D and RichMedia annotations (it holds no state).
IEmbeddedPlayerAnnotations* MediaPlayerAnnotations();

/// The files that a player control's movie URL or a linked media file names, as they are found.
struct PlayerFiles {
  std::u16string player;
  std::u16string media;
  std::u16string skin;
  std::u16string poster;
  /// The clip that the object names and that is not on the disk; empty when none is missing.
  std::u16string missingClip;
};

/// The files of a player control's movie URL ("file:///" player "?source=" clip "&skin=" skin, or
/// "file:///" movie). A missing skin is dropped; a missing player or clip empties the player.
PlayerFiles PlayerFilesOfUrl(std::u16string url);

/// The files of a linked media file: an SWF movie plays itself, an FLV clip plays in the
/// installed player; any other file gets the player without a clip.
PlayerFiles PlayerFilesOfLinkedFile(const std::u16string& linkedFile);

}  // namespace vlmx
